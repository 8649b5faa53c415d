/*
 * Paints a named picture across its rectangle, leaving the scaling to the canvas.
 */
#include "toolkit/image.h"

#include "toolkit/canvas.h"

#include <utility>

namespace tk {

Image::Image(Window& window, Rect rect, std::string name)
    : Box(window, rect, black, true)
    , name(std::move(name))
{
}

void Image::paint(Canvas& canvas) const
{
    canvas.picture(rect(), name);
}

} // namespace tk
