#pragma once

#include "Geometry.h"

#include <vector>

// A set of pixels made of rectangles, for telling which parts of the table still need drawing.
class Region
{
public:
    Region() = default;
    Region(Rect rect) { add(rect); }

    bool isEmpty() const { return rects_.empty(); }
    // Rectangles that do not overlap and together hold the region's pixels.
    const std::vector<Rect>& rects() const { return rects_; }

    void add(Rect rect);
    void add(const Region& other);
    void subtract(Rect rect);
    void subtract(const Region& other);

    Region& operator+=(const Region& other)
    {
        add(other);
        return *this;
    }
    Region& operator-=(const Region& other)
    {
        subtract(other);
        return *this;
    }
    friend Region operator-(Region a, const Region& b) { return a -= b; }

private:
    std::vector<Rect> rects_;
};
