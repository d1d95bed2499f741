#pragma once

#include <QImage>

// The About box's picture: the ace of hearts, 72 × 97 pixels in white, red and black.
QImage aboutPicture();
