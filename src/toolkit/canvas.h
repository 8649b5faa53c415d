#pragma once

#include "toolkit/label.h"
#include "toolkit/units.h"

#include <QPainter>

#include <string_view>

namespace tk {

/// Draws in twips with every edge on a whole pixel of the screen, so that it is sharp at any scale.
/// For the toolkit's own use.
class Canvas {
public:
    /// Begins by filling the widget with its background.
    Canvas(QWidget& widget, Colour background);

    Colour background() const { return background_; }

    void fill(Rect rect, Colour colour);
    void frame(Rect rect, Colour colour);
    void line(Point from, Point to, Twips width, Colour colour);
    void text(Rect rect, std::string_view text, Font font, Colour colour, Label::Align align);

    /// Draws a picture that is compiled into the program, stretched to `rect`.
    void picture(Rect rect, std::string_view name);

private:
    double snap(double twips) const;
    QRectF snap(Rect rect) const;

    QPainter painter;
    double scale; ///< screen pixels to a logical pixel
    Colour background_;
};

} // namespace tk
