#pragma once

#include "CardFacesExports.h"

#include <cstdint>

// How either build of the card library puts a picture on the window's surface: the same copy, so
// the same picture lands on the same pixels on every system.

// A picture's pixels as the surface takes them: 0xffRRGGBB, rows `stride` bytes apart. No bits
// means there is no picture to draw.
struct PictureRows
{
    const std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// The device pixel ratio a picture is drawn at: the surface's own, or 1 when it names none.
inline double drawingRatio(const CardSurface& surface)
{
    return surface.ratio > 0 ? surface.ratio : 1.0;
}

// Copies a picture's rows onto the surface with its top-left at the device pixel nearest to the
// logical (x, y), leaving out whatever falls outside the surface.
void copyPicture(const PictureRows& picture, const CardSurface& surface, int x, int y);

// Copies the picture `pictureAt(ratio)` gives for the surface's ratio onto the window's surface,
// then tells the window where. A window without pixels, or no picture, draws and tells nothing.
template <typename PictureAt>
void drawPicture(CardSurface* window, int x, int y, PictureAt pictureAt)
{
    if (!window || !window->bits || window->width <= 0 || window->height <= 0)
        return;
    const PictureRows picture = pictureAt(drawingRatio(*window));
    if (!picture.bits)
        return;
    copyPicture(picture, *window, x, y);
    if (window->changed)
        window->changed(window->window, x, y, CardWidth, CardHeight);
}
