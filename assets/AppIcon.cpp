#include "AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

// The icon is designed on a 32 × 32 grid, where it had 16 colours; every shape is placed on whole
// pixels of the target size so that small icons stay crisp.
constexpr qreal Grid = 32.0;

const QColor cardFace(255, 255, 255);
const QColor cardEdge(0, 0, 0);
const QColor heartRed(255, 0, 0);
const QColor shadow(128, 128, 128);

class IconPainter
{
public:
    IconPainter(QPainter& painter, int size) : painter_(painter), scale_(size / Grid), smooth_(size >= 48)
    {
        painter_.setRenderHint(QPainter::Antialiasing, smooth_);
        painter_.setPen(Qt::NoPen);
    }

    // A rectangle of the design grid, snapped to whole pixels.
    QRect snapped(qreal x, qreal y, qreal w, qreal h) const
    {
        const int left = snap(x), top = snap(y);
        return QRect(left, top, snap(x + w) - left, snap(y + h) - top);
    }

    void card(qreal x, qreal y, qreal w, qreal h)
    {
        const QRect outer = snapped(x, y, w, h);
        const int line = std::max(1, int(std::lround(scale_ * (smooth_ ? 0.5 : 1.0))));
        if (!smooth_) {
            painter_.fillRect(outer.translated(1, 1), shadow);
            painter_.fillRect(outer, cardEdge);
            painter_.fillRect(outer.adjusted(line, line, -line, -line), cardFace);
            return;
        }
        const qreal radius = scale_ * 1.5;
        painter_.setBrush(QColor(0, 0, 0, 70));
        painter_.drawRoundedRect(QRectF(outer).translated(scale_ * 0.6, scale_ * 0.6), radius, radius);
        painter_.setBrush(cardEdge);
        painter_.drawRoundedRect(outer, radius, radius);
        painter_.setBrush(cardFace);
        painter_.drawRoundedRect(QRectF(outer).adjusted(line, line, -line, -line), radius - line, radius - line);
    }

    // A heart filling its box: two round lobes over a point.
    void heart(qreal x, qreal y, qreal w, qreal h)
    {
        const QRectF box = snapped(x, y, w, h);
        QPainterPath path;
        const auto at = [&box](qreal u, qreal v) { return QPointF(box.left() + u * box.width(), box.top() + v * box.height()); };
        path.moveTo(at(0.5, 0.22));
        path.cubicTo(at(0.38, -0.06), at(0.0, 0.0), at(0.0, 0.32));
        path.cubicTo(at(0.0, 0.58), at(0.3, 0.75), at(0.5, 1.0));
        path.cubicTo(at(0.7, 0.75), at(1.0, 0.58), at(1.0, 0.32));
        path.cubicTo(at(1.0, 0.0), at(0.62, -0.06), at(0.5, 0.22));
        painter_.fillPath(path, heartRed);
    }

    // The letter A: an outline with two legs and a bar, or at small sizes a 3 × 5 block letter,
    // which is all the pixels there are.
    void letterA(qreal x, qreal y, qreal w, qreal h)
    {
        if (!smooth_) {
            static constexpr const char* blocks[] = {".#.", "#.#", "###", "#.#", "#.#"};
            const int block = std::max(1, int(std::lround(scale_)));
            const QPoint origin(snap(x), snap(y));
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 3; ++column)
                    if (blocks[row][column] == '#')
                        painter_.fillRect(origin.x() + column * block, origin.y() + row * block, block, block, heartRed);
            return;
        }
        const QRectF box = snapped(x, y, w, h);
        const auto at = [&box](qreal u, qreal v) { return QPointF(box.left() + u * box.width(), box.top() + v * box.height()); };
        QPainterPath path;
        path.moveTo(at(0.36, 0.0));
        path.lineTo(at(0.64, 0.0));
        path.lineTo(at(1.0, 1.0));
        path.lineTo(at(0.72, 1.0));
        path.lineTo(at(0.64, 0.74));
        path.lineTo(at(0.36, 0.74));
        path.lineTo(at(0.28, 1.0));
        path.lineTo(at(0.0, 1.0));
        path.closeSubpath();
        path.moveTo(at(0.42, 0.52));
        path.lineTo(at(0.58, 0.52));
        path.lineTo(at(0.5, 0.24));
        path.closeSubpath();
        painter_.fillPath(path, heartRed);
    }

private:
    int snap(qreal v) const { return int(std::lround(v * scale_)); }

    QPainter& painter_;
    qreal scale_;
    bool smooth_;
};

} // namespace

void paintAppIcon(QPainter& painter, int size)
{
    painter.save();
    IconPainter icon(painter, size);

    // The two of hearts behind, up and to the right, its two pips in the strip the ace leaves free.
    icon.card(12, 1, 18, 24);
    icon.heart(20, 3, 6, 6);
    icon.heart(20, 16, 6, 6);

    // The ace in front.
    icon.card(1, 7, 18, 24);
    if (size >= 24)
        icon.letterA(3, 9, 3, 5);
    icon.heart(5, 14, 10, 10);
    painter.restore();
}

QImage appIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintAppIcon(painter, size);
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    return icon;
}
