#pragma once

#include "toolkit/graphic.h"

#include <string>

namespace tk {

/// A picture from `resources/`, named without its ending and stretched to its rectangle. It takes no clicks.
class Image final : public Box {
public:
    Image(Window& window, Rect rect, std::string name);

    void paint(Canvas& canvas) const override;

private:
    std::string name;
};

} // namespace tk
