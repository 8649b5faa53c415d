/*
 * Turns rectangles, points and widths in twips into drawing on whole screen pixels. The
 * constructor opens a painter on the widget and clears it; each later call converts its measures
 * with snap(), which uses the widget's scale, and paints over what came before. Scaled pictures go
 * into Qt's pixmap cache for the next repaint.
 */
#include "toolkit/canvas.h"

#include "toolkit/to_qt.h"

#include <QFile>
#include <QPixmapCache>
#include <QWidget>

#include <cmath>

namespace tk {
namespace {

/// More than any label can show. Laying out all of a huge caption would stall every repaint.
constexpr std::size_t longestDrawnText = 512;

QPixmap scaledPicture(const QString& name, QSize size, double scale)
{
    const QString key = QString("%1 %2 %3").arg(name).arg(size.width()).arg(size.height());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    const QString finer = ":/" + name + "@2x.png";
    const QImage source(scale > 1 && QFile::exists(finer) ? finer : ":/" + name + ".png", "png");
    picture = QPixmap::fromImage(source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // `size` counts screen pixels: at a scale of 1.5, a picture 150 wide is drawn 100 logical
    // pixels wide.
    picture.setDevicePixelRatio(scale);
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

Canvas::Canvas(QWidget& widget, Colour background)
    : painter(&widget)
    , scale(widget.devicePixelRatio())
    , background_(background)
{
    painter.fillRect(widget.rect().adjusted(0, 0, 1, 1), toQt(background));
}

void Canvas::fill(Rect rect, Colour colour)
{
    painter.fillRect(snap(rect), toQt(colour));
}

void Canvas::frame(Rect rect, Colour colour)
{
    const QRectF outer = snap(rect);
    const double thickness = snap(pixel);
    for (const double top : {outer.top(), outer.bottom() - thickness})
        painter.fillRect(QRectF(outer.left(), top, outer.width(), thickness), toQt(colour));
    for (const double left : {outer.left(), outer.right() - thickness})
        painter.fillRect(QRectF(left, outer.top(), thickness, outer.height()), toQt(colour));
}

void Canvas::line(Point from, Point to, Twips width, Colour colour)
{
    // The pen's edge, not its middle, must fall between two pixels.
    const double thickness = snap(width);
    // A line one pixel wide covers the pixel that starts at its place; a wider one spreads evenly
    // about that pixel. At scale 1, place 10 and width 3 (in pixels) give 9 + 1.5 = 10.5, so the
    // pen covers 9 to 12.
    const auto middle = [&](Twips place) { return snap(place - (width - pixel) / 2.0) + thickness / 2; };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQt(colour), thickness, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QLineF(middle(from.x), middle(from.y), middle(to.x), middle(to.y)));
    painter.restore();
}

void Canvas::text(Rect rect, std::string_view text, Font font, Colour colour, Label::Align align)
{
    const QString shown = toQt(text.substr(0, longestDrawnText));
    const QRectF area = snap(rect);
    painter.setFont(toQt(font));
    painter.setPen(toQt(colour));

    // A centred text that is too wide gets no horizontal flag, so it starts at the left edge and
    // is clipped at the right.
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    if (align == Label::Align::left)
        flags |= Qt::TextDontClip;
    else if (painter.fontMetrics().horizontalAdvance(shown) <= area.width())
        flags |= Qt::AlignHCenter;
    painter.drawText(area, flags, shown);
}

void Canvas::picture(Rect rect, std::string_view name)
{
    const QRectF area = snap(rect);
    painter.drawPixmap(area.topLeft(), scaledPicture(toQt(name), (area.size() * scale).toSize(), scale));
}

/// The logical pixels nearest to `twips` that make whole pixels of the screen.
double Canvas::snap(double twips) const
{
    return std::round(twips * scale / pixel) / scale;
}

QRectF Canvas::snap(Rect rect) const
{
    // Edges are rounded, not sizes, so neighbours that share an edge leave no gap. At scale 1.5,
    // boxes one pixel wide at 0 and 1 end at screen pixels 2 and 3, and so come out 2 and 1 wide.
    return {QPointF(snap(rect.left), snap(rect.top)),
            QPointF(snap(rect.left + rect.width), snap(rect.top + rect.height))};
}

} // namespace tk
