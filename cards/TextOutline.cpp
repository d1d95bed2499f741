#include "TextOutline.h"

#include <QFont>
#include <QTransform>

#include <algorithm>

QPainterPath textOutline(const QString& text, const QRectF& box, const QString& fontFamily)
{
    // Outlines are taken from a large font and scaled down, so the result does not depend on
    // hinting at small pixel sizes.
    QFont font(fontFamily);
    font.setBold(true);
    font.setPixelSize(200);

    QPainterPath capital;
    capital.addText(0, 0, font, QStringLiteral("H"));
    const qreal capHeight = -capital.boundingRect().top();

    QPainterPath outline;
    outline.addText(0, 0, font, text);
    const QRectF ink = outline.boundingRect();
    if (capHeight <= 0 || ink.isEmpty())
        return {};

    const qreal scaleY = box.height() / capHeight;
    const qreal scaleX = std::min(scaleY, box.width() / ink.width());
    QTransform toBox;
    toBox.translate(box.center().x(), box.bottom());
    toBox.scale(scaleX, scaleY);
    toBox.translate(-ink.center().x(), 0);
    return toBox.map(outline);
}
