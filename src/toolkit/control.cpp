/*
 * Ties a Qt widget to its window's surface: the constructor registers the control and shows it,
 * the destructor detaches the surface, and focus requests go through the surface.
 */
#include "toolkit/control.h"

#include "toolkit/surface.h"
#include "toolkit/to_qt.h"
#include "toolkit/window.h"

namespace tk {

Control::Control(Window& window, Rect rect, std::unique_ptr<QWidget> widget)
    : surface(window.surface())
    , widget_(std::move(widget))
{
    surface.add(*this);
    widget_->setGeometry(toQt(rect));
    widget_->setFocusPolicy(Qt::StrongFocus);
    widget_->show();
}

Control::~Control()
{
    // Controls go before their window does, and taking a widget away stirs the focus.
    surface.detach();
}

void Control::show()
{
    widget_->show();
}

void Control::hide()
{
    // Asked first, because releaseFocus() gives the focus up.
    const bool heldFocus = surface.holdsFocus(*this);
    surface.releaseFocus(*this);
    widget_->hide();
    if (heldFocus)
        surface.focusFirst();
}

void Control::setEnabled(bool enabled)
{
    // Released before the widget is disabled, or Qt would pass its focus to the next widget by
    // itself.
    if (!enabled)
        surface.releaseFocus(*this);
    widget_->setEnabled(enabled);
}

void Control::setFocus()
{
    surface.focus(*this);
}

void Control::setTop(Twips top)
{
    widget_->move(widget_->x(), toQt(top));
}

} // namespace tk
