#pragma once

#include "Geometry.h"

// Where a window's outer frame goes on the screen, given the frame's size and the part of the
// screen that windows may take (without panels and docks).

// The frame's top-left at `wanted`, moved just enough for the whole frame to lie in `available`;
// a frame larger than the area keeps its top-left corner, and with it the title bar, inside.
Point frameCornerOnScreen(Point wanted, Size frameSize, Rect available);

// The frame's top-left that centres it in `available`.
Point centredFrameCorner(Size frameSize, Rect available);
