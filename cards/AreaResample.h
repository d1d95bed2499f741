#pragma once

#include "PlainPicture.h"

// The picture at another size, `factor` new pixels to one old along each side: each new pixel is
// the average of the old area it covers, which shrinks a picture without the jagged edges and
// flicker of taking every so many pixels. The new size is given, as the caller rounds it.
PlainPicture resampledByArea(const PlainPicture& source, double factor, int width, int height);
