/*
 * Fits a frame into an area one axis at a time; centring works out a corner and sends it through
 * the same fit.
 */
#include "Placement.h"

#include <algorithm>

namespace {
int fitInto(int wanted, int length, int areaStart, int areaLength)
{
    // The outer max wins when the frame is too long. In 0 to 800, length 300 wanted at 600 lands
    // at 500.
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}
} // namespace

Point frameCornerOnScreen(Point wanted, Size frameSize, Rect available)
{
    return {fitInto(wanted.x, frameSize.width, available.left, available.width),
            fitInto(wanted.y, frameSize.height, available.top, available.height)};
}

Point centredFrameCorner(Size frameSize, Rect available)
{
    const Point corner{available.left + (available.width - frameSize.width) / 2,
                       available.top + (available.height - frameSize.height) / 2};
    return frameCornerOnScreen(corner, frameSize, available);
}
