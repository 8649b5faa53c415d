#include "toolkit/option_button.h"

#include "toolkit/surface.h"
#include "toolkit/to_qt.h"

#include <QApplication>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tk {
namespace {

QPalette blackOnGrey()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Button, QColor(240, 240, 240));
    return palette;
}

class OptionWidget final : public QPushButton {
    // The style keeps a picture of a button for every palette that it meets, so all share this one.
    void paintEvent(QPaintEvent*) override
    {
        static const QPalette shared = blackOnGrey();
        QStyleOptionButton look;
        initStyleOption(&look);
        look.palette = shared;
        QStylePainter(this).drawControl(QStyle::CE_PushButton, look);
    }

    // Qt's own exclusive buttons would share one Tab stop, and change the selection without a click.
    void nextCheckState() override
    {
        for (QObject* sibling : parent()->children()) {
            if (auto* option = dynamic_cast<OptionWidget*>(sibling))
                option->setChecked(option == this);
        }
    }
};

} // namespace

OptionButton::OptionButton(Window& window, const Design& design)
    : Control(window, design.rect, std::make_unique<OptionWidget>())
{
    auto& button = static_cast<OptionWidget&>(widget());
    button.setText(toQt(design.caption));
    button.setFont(toQt(design.font));
    button.setCheckable(true);
    button.setChecked(design.selected);
    QObject::connect(&button, &QPushButton::clicked, [this] { surface.run(onClick); });
}

bool OptionButton::selected() const
{
    return static_cast<OptionWidget&>(widget()).isChecked();
}

} // namespace tk
