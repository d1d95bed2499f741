#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// Card lettering as an outline that fills a box whatever its size: the box's height is the
// height of a capital letter, standing on the box's bottom; text too wide for the box is
// narrowed rather than shrunk, as the "10" of a card's index is.
QPainterPath textOutline(const QString& text, const QRectF& box, const QString& fontFamily);
