#pragma once

#include "PixelBuffer.h"

#include <QImage>

// A QImage on the pixels of a buffer, without copying them: valid while the buffer lives and keeps
// its size. Both hold 0xffRRGGBB.
inline QImage imageOn(const PixelBuffer& pixels)
{
    QImage image(reinterpret_cast<const uchar*>(pixels.bits()), pixels.width(), pixels.height(), pixels.stride(),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(pixels.ratio());
    return image;
}

// A QImage of its own with the buffer's pixels.
inline QImage toQImage(const PixelBuffer& pixels)
{
    QImage image = imageOn(pixels).copy();
    image.setDevicePixelRatio(pixels.ratio());
    return image;
}
