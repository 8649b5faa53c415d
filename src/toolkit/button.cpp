/*
 * Wraps a Qt push button and sends its clicks, right presses and keys to the owner's handlers
 * through surface.run. The nested widget sees events before Qt's own button does and decides which
 * of them go on to it.
 */
#include "toolkit/button.h"

#include "toolkit/surface.h"
#include "toolkit/to_qt.h"

#include <QMouseEvent>
#include <QPushButton>

namespace tk {

class Button::Widget final : public QPushButton {
public:
    explicit Widget(Button& owner)
        : owner(owner)
    {
    }

private:
    void mousePressEvent(QMouseEvent* event) override
    {
        // A right press does not reach the base class, so it does not push the button down.
        if (event->button() == Qt::RightButton)
            owner.surface.run(owner.onRightButtonDown);
        else
            QPushButton::mousePressEvent(event);
    }

    // Qt would leave the button down behind a pop-up menu, which takes the release.
    void focusOutEvent(QFocusEvent* event) override
    {
        setDown(false);
        QPushButton::focusOutEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Qt sees a key when the handler answers Key::passed; otherwise the key ends here.
        if (owner.surface.run(owner.onKeyPress, *event) == Key::passed)
            QPushButton::keyPressEvent(event);
    }

    Button& owner;
};

Button::Button(Window& window, const Design& design)
    : Control(window, design.rect, std::make_unique<Widget>(*this))
{
    setCaption(design.caption);
    button().setFont(toQt(design.font));
    QObject::connect(&button(), &QPushButton::clicked, [this] { surface.run(onClick); });
}

void Button::setCaption(std::string_view caption)
{
    button().setText(toQt(caption));
}

Button::Widget& Button::button() const
{
    // The cast holds because the constructor creates the control's widget as a Widget.
    return static_cast<Widget&>(widget());
}

} // namespace tk
