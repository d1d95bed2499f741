/*
 * Draws a small playing card into a pixel buffer from text grids. aboutPicture() starts with a
 * white buffer, draws the black outline, then stamps the red marks at fixed places, the lower two
 * turned by half a turn. The buffer is the only state the steps share, and the marks stay clear of
 * the outline.
 */
#include "AboutPicture.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr int PictureWidth = 72;
constexpr int PictureHeight = 97;

constexpr std::uint32_t White = 0xffffffff;
constexpr std::uint32_t Red = 0xffff0000;
constexpr std::uint32_t Black = 0xff000000;

// The marks, one text row per pixel row; every edge of each grid holds at least one red pixel, so
// each mark fills its place on the card exactly.
constexpr std::array<std::string_view, 12> LetterA = {
    "....###....",
    "....###....",
    "...##.##...",
    "...##.##...",
    "..##...##..",
    "..##...##..",
    ".##.....##.",
    ".#########.",
    ".##.....##.",
    "##.......##",
    "##.......##",
    "###.....###",
};

constexpr std::array<std::string_view, 9> SmallHeart = {
    ".##...##.",
    "####.####",
    "#########",
    "#########",
    "#########",
    ".#######.",
    "..#####..",
    "...###...",
    "....#....",
};

constexpr std::array<std::string_view, 15> LargeHeart = {
    "..###.....###..",
    ".#####...#####.",
    "#######.#######",
    "###############",
    "###############",
    "###############",
    "###############",
    ".#############.",
    ".#############.",
    "..###########..",
    "...#########...",
    "....#######....",
    ".....#####.....",
    "......###......",
    ".......#.......",
};

enum class Turn { upright, upsideDown };

// The left and top arguments name the box's top-left corner for either turn. Upside down, both
// axes are mirrored within the box: LetterA is 11 × 12, so at (57, 80) its grid cell (0, 0) lands
// on (67, 91). The width comes from the first row and the indexing is unchecked, so every row must
// be equally long and the array's count must match its rows.
template <std::size_t Rows>
void stamp(PixelBuffer& image, const std::array<std::string_view, Rows>& mark, int left, int top, Turn turn)
{
    const int rows = int(Rows);
    const int columns = int(mark[0].size());
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (mark[y][x] != '#')
                continue;
            if (turn == Turn::upright)
                image.setPixel(left + x, top + y, Red);
            else
                image.setPixel(left + columns - 1 - x, top + rows - 1 - y, Red);
        }
    }
}

void drawOutline(PixelBuffer& image)
{
    // The corners stay white, which rounds the card.
    for (int x = 1; x < PictureWidth - 1; ++x) {
        image.setPixel(x, 0, Black);
        image.setPixel(x, PictureHeight - 1, Black);
    }
    for (int y = 1; y < PictureHeight - 1; ++y) {
        image.setPixel(0, y, Black);
        image.setPixel(PictureWidth - 1, y, Black);
    }
}

} // namespace

PixelBuffer aboutPicture()
{
    PixelBuffer image(PictureWidth, PictureHeight, 1.0, White);
    drawOutline(image);

    stamp(image, LetterA, 3, 4, Turn::upright);
    stamp(image, SmallHeart, 3, 19, Turn::upright);
    stamp(image, LargeHeart, 29, 41, Turn::upright);
    // These places are written out, not derived: each lies one pixel left of and above an exact
    // half turn of its upper twin, which would put this heart at (60, 69).
    stamp(image, SmallHeart, 59, 68, Turn::upsideDown);
    stamp(image, LetterA, 57, 80, Turn::upsideDown);
    return image;
}
