/*
 * Takes Qt's events for one top-level window and turns them into calls of the handlers held by the
 * window, its labels and its controls. Pointer events are matched to labels through `labelAt`,
 * while an event filter on each control reports focus and presses. Two pieces of state link the
 * events: the tracked focus, and the press that a later release may complete as a click. Handlers
 * go through `run`, which does nothing once `detach` has cleared the owner.
 */
#include "toolkit/surface.h"

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/label.h"
#include "toolkit/to_qt.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace tk {
namespace {

/// Qt tells of a pop-up menu's opening only to the widget that holds the focus.
bool tellsOfMenu(const QEvent& event)
{
    return event.type() == QEvent::FocusOut &&
           static_cast<const QFocusEvent&>(event).reason() == Qt::PopupFocusReason;
}

} // namespace

Surface::Surface(Window& window, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , owner_(&window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Without tracking, Qt reports moves only while a button is held, and `onMouseMove` would miss
    // plain hovering.
    setMouseTracking(true);

    // Qt's focus-out events will not do: a pop-up menu causes false ones and holds back true ones.
    connect(qApp, &QApplication::focusWindowChanged, this, [this](const QWindow* active) {
        // A null window means that the whole application lost the focus. One of its own pop-ups
        // becoming active does not count as a loss.
        if (!active || (active != windowHandle() && active->type() != Qt::Popup))
            trackFocus(nullptr);
    });
}

void Surface::detach()
{
    // The widget outlives its window until Qt deletes it, so it must keep no pointer to the window
    // or its parts. Later calls find nothing to clear and do no harm.
    owner_ = nullptr;
    graphics_.clear();
    controls.clear();
    focused = nullptr;
    pressed = nullptr;
}

void Surface::run(Handler handler) const
{
    // The handler is a copy, so it stays alive while it runs even if it destroys the object that
    // holds the original.
    if (owner_ && handler)
        handler();
}

Key Surface::run(const KeyHandler& handler, const QKeyEvent& event) const
{
    // Keys that yield no text, such as the arrows, are passed on without asking the handler.
    if (!owner_ || !handler || event.text().isEmpty())
        return Key::passed;
    // With Ctrl, Alt or Meta held, the handler gets the character 0 in place of the text, so that
    // a shortcut is not taken for typing.
    const bool isShortcut = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return handler(isShortcut ? u'\0' : event.text().front().unicode());
}

void Surface::add(Graphic& graphic)
{
    graphics_.push_back(&graphic);
}

void Surface::add(Control& control)
{
    controls.push_back(&control);
    control.widget().setParent(this);
    // A mouse event that the control ignores would otherwise travel up to this widget and count as
    // a click on the window.
    control.widget().setAttribute(Qt::WA_NoMousePropagation);
    control.widget().installEventFilter(this);
}

void Surface::bringToFront(Graphic& graphic)
{
    std::erase(graphics_, &graphic);
    graphics_.insert(graphics_.begin(), &graphic);
}

Label* Surface::labelAt(QPoint point) const
{
    // While a button is held, Qt also reports points outside the widget, where a label that juts
    // over the edge must not be found.
    if (!rect().contains(point))
        return nullptr;
    for (Graphic* graphic : graphics()) {
        auto* label = dynamic_cast<Label*>(graphic);
        if (label && label->visible() && toQt(label->rect()).contains(point))
            return label;
    }
    return nullptr;
}

void Surface::focus(Control& control)
{
    // Qt may answer at once with a FocusIn, which the event filter tracks; the call below then
    // changes nothing. In an inactive window no such event comes, and the call below does the
    // tracking.
    control.widget().setFocus();
    trackFocus(&control);
}

void Surface::focusFirst()
{
    // Tests `isHidden`, not `isVisible`: before the window is shown no child is visible, yet the
    // first control must already be found.
    const auto first = std::ranges::find_if(controls, [](const Control* control) {
        return control->widget().isEnabled() && !control->widget().isHidden();
    });
    if (first != controls.end())
        return focus(**first);
    setFocus();
    run(owner_->onGotFocus);
}

void Surface::releaseFocus(Control& control)
{
    // Qt's focus moves to the surface with a reason that `focusInEvent` disregards, so no other
    // control is picked. The control's own `onLostFocus` still runs if it was the tracked one.
    if (focusWidget() == &control.widget())
        setFocus();
    if (holdsFocus(control))
        trackFocus(nullptr);
}

void Surface::trackFocus(Control* next)
{
    // The new state is stored before a handler runs, so `holdsFocus` already gives the new answer
    // there. A repeated report of the same control runs nothing.
    Control* previous = std::exchange(focused, next);
    if (previous == next)
        return;
    if (previous)
        run(previous->onLostFocus);
    if (next)
        run(next->onGotFocus);
}

void Surface::endPress()
{
    if (pressed)
        pressed->setHeld(false);
    pressed = nullptr;
    pressCounts = false;
}

bool Surface::event(QEvent* event)
{
    // After `detach`, input is swallowed here, which is why the mouse and key handlers below use
    // `owner_` unchecked. Other events still need Qt's own handling.
    if (!owner_)
        return event->isInputEvent() || QWidget::event(event);
    // Each of these takes the pointer away, and with it the release.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Hide || tellsOfMenu(*event))
        endPress();
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    showToolTip(*static_cast<QHelpEvent*>(event));
    return true;
}

bool Surface::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = std::ranges::find(controls, watched, [](const Control* c) { return &c->widget(); });
    if (found == controls.end())
        return false;
    Control& control = **found;

    const QEvent::Type type = event->type();
    // Qt sends a double click in place of the second press, so both types count as one.
    const bool isPress = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (type == QEvent::FocusIn)
        trackFocus(&control);
    else if (isPress && control.widget().isEnabled())
        focus(control);
    else if (tellsOfMenu(*event))
        endPress();
    return false;
}

