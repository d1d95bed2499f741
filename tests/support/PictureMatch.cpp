/*
 * Compares two pictures and counts the pixels that do not match, allowing a difference per colour
 * channel. One count also accepts a like colour a few pixels away, for shapes that are slightly
 * shifted; the other compares pixel by pixel and can leave areas out.
 */
#include "PictureMatch.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool alike(std::uint32_t a, std::uint32_t b, int tolerance)
{
    // The top byte is not compared. With a tolerance of 8, channel values 16 and 24 are alike, 16
    // and 25 are not.
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance)
            return false;
    }
    return true;
}

// Pixels of `from` with no pixel of like colour in `in` within `reach`.
int strays(const PixelBuffer& from, const PixelBuffer& in, int reach, int tolerance)
{
    int count = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            bool found = false;
            // The search is cut off at the picture's edges: with a reach of 1, the corner (0, 0)
            // looks at four pixels of a larger picture.
            for (int dy = std::max(-reach, -y); !found && dy <= reach && y + dy < in.height(); ++dy)
                for (int dx = std::max(-reach, -x); !found && dx <= reach && x + dx < in.width(); ++dx)
                    found = alike(from.pixel(x, y), in.pixel(x + dx, y + dy), tolerance);
            count += found ? 0 : 1;
        }
    }
    return count;
}

} // namespace

int pixelsWithoutLikeNeighbour(const PixelBuffer& a, const PixelBuffer& b, int reach, int channelTolerance)
{
    if (a.width() != b.width() || a.height() != b.height())
        return a.width() * a.height() + b.width() * b.height();
    // Both directions are needed: a lone dot in `b` has no match in `a`, while the pixels of `a`
    // may all find plain background beside it.
    return strays(a, b, reach, channelTolerance) + strays(b, a, reach, channelTolerance);
}

int differingPixels(const PixelBuffer& a, const PixelBuffer& b, int channelTolerance, const Region& leftOut)
{
    // Sizes that differ count as the larger area, with nothing left out: 10x10 against 10x12 gives
    // 120.
    if (a.width() != b.width() || a.height() != b.height())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const auto isLeftOut = [&leftOut](int x, int y) {
        return std::any_of(leftOut.rects().begin(), leftOut.rects().end(),
                           [x, y](const Rect& rect) { return rect.contains({x, y}); });
    };
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!alike(a.pixel(x, y), b.pixel(x, y), channelTolerance) && !isLeftOut(x, y))
                ++count;
    return count;
}
