#pragma once

#include "PlainPicture.h"

#include <cstddef>

// The card library of the builds that carry the Linux library's pictures rendered at each scale
// (ScaledPictures.h) instead of drawing them: CardFaces.dll on Windows, and the page's library in
// a browser. ScaledPicturesLibrary.cpp holds their exports; each system supplies this one step.

// Picture `picture` (ScaledPictures' numbering) at ScaledPictures::Scales[scale], as rendered;
// empty when it cannot be had.
PlainPicture renderedPicture(std::size_t scale, int picture);