void Surface::paintEvent(QPaintEvent*)
{
    if (!owner_)
        return;
    // The list runs from front to back, so it is painted in reverse and the foremost graphic lands
    // on top.
    Canvas canvas(*this, owner_->backColour());
    std::for_each(graphics_.rbegin(), graphics_.rend(), [&](const Graphic* graphic) {
        if (graphic->visible())
            graphic->paint(canvas);
    });
}

// Qt hands the second press of a double click here too, so every press counts.
void Surface::mousePressEvent(QMouseEvent* event)
{
    // Holds only for the first button down. If right joins a held left, `buttons()` has both and
    // differs from `button()`, so the first target is kept.
    if (event->buttons() == event->button()) {
        endPress();
        pressed = labelAt(event->pos());
        pressCounts = true;
    }
    if (pressed && !pressed->enabled())
        endPress();
    if (pressed)
        pressed->setHeld(true);
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed)
        pressed->setHeld(false);

    // Off every label `labelAt` gives null, which equals a press on the background. Outside the
    // widget it gives null too, hence the separate test of the rectangle.
    const bool stayed = rect().contains(event->pos()) && labelAt(event->pos()) == pressed;
    if (event->button() != Qt::LeftButton || !pressCounts || !stayed)
        return;
    if (!pressed)
        run(owner_->onClick);
    else if (pressed->enabled())
        run(pressed->onClick);
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag the moves stay with the label that was pressed, even when the pointer has left
    // it; a drag from the background stays with the window.
    const Label* label = event->buttons() && pressCounts ? pressed : labelAt(event->pos());
    run(label ? label->onMouseMove : owner_->onMouseMove);
}

void Surface::keyPressEvent(QKeyEvent* event)
{
    // Qt also brings here the keys that the focused control had no use for.
    if (focusWidget() == this)
        run(owner_->onKeyPress, *event);
}

void Surface::focusInEvent(QFocusEvent* event)
{
    // Only activation of the window hands the focus on to a control. For other reasons, such as
    // `releaseFocus`, it stays on the surface.
    if (owner_ && event->reason() == Qt::ActiveWindowFocusReason)
        focusFirst();
}

void Surface::closeEvent(QCloseEvent* event)
{
    // Refused before the handler runs, so that Qt does not hide the widget itself; the window goes
    // only if the handler destroys it.
    event->ignore();
    if (owner_)
        run(owner_->onCloseRequest);
}

void Surface::showToolTip(const QHelpEvent& event)
{
    if (const Label* label = labelAt(event.pos()))
        QToolTip::showText(event.globalPos(), toQt(label->toolTip()), this, toQt(label->rect()));
}

} // namespace tk
