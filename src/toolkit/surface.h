#pragma once

#include "toolkit/handler.h"

#include <QHelpEvent>
#include <QWidget>

#include <vector>

namespace tk {

class Control;
class Graphic;
class Label;
class Window;

/// The Qt widget behind a `Window`: it paints the graphics, routes the pointer to the labels and keeps
/// track of the focus. For the toolkit's own use.
class Surface final : public QWidget {
public:
    Surface(Window& window, Qt::WindowFlags flags);

    /// The window, until it begins to close, and its graphics from front to back.
    Window* owner() const { return owner_; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    /// The window is closing: forgets it and its controls, so that no handler runs from here on.
    /// Every graphic, control and menu calls this as it goes, so they may go in any order.
    void detach();

    /// Runs a handler of the window or of one of its controls. The handler may destroy the window.
    void run(Handler handler) const;
    Key run(const KeyHandler& handler, const QKeyEvent& event) const;

    void add(Graphic& graphic);
    void add(Control& control);
    void bringToFront(Graphic& graphic);

    /// The foremost shown label at a point, if any.
    Label* labelAt(QPoint point) const;

    bool holdsFocus(const Control& control) const { return focused == &control; }
    void focus(Control& control);
    void focusFirst();

    /// Takes the keys from a control that is to be hidden or disabled, and tells the window nothing.
    void releaseFocus(Control& control);

private:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void trackFocus(Control* next);

    /// Takes the pressed look away, and lets no click follow from the buttons that are held.
    void endPress();

    void showToolTip(const QHelpEvent& event);

    Window* owner_;
    std::vector<Graphic*> graphics_;
    std::vector<Control*> controls; ///< in focus order

    /// Kept apart from Qt's own focus, which tells nothing while the window waits to be activated.
    Control* focused = nullptr;

    /// What the first of the held mouse buttons came down on; none stands for the background.
    Label* pressed = nullptr;
    bool pressCounts = false; ///< not if it was cut short, or fell on a disabled label
};

} // namespace tk
