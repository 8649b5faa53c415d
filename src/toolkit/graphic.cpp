/*
 * Registers each graphic with its window's surface. A changed property only asks the surface for
 * an update; the drawing itself is left to paint().
 */
#include "toolkit/graphic.h"

#include "toolkit/surface.h"
#include "toolkit/window.h"

namespace tk {

Graphic::Graphic(Window& window, Colour colour, bool visible)
    : surface(window.surface())
    , colour_(colour)
    , visible_(visible)
{
    // The derived part does not exist yet, so add() must not call paint().
    surface.add(*this);
}

Graphic::~Graphic()
{
    surface.detach();
}

void Graphic::bringToFront()
{
    surface.bringToFront(*this);
    repaint();
}

void Graphic::repaint()
{
    surface.update();
}

Box::Box(Window& window, Rect rect, Colour colour, bool visible)
    : Graphic(window, colour, visible)
    , rect_(rect)
{
}

} // namespace tk
