/*
 * Starts from Qt's Fusion style and overrides two of its answers, style hints and standard icons;
 * whatever an override does not pick out goes on to the base class. The icons for information and
 * question boxes are drawn in code, so no image file is needed.
 */
#include "toolkit/style.h"

#include "toolkit/to_qt.h"

#include <QPainter>

namespace tk {
namespace {

/// A white sign on a black tile, large enough for any scale. Qt's own icons blur above 100 %.
QIcon tile(QChar sign)
{
    QPixmap picture(192, 192);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(picture.rect(), 32, 32);
    painter.setPen(Qt::white);
    painter.setFont(toQt(Font{Family::arialRounded, 120}));
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    // Painting ends before the picture is copied into the icon, or the painter would still be
    // active on it.
    painter.end();
    return picture;
}

} // namespace

Style::Style()
    : QProxyStyle("Fusion")
{
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* result) const
{
    // False reaches Qt as the hint value 0, which turns both habits off.
    if (hint == SH_ScrollBar_MiddleClickAbsolutePosition || hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return false;
    return QProxyStyle::styleHint(hint, option, widget, result);
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_MessageBoxInformation)
        return tile(u'i');
    if (icon == SP_MessageBoxQuestion)
        return tile(u'?');
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace tk
