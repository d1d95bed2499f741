/*
 * Fills, copies and cuts out blocks of pixels, with copyFrom doing the clipping that copy also
 * relies on.
 */
#include "PixelBuffer.h"

#include <algorithm>

PixelBuffer::PixelBuffer(int width, int height, double ratio, std::uint32_t colour)
    : width_(std::max(0, width)), height_(std::max(0, height)), ratio_(ratio),
      pixels_(std::size_t(width_) * std::size_t(height_), colour)
{
}

void PixelBuffer::fill(std::uint32_t colour)
{
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

void PixelBuffer::copyFrom(const PixelBuffer& source, Point at)
{
    const int left = std::max(0, at.x);
    const int right = std::min(width_, at.x + source.width());
    // Without this a source wholly to one side would give a negative run length; a vertical miss
    // just leaves the loop empty.
    if (left >= right)
        return;
    const int top = std::max(0, at.y);
    const int bottom = std::min(height_, at.y + source.height());
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* from = source.row(y - at.y) + (left - at.x);
        std::copy(from, from + (right - left), row(y) + left);
    }
}

PixelBuffer PixelBuffer::copy(Rect area) const
{
    PixelBuffer part(area.width, area.height, ratio_);
    // A negative offset brings the area's corner to 0, 0: for an area at 10, 5, row 0 reads from
    // row 5, column 10.
    part.copyFrom(*this, {-area.left, -area.top});
    return part;
}

int devicePixels(int logical, double ratio)
{
    // Halves round up, as the window system scales a size.
    const double scaled = logical * ratio;
    // The cast drops the fraction: 3 at ratio 1.5 is 4.5 and gives 5, -3 gives -5.
    return int(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
}
