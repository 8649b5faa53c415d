#pragma once

#include "toolkit/handler.h"
#include "toolkit/units.h"

#include <optional>
#include <string_view>

namespace tk {

class Surface;

/// A top-level window of fixed size. It closes by being destroyed, and no handler runs while it does.
/// Its controls are members of the class that derives from it.
class Window {
public:
    enum class Kind {
        framed, ///< with a title bar, the application icon and a minimise box
        splash, ///< borderless, off the taskbar and never active
    };

    struct Design {
        Kind kind = Kind::framed;
        std::string_view caption;
        std::optional<Point> place = {}; ///< of the client area; without one the window is centred
        Size clientSize;
        Colour backColour = white;
    };

    explicit Window(const Design& design);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// Shows the window, or restores it and brings it to the front.
    void show();

    /// Gives the focus to the first control that can take it, else to the window itself.
    void setFocus();

    /// The window stays where it is, or moves up just enough to keep its lower edge on the screen.
    void setClientHeight(Twips height);

    Colour backColour() const { return backColour_; }
    void setBackColour(Colour colour);

    /// The Qt side of the window, for the toolkit's own use.
    Surface& surface() const { return *surface_; }

    Handler onClick;        ///< on a point that no shown label or control covers
    Handler onMouseMove;    ///< likewise
    Handler onGotFocus;     ///< when the window itself takes the focus
    KeyHandler onKeyPress;  ///< while the window itself holds the focus
    Handler onCloseRequest; ///< grants the request by destroying the window; else it stays open

private:
    Surface* surface_;
    Colour backColour_;
};

} // namespace tk
