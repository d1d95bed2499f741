#pragma once

#include "PixelBuffer.h"
#include "Region.h"

// Text that another system's font renderer draws lands within a pixel of where the reference's
// glyphs lie, with other shades along their edges; a wrong colour, a missing text or another look
// strays much further. Counts the pixels of either picture that find no pixel of like colour in
// the other within `reach` pixels: each colour channel within `channelTolerance`. Pictures of
// different sizes share no pixel at all.
int pixelsWithoutLikeNeighbour(const PixelBuffer& a, const PixelBuffer& b, int reach, int channelTolerance);

// Pixels of two equal-sized pictures that differ by more than `channelTolerance` in a colour
// channel, outside the device pixels left out.
int differingPixels(const PixelBuffer& a, const PixelBuffer& b, int channelTolerance, const Region& leftOut = {});
