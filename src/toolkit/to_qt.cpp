/*
 * Converts the toolkit's texts, measures, colours and fonts to Qt's types. Points, sizes and
 * rectangles all go through the one conversion of a length, so they round alike.
 */
#include "toolkit/to_qt.h"

#include <QFontDatabase>

#include <algorithm>
#include <array>

namespace tk {
namespace {

// With 15 twips to the pixel, a font of 12 points comes to 12 * 20 / 15 = 16 pixels.
constexpr Twips twipsPerPoint = 20;

struct Typeface {
    Family family;
    std::string_view name, standIn;
    QFont::Weight standInWeight = QFont::Normal;
};

// Needs a row for every `Family`, as the font conversion uses the search result without checking
// for a miss.
constexpr std::array typefaces{
    Typeface{Family::calibri, "Calibri", "Carlito"},
    Typeface{Family::arial, "Arial", "Liberation Sans"},
    Typeface{Family::arialRounded, "Arial Rounded MT Bold", "Quicksand", QFont::Bold},
    Typeface{Family::centuryGothic, "Century Gothic", "URW Gothic"},
    Typeface{Family::comicSans, "Comic Sans MS", "Comic Neue"},
};

} // namespace

QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

int toQt(Twips length)
{
    // Rounds to the nearest pixel, where integer division would cut off: 22 twips give 1 pixel, 23
    // give 2.
    return qRound(double(length) / pixel);
}

QPoint toQt(Point point)
{
    return {toQt(point.x), toQt(point.y)};
}

QSize toQt(Size size)
{
    return {toQt(size.width), toQt(size.height)};
}

QRect toQt(Rect rect)
{
    // Each part is rounded alone, so edges can shift: left 7 and width 7 both give 0, though their
    // sum 14 gives 1.
    return {toQt(rect.left), toQt(rect.top), toQt(rect.width), toQt(rect.height)};
}

QColor toQt(Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

QFont toQt(Font font)
{
    const Typeface& face = *std::ranges::find(typefaces, font.family, &Typeface::family);
    QFont result = QFontDatabase::hasFamily(toQt(face.name))
                       ? QFont(toQt(face.name), -1, QFont::Normal)
                       : QFont(toQt(face.standIn), -1, face.standInWeight);
    // In pixels, so that a text keeps its size against its control whatever resolution the screen claims.
    result.setPixelSize(qRound(font.points * twipsPerPoint / pixel));
    return result;
}

} // namespace tk
