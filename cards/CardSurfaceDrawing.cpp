/*
 * Copies a picture onto the surface unscaled: the corner is rounded to a device pixel, the
 * rectangle is clipped to the surface, and each remaining row is copied whole.
 */
#include "CardSurfaceDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

void copyPicture(const PictureRows& picture, const CardSurface& surface, int x, int y)
{
    const double ratio = drawingRatio(surface);
    const int left = static_cast<int>(std::lround(x * ratio));
    const int top = static_cast<int>(std::lround(y * ratio));
    // With left = -5, from is 0 and each row is read from the picture's column 5.
    const int from = std::max(0, left);
    const int to = std::min(surface.width, left + picture.width);
    if (from >= to)
        return;
    for (int row = std::max(0, top); row < std::min(surface.height, top + picture.height); ++row) {
        // Strides are in bytes, so rows are stepped through char pointers.
        auto* line = reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(surface.bits) + std::ptrdiff_t(row) * surface.stride);
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            reinterpret_cast<const char*>(picture.bits) + std::ptrdiff_t(row - top) * picture.stride);
        std::memcpy(line + from, source + (from - left), std::size_t(to - from) * sizeof(std::uint32_t));
    }
}
