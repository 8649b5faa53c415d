#include "toolkit/scroll_bar.h"

#include "toolkit/surface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace tk {

class ScrollBar::Widget final : public QScrollBar {
    // The bar never moves without holding the focus: it keeps it while a mouse button is down, and the wheel
    // does nothing without it.
    bool focusNextPrevChild(bool next) override
    {
        return QApplication::mouseButtons() != Qt::NoButton || QScrollBar::focusNextPrevChild(next);
    }

    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus())
            QScrollBar::wheelEvent(event);
    }

    // Qt would move the thumb against the arrow on these two keys.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Left)
            triggerAction(SliderSingleStepSub);
        else if (event->key() == Qt::Key_Right)
            triggerAction(SliderSingleStepAdd);
        else
            QScrollBar::keyPressEvent(event);
    }
};

ScrollBar::ScrollBar(Window& window, const Design& design)
    : Control(window, design.rect, std::make_unique<Widget>())
{
    bar().setOrientation(Qt::Horizontal);
    bar().setRange(0, design.maximum);
    bar().setValue(design.value);
    bar().setPageStep(1);
    bar().setTracking(false);
    bar().setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(&bar(), &QScrollBar::valueChanged, [this] { surface.run(onChange); });
}

int ScrollBar::value() const
{
    return bar().value();
}

void ScrollBar::setValue(int value)
{
    bar().setValue(value);
}

ScrollBar::Widget& ScrollBar::bar() const
{
    return static_cast<Widget&>(widget());
}

} // namespace tk
