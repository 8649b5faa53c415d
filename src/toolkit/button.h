/*
 * Declares a push button control that is set up from a `Design` and reports clicks and keys
 * through handlers that callers assign.
 */
#pragma once

#include "toolkit/control.h"

#include <string_view>

namespace tk {

/// A push button.
class Button final : public Control {
public:
    struct Design {
        Rect rect;
        std::string_view caption;
        Font font;
    };

    Button(Window& window, const Design& design);

    void setCaption(std::string_view caption);

    Handler onClick;
    Handler onRightButtonDown;
    KeyHandler onKeyPress;

private:
    class Widget;
    Widget& button() const;
};

} // namespace tk
