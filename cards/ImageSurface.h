#pragma once

#include "CardSurface.h"

#include <QImage>

// A card surface over the pixels of a 32-bit QImage (RGB32 or ARGB32), for the tools and tests
// that draw cards into pictures of their own. The image must outlive the surface and keep its size.
inline CardSurface cardSurfaceOn(QImage& image, void (*changed)(void*, int, int, int, int) = nullptr,
                                 void* window = nullptr)
{
    if (image.isNull())
        return {nullptr, 0, 0, 0, image.devicePixelRatio(), changed, window};
    return {reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine()), image.devicePixelRatio(), changed, window};
}
