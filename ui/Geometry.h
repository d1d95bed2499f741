#pragma once

// Points, sizes and rectangles in whole pixels: logical pixels of a window's client area, or of
// the screen, unless a name says device pixels.

struct Point
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Size
{
    int width = 0;
    int height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its top-left corner and its size; it holds the pixels from left to
// left + width - 1, and from top to top + height - 1.
struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }   // just past the last column
    int bottom() const { return top + height; }  // just past the last row
    Point topLeft() const { return {left, top}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};
