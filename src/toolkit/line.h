#pragma once

#include "toolkit/graphic.h"

namespace tk {

/// A straight line. It takes no clicks.
class Line final : public Graphic {
public:
    struct Design {
        Point from, to;
        Twips width = pixel;
    };

    Line(Window& window, const Design& design);

    /// Puts both ends at one height.
    void setY(Twips y);

    void paint(Canvas& canvas) const override;

private:
    Point from, to;
    Twips width;
};

} // namespace tk
