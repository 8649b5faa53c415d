#pragma once

#include <QProxyStyle>

namespace tk {

/// The look of Qt's widgets, the same on every desktop: other styles ignore a control's colours, or make a
/// scroll bar jump to the pointer. For the toolkit's own use.
class Style final : public QProxyStyle {
public:
    Style();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace tk
