#include "AboutPicture.h"

#include <array>
#include <string_view>

namespace {

constexpr int PictureWidth = 72;
constexpr int PictureHeight = 97;

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Black = qRgb(0, 0, 0);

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

template <std::size_t Rows>
void stamp(QImage& image, const std::array<std::string_view, Rows>& mark, int left, int top, Turn turn)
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

void drawOutline(QImage& image)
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

QImage aboutPicture()
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    image.fill(White);
    drawOutline(image);

    stamp(image, LetterA, 3, 4, Turn::upright);
    stamp(image, SmallHeart, 3, 19, Turn::upright);
    stamp(image, LargeHeart, 29, 41, Turn::upright);
    stamp(image, SmallHeart, 59, 68, Turn::upsideDown);
    stamp(image, LetterA, 57, 80, Turn::upsideDown);
    return image;
}
