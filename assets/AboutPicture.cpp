#include "AboutPicture.h"

#include <array>
#include <string_view>

namespace {

constexpr int width = 72;
constexpr int height = 97;

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb black = qRgb(0, 0, 0);

// The marks, one text row per pixel row; every edge of each grid holds at least one red pixel, so
// each mark fills its place on the card exactly.
constexpr std::array<std::string_view, 12> letterA = {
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

constexpr std::array<std::string_view, 9> smallHeart = {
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

constexpr std::array<std::string_view, 15> largeHeart = {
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
                image.setPixel(left + x, top + y, red);
            else
                image.setPixel(left + columns - 1 - x, top + rows - 1 - y, red);
        }
    }
}

void drawOutline(QImage& image)
{
    // The corners stay white, which rounds the card.
    for (int x = 1; x < width - 1; ++x) {
        image.setPixel(x, 0, black);
        image.setPixel(x, height - 1, black);
    }
    for (int y = 1; y < height - 1; ++y) {
        image.setPixel(0, y, black);
        image.setPixel(width - 1, y, black);
    }
}

} // namespace

QImage aboutPicture()
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(white);
    drawOutline(image);

    stamp(image, letterA, 3, 4, Turn::upright);
    stamp(image, smallHeart, 3, 19, Turn::upright);
    stamp(image, largeHeart, 29, 41, Turn::upright);
    stamp(image, smallHeart, 59, 68, Turn::upsideDown);
    stamp(image, letterA, 57, 80, Turn::upsideDown);
    return image;
}
