#pragma once

#include "Geometry.h"
#include "PixelBuffer.h"

// The table's background: a starfield of 431 × 355 logical pixels, white stars on black, the same
// picture at every run. At a device pixel ratio r each logical pixel is an r × r block, so the
// stars stay crisp on dense screens.
inline constexpr int StarfieldWidth = 431;
inline constexpr int StarfieldHeight = 355;

// The picture, or only its top-left `part` where no more of it is ever seen.
PixelBuffer starfieldImage(double devicePixelRatio = 1.0, Size part = {StarfieldWidth, StarfieldHeight});
