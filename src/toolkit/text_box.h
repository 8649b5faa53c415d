#pragma once

#include "toolkit/control.h"

#include <string>
#include <string_view>

namespace tk {

/// One centred line of editable text. What the user puts in ends at its first line break, and a character
/// that the ANSI code page lacks enters as "?", so that the text can be stored just as it is shown.
class TextBox final : public Control {
public:
    struct Design {
        Rect rect;
        std::string_view text = {};
        Font font;
        Colour colour = black, backColour = white;
        int maxLength = 32767; ///< binds typing and pasting, not `setText`
        bool visible = true;
    };

    TextBox(Window& window, const Design& design);

    std::string text() const;

    /// Leaves the caret at the end and runs the change handler, even if the box held that text already.
    void setText(std::string_view text);

    void setBackColour(Colour colour);

    Handler onChange;
    Handler onDoubleClick; ///< only when both clicks fell on the box
    KeyHandler onKeyPress;

private:
    class Widget;
    Widget& edit() const;
};

} // namespace tk
