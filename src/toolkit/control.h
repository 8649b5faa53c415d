#pragma once

#include "toolkit/handler.h"
#include "toolkit/units.h"

#include <memory>

class QWidget;

namespace tk {

class Surface;
class Window;

/// A real widget, which can take the focus and lies in front of all graphics. Controls take their turn at
/// the focus in the order in which they were made, and live as long as their window.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void show();

    /// If the control holds the focus, its lost-focus handler runs and the window passes the focus on.
    void hide();

    /// If a control that holds the focus is disabled, the keys go to the window, which is told nothing.
    void setEnabled(bool enabled);

    void setFocus();
    void setTop(Twips top);

    /// The Qt side of the control, for the toolkit's own use.
    QWidget& widget() const { return *widget_; }

    Handler onGotFocus;
    Handler onLostFocus; ///< switching to another window counts; a pop-up menu does not

protected:
    Control(Window& window, Rect rect, std::unique_ptr<QWidget> widget);
    ~Control();

    Surface& surface;

private:
    std::unique_ptr<QWidget> widget_;
};

} // namespace tk
