/*
 * Draws a straight line between two points in twips.
 */
#include "toolkit/line.h"

#include "toolkit/canvas.h"

namespace tk {

Line::Line(Window& window, const Design& design)
    : Graphic(window, black, true)
    , from(design.from)
    , to(design.to)
    , width(design.width)
{
}

void Line::setY(Twips y)
{
    // Each end is compared by itself, so a slanted line is levelled even if one end is already at
    // `y`.
    change(from.y, y);
    change(to.y, y);
}

void Line::paint(Canvas& canvas) const
{
    canvas.line(from, to, width, colour());
}

} // namespace tk
