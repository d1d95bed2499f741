#pragma once

#include "ImageSurface.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

// A table surface for the card library to draw on, filled with a colour no picture uses, that
// records the rectangles the library reports.
class TestCardWindow : public CardSurface
{
public:
    static inline const QColor Untouched{255, 0, 255};

    explicit TestCardWindow(qreal devicePixelRatio = 1.0, QSize logicalSize = {200, 200})
        : surface_(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied)
    {
        surface_.setDevicePixelRatio(devicePixelRatio);
        surface_.fill(Untouched);
        static_cast<CardSurface&>(*this) = cardSurfaceOn(surface_, &reportChange, this);
    }
    TestCardWindow(const TestCardWindow&) = delete;
    TestCardWindow& operator=(const TestCardWindow&) = delete;

    const QImage& cardSurface() const { return surface_; }

    // The device pixels of a logical rectangle.
    QImage pixelsOf(const QRect& logicalRect) const
    {
        const qreal ratio = surface_.devicePixelRatio();
        return surface_.copy(QRect(logicalRect.topLeft() * ratio, logicalRect.size() * ratio));
    }

    QList<QRect> changes;

private:
    static void reportChange(void* window, int x, int y, int width, int height)
    {
        static_cast<TestCardWindow*>(window)->changes.append(QRect(x, y, width, height));
    }

    QImage surface_;
};
