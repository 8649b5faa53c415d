#include "toolkit/option_button.h"

#include "toolkit/surface.h"
#include "toolkit/to_qt.h"

#include <QPushButton>

namespace tk {
namespace {

/// Qt's own exclusive buttons would share one Tab stop, and change the selection without a click.
class OptionWidget final : public QPushButton {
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

    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, toQt(design.colour));
    palette.setColor(QPalette::Button, toQt(design.backColour));
    button.setPalette(palette);

    QObject::connect(&button, &QPushButton::clicked, [this] { surface.run(onClick); });
}

bool OptionButton::selected() const
{
    return static_cast<OptionWidget&>(widget()).isChecked();
}

} // namespace tk
