#pragma once

#include "toolkit/graphic.h"

namespace tk {

/// A rectangle, outlined or filled. It takes no clicks.
class Shape final : public Box {
public:
    struct Design {
        Rect rect;
        Colour colour = black;
        bool filled = false;
        bool visible = true;
    };

    Shape(Window& window, const Design& design);

    void paint(Canvas& canvas) const override;

private:
    bool filled;
};

} // namespace tk
