#pragma once

#include "toolkit/control.h"

#include <string_view>

namespace tk {

/// A button, black on light grey, that stays pressed until another option button of its window is clicked.
class OptionButton final : public Control {
public:
    struct Design {
        Rect rect;
        std::string_view caption;
        Font font;
        bool selected;
    };

    OptionButton(Window& window, const Design& design);

    bool selected() const;

    Handler onClick; ///< runs with the button selected, also if it was already
};

} // namespace tk
