/*
 * Checks where a window's frame goes on a screen, with positions, sizes and areas given as Qt's
 * own types: a preferred corner that gives way only as far as the available area demands, and a
 * box centred in that area.
 */
#include "FramePlacement.h"

#include <QRect>

#include <gtest/gtest.h>

// GoogleTest finds this by the argument's namespace, so it must stand in the global one beside
// QPoint; inside the unnamed namespace below it would not be used.
inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {
constexpr QPoint FirstPosition{197, 165};
constexpr QSize TableFrame{326, 291};

TEST(FramePlacement, TheFirstPositionHoldsWhereverTheWholeFrameShows)
{
    struct Case { const char* screen; QRect available; QPoint corner; };
    // The second case fits to the pixel, 197 + 326 = 523, so an edge counted one short would shift
    // it.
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
    EXPECT_EQ(centredFrameCorner({328, 93}, {0, 0, 1024, 768}), QPoint(348, 337));
    // The area's top is added after halving: 32 + (736 - 93) / 2 = 353.
    EXPECT_EQ(centredFrameCorner({328, 93}, {0, 32, 1024, 736}), QPoint(348, 353)) << "below a panel";
    EXPECT_EQ(centredFrameCorner({500, 93}, {0, 0, 400, 300}), QPoint(0, 103)) << "wider than the screen";
}
} // namespace
