/*
 * Paints a rectangle in its colour, either filled or as a frame one pixel thick inside its edges.
 */
#include "toolkit/shape.h"

#include "toolkit/canvas.h"

namespace tk {

Shape::Shape(Window& window, const Design& design)
    : Box(window, design.rect, design.colour, design.visible)
    , filled(design.filled)
{
}

void Shape::paint(Canvas& canvas) const
{
    if (filled)
        canvas.fill(rect(), colour());
    else
        canvas.frame(rect(), colour());
}

} // namespace tk
