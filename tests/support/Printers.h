/*
 * Gives GoogleTest PrintTo overloads for colours, points, sizes and rectangles, so that a failed
 * comparison prints their values.
 */
#pragma once

// Readable neutral values in test failures.

#include "ControlDesign.h"
#include "Geometry.h"

#include <ostream>

// The casts to int make the channels print as numbers even if their type is a character type.
inline void PrintTo(const Rgb& colour, std::ostream* out)
{
    *out << "rgb(" << int(colour.red) << ", " << int(colour.green) << ", " << int(colour.blue) << ")";
}

inline void PrintTo(const Point& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.width << " x " << rect.height << " at (" << rect.left << ", " << rect.top << ")";
}
