#pragma once

#include "toolkit/units.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string_view>

// Our values as Qt's, for the toolkit's own use. Our texts are UTF-8; Qt's places are logical pixels.
namespace tk {

QString toQt(std::string_view text);
int toQt(Twips length);
QPoint toQt(Point point);
QSize toQt(Size size);
QRect toQt(Rect rect);
QColor toQt(Colour colour);
QFont toQt(Font font);

} // namespace tk
