#pragma once

#include "PixelBuffer.h"

// The About box's picture: the ace of hearts, 72 × 97 pixels in white, red and black.
PixelBuffer aboutPicture();
