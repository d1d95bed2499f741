#pragma once

#include "CardFacesExports.h"
#include "PlainPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

// A table surface of plain pixels for the card library to draw on, at a device pixel ratio,
// filled with a colour no picture uses, that records the rectangles the library reports.
class TestSurface : public CardSurface
{
public:
    static constexpr std::uint32_t Untouched = 0xffff00ff;

    struct Rect
    {
        int x, y, width, height;
        bool operator==(const Rect&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Rect& rect)
        {
            return out << rect.width << "x" << rect.height << "+" << rect.x << "+" << rect.y;
        }
    };

    explicit TestSurface(double devicePixelRatio = 1.0, int logicalSize = 200)
    {
        const int side = static_cast<int>(std::lround(logicalSize * devicePixelRatio));
        pixels_.assign(std::size_t(side) * std::size_t(side), Untouched);
        static_cast<CardSurface&>(*this) = {pixels_.data(), side, side, side * 4, devicePixelRatio, &reportChange, this};
    }
    TestSurface(const TestSurface&) = delete;
    TestSurface& operator=(const TestSurface&) = delete;

    // The pixels of a rectangle in device pixels.
    PlainPicture pixelsOf(const Rect& area) const
    {
        PlainPicture picture{area.width, area.height, {}};
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                picture.pixels.push_back(pixels_[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
        return picture;
    }

    // The smallest rectangle, in device pixels, that holds every pixel drawn on.
    Rect touched() const
    {
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels_[std::size_t(y) * std::size_t(width) + std::size_t(x)] != Untouched) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return right < 0 ? Rect{0, 0, 0, 0} : Rect{left, top, right - left + 1, bottom - top + 1};
    }

    std::vector<Rect> changes;

private:
    static void reportChange(void* window, int x, int y, int width, int height)
    {
        static_cast<TestSurface*>(window)->changes.push_back({x, y, width, height});
    }

    std::vector<std::uint32_t> pixels_;
};
