// The window library's own parts: regions, pixel buffers, decimal text and where frames go.
#include "PixelBuffer.h"
#include "Placement.h"
#include "Printers.h"
#include "Region.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// Regions against a plain set of pixels, through many random additions and subtractions.
TEST(Region, holdsExactlyThePixelsAddedAndNotTakenAway)
{
    constexpr int Side = 24;
    // A fixed seed makes each run repeat the same rectangles, so a failing trial can be
    // reproduced.
    std::mt19937 random(7);
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    for (int trial = 0; trial < 200; ++trial) {
        Region region;
        std::array<std::array<bool, Side>, Side> pixels{};
        for (int step = 0; step < 8; ++step) {
            const int left = below(Side), top = below(Side);
            // The size is limited by the room left: with left at 20 the width is 0 to 4, so no
            // rectangle passes the edge of the pixel array. Widths and heights of 0 occur too, and
            // must change nothing.
            const Rect rect{left, top, below(Side - left + 1), below(Side - top + 1)};
            // Two steps in three add, on average, so there is usually something to subtract from.
            const bool adding = below(3) > 0;
            if (adding)
                region.add(rect);
            else
                region.subtract(rect);
            // The model simply overwrites: the last step to touch a pixel decides whether it is
            // in.
            for (int y = rect.top; y < rect.bottom(); ++y)
                for (int x = rect.left; x < rect.right(); ++x)
                    pixels[y][x] = adding;
        }
        // Counts instead of flags, so a pixel covered by two of the region's rectangles shows as 2
        // and fails: the rectangles must not overlap.
        std::array<std::array<int, Side>, Side> covered{};
        for (const Rect& rect : region.rects()) {
            ASSERT_FALSE(rect.isEmpty());
            for (int y = rect.top; y < rect.bottom(); ++y)
                for (int x = rect.left; x < rect.right(); ++x)
                    ++covered[y][x];
        }
        bool any = false;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                ASSERT_EQ(covered[y][x], pixels[y][x] ? 1 : 0) << "trial " << trial << " at " << x << "," << y;
                any |= pixels[y][x];
            }
        EXPECT_EQ(region.isEmpty(), !any);
    }
}

TEST(Region, lessWhatCoversItIsEmpty)
{
    const Region table(Rect{0, 0, 324, 251});
    Region cards;
    cards.add(Rect{0, 0, 324, 120});
    // The two bands overlap in rows 100 to 119 and together reach row 251, the table's full
    // height. The shorter region further down stops at 250 and leaves one row uncovered.
    cards.add(Rect{0, 100, 324, 151});
    EXPECT_TRUE((table - cards).isEmpty());
    EXPECT_FALSE((table - Region(Rect{0, 0, 324, 250})).isEmpty());
    EXPECT_TRUE(Region(Rect{5, 5, 0, 10}).isEmpty()) << "an empty rectangle adds nothing";
}

TEST(PixelBuffer, copiesWhatFallsInsideAndNothingElse)
{
    PixelBuffer target(4, 3, 1.0, 0xff000000);
    PixelBuffer source(3, 2, 1.0, 0xffffffff);
    // Of the 3 x 2 source, column -1 and row 3 fall outside the target, so only two pixels of the
    // last row are written.
    target.copyFrom(source, {-1, 2});
    // Starts beyond the target's width of 4, so nothing is copied.
    target.copyFrom(source, {5, 0});
    std::string seen;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x)
            seen += target.pixel(x, y) == 0xffffffff ? '#' : '.';
        seen += '|';
    }
    EXPECT_EQ(seen, "....|....|##..|");
    EXPECT_EQ(target.copy({0, 2, 2, 1}), PixelBuffer(2, 1, 1.0, 0xffffffff));
    // The stride is in bytes: 4 pixels of 4 bytes each.
    EXPECT_EQ(target.stride(), 16);
}

TEST(PixelBuffer, coversLogicalPixelsAtAnyRatioRoundingHalvesUp)
{
    EXPECT_EQ(devicePixels(251, 1.0), 251);
    EXPECT_EQ(devicePixels(251, 2.0), 502);
    // 251 x 1.5 is 376.5, a half, and goes up to 377; 77 x 1.25 is 96.25 and goes down to 96.
    EXPECT_EQ(devicePixels(251, 1.5), 377);
    EXPECT_EQ(devicePixels(77, 1.25), 96);
}

TEST(DecimalText, writesAndReadsTheMoney)
{
    EXPECT_EQ(decimalText(100), "100");
    EXPECT_EQ(decimalText(-5), "-5");
    EXPECT_EQ(decimalText(0), "0");
    const struct
    {
        // Surrounding spaces and one sign are accepted. Anything else gives 0, as does a number
        // too large for an int, so the result alone cannot tell bad text from a real zero.
        const char* text;
        int value;
    } cases[] = {{"5", 5},    {"4995", 4995}, {"-20", -20}, {" 12 ", 12},          {"+7", 7}, {"", 0},
                 {"abc", 0},  {"12a", 0},     {"+-7", 0},   {"99999999999", 0}, {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(decimalValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(FramePlacement, TheFirstPositionHoldsWhereverTheWholeFrameShows)
{
    constexpr Point FirstPosition{197, 165};
    constexpr Size TableFrame{326, 291};
    struct Case { const char* screen; Rect available; Point corner; };
    // The frame needs 197 + 326 = 523 across and 165 + 291 = 456 down. With less room it slides
    // back just enough: at width 400 the left becomes 400 - 326 = 74. The area's own left and top
    // win last, so a frame that is too large keeps its top-left corner in view.
    const Case cases[] = {
        {"a common screen", {0, 0, 1920, 1080}, {197, 165}},
        {"just large enough", {0, 0, 523, 456}, {197, 165}},
        {"one pixel too narrow", {0, 0, 522, 456}, {196, 165}},
        {"one pixel too short", {0, 0, 523, 455}, {197, 164}},
        {"small", {0, 0, 400, 300}, {74, 9}},
        {"a panel along the top", {0, 200, 1024, 568}, {197, 200}},
        {"a panel along the left", {250, 0, 774, 768}, {250, 165}},
        {"a panel on each side of a small screen", {48, 24, 400, 300}, {122, 33}},
        {"a screen to the right of another", {1920, 0, 1280, 1024}, {1920, 165}},
        {"smaller than the frame: the top-left corner shows", {0, 0, 300, 200}, {0, 0}},
        {"large scale factor: 1280 x 800 at 3", {0, 0, 426, 266}, {100, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameCornerOnScreen(FirstPosition, TableFrame, c.available), c.corner) << c.screen;
}

TEST(FramePlacement, ABoxIsCentredWithItsFrameInTheAvailableArea)
{
    // Half the spare room goes before the box, rounded down: (1024 - 328) / 2 is 348 and (768 -
    // 93) / 2 is 337.
    EXPECT_EQ(centredFrameCorner({328, 93}, {0, 0, 1024, 768}), (Point{348, 337}));
    EXPECT_EQ(centredFrameCorner({328, 93}, {0, 32, 1024, 736}), (Point{348, 353})) << "below a panel";
    // The spare width is negative here, so the left stays at the area's edge while the height is
    // still centred.
    EXPECT_EQ(centredFrameCorner({500, 93}, {0, 0, 400, 300}), (Point{0, 103})) << "wider than the screen";
}

} // namespace
