#pragma once

#include "toolkit/control.h"

namespace tk {

/// A horizontal scroll bar from 0 up, which an arrow or a click on the track moves by 1.
class ScrollBar final : public Control {
public:
    struct Design {
        Rect rect;
        int maximum;
        int value;
    };

    ScrollBar(Window& window, const Design& design);

    int value() const;
    void setValue(int value);

    Handler onChange; ///< for every new value, also from `setValue`; for a drag, on its release

private:
    class Widget;
    Widget& bar() const;
};

} // namespace tk
