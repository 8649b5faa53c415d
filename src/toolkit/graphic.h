#pragma once

#include "toolkit/units.h"

namespace tk {

class Canvas;
class Surface;
class Window;

/// Something that a window draws on itself and that never takes the focus. One made earlier lies in front.
/// It lives as long as its window.
class Graphic {
public:
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    bool visible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }

    /// The colour of a label's text, of a shape or of a line.
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { change(colour_, colour); }

    void bringToFront();

    virtual void paint(Canvas& canvas) const = 0;

protected:
    Graphic(Window& window, Colour colour, bool visible);
    virtual ~Graphic();

    /// Sets a property, and repaints only if that changes it.
    template <class Property, class Value>
    void change(Property& property, const Value& value)
    {
        if (property == value)
            return;
        property = Property(value);
        repaint();
    }

private:
    void repaint();

    Surface& surface;
    Colour colour_;
    bool visible_;
};

/// A graphic that occupies a rectangle.
class Box : public Graphic {
public:
    Rect rect() const { return rect_; }
    void setRect(Rect rect) { change(rect_, rect); }
    void setTop(Twips top) { change(rect_.top, top); }

protected:
    Box(Window& window, Rect rect, Colour colour, bool visible);

private:
    Rect rect_;
};

} // namespace tk
