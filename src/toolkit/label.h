#pragma once

#include "toolkit/graphic.h"
#include "toolkit/handler.h"

#include <optional>
#include <string>
#include <string_view>

namespace tk {

/// One line of plain text. While shown it takes every click on its rectangle. With a click handler it is a
/// button, and has the pressed look, a thin frame, while a mouse button is held on it.
class Label final : public Box {
public:
    enum class Align {
        centre, ///< a text that is too wide shows its beginning
        left,   ///< the text takes the width that it needs
    };

    struct Design {
        Rect rect;
        std::string_view caption = {};
        Font font = {};
        Colour colour = black;
        std::optional<Colour> backColour = {}; ///< without one the label is transparent
        Align align = Align::centre;
        std::string_view toolTip = {};
        bool visible = true;
    };

    Label(Window& window, const Design& design);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string_view caption) { change(caption_, caption); }

    /// A disabled label is greyed. A click needs it enabled at the press and at the release.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { change(enabled_, enabled); }

    void setBackColour(Colour colour) { change(backColour, colour); }
    void setFontSize(double points) { change(font.points, points); }
    const std::string& toolTip() const { return toolTip_; }

    /// Tells the label whether a mouse button is held on it.
    void setHeld(bool held) { change(pressedLook, held && onClick); }

    void paint(Canvas& canvas) const override;

    Handler onClick;
    Handler onMouseMove;

private:
    std::string caption_;
    Font font;
    std::optional<Colour> backColour;
    Align align;
    std::string toolTip_;
    bool enabled_ = true;
    bool pressedLook = false;
};

} // namespace tk
