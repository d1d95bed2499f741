#pragma once

#include "Geometry.h"

#include <cstdint>
#include <vector>

// A picture of 32-bit pixels, 0xffRRGGBB, row after row from the top, for a screen of a given
// device pixel ratio: a logical pixel covers ratio × ratio of its pixels. The table's off-screen
// surface, the starfield and the About picture are such buffers.
class PixelBuffer
{
public:
    static constexpr std::uint32_t Black = 0xff000000;

    PixelBuffer() = default;
    // width × height device pixels, all of one colour.
    PixelBuffer(int width, int height, double ratio = 1.0, std::uint32_t colour = Black);

    bool isNull() const { return pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    double ratio() const { return ratio_; }
    // Bytes from one row to the next.
    int stride() const { return width_ * int(sizeof(std::uint32_t)); }

    std::uint32_t* bits() { return pixels_.data(); }
    const std::uint32_t* bits() const { return pixels_.data(); }
    std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, std::uint32_t colour) { row(y)[x] = colour; }

    void fill(std::uint32_t colour);
    // Copies `source` pixel for pixel with its top-left at this buffer's device pixel `at`,
    // leaving out whatever falls outside.
    void copyFrom(const PixelBuffer& source, Point at);
    // The device pixels of `area`, which must lie inside the buffer; same ratio.
    PixelBuffer copy(Rect area) const;

    // Equal sizes and pixels; the ratio is not compared.
    friend bool operator==(const PixelBuffer& a, const PixelBuffer& b)
    {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    double ratio_ = 1.0;
    std::vector<std::uint32_t> pixels_;
};

// The device pixels that cover `logical` pixels at a ratio: rounded to the nearest, as a surface
// of that many logical pixels is made.
int devicePixels(int logical, double ratio);
