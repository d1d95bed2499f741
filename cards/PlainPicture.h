#pragma once

#include "CardSurfaceDrawing.h"

#include <cstdint>
#include <vector>

// A picture as plain pixels, 0xffRRGGBB, row after row without gaps; empty when there is none.
struct PlainPicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
    PictureRows rows() const
    {
        return {empty() ? nullptr : pixels.data(), width, height, width * static_cast<int>(sizeof(std::uint32_t))};
    }
};
