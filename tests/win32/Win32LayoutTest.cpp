// The table's layout on screens of other densities, its menu as Windows takes it, and where the
// About box goes over it.
#include "About.h"
#include "PixelBuffer.h"
#include "TableLayout.h"
#include "Win32Layout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Win32Layout::deviceRect;

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Win32LayoutTest : public testing::TestWithParam<int>
{
};

// Stand covers the ante and its stepper exactly, and the ante meets the stepper, at any scale.
TEST_P(Win32LayoutTest, ControlsThatMeetAt96DpiStillMeet)
{
    const int dpi = GetParam();
    const RECT stand = deviceRect(TableLayout::cmdStand.bounds, dpi);
    const RECT ante = deviceRect(TableLayout::labAnte.bounds, dpi);
    const RECT stepper = deviceRect(TableLayout::UpDown.bounds, dpi);
    EXPECT_EQ(ante.right, stepper.left);
    EXPECT_TRUE(stand == (RECT{ante.left, ante.top, stepper.right, stepper.bottom}));
    EXPECT_TRUE(deviceRect(TableLayout::cmdDouble.bounds, dpi) == deviceRect(TableLayout::cmdAnteUp.bounds, dpi));
}

// The surface the table draws on covers the client area pixel for pixel, no more and no less.
TEST_P(Win32LayoutTest, TheSurfaceIsTheSizeOfTheClientArea)
{
    const int dpi = GetParam();
    const double ratio = double(dpi) / Win32Layout::BaseDpi;
    const RECT client = deviceRect({0, 0, TableLayout::Form.clientSize.width, TableLayout::Form.clientSize.height}, dpi);
    EXPECT_EQ(devicePixels(TableLayout::Form.clientSize.width, ratio), client.right);
    EXPECT_EQ(devicePixels(TableLayout::Form.clientSize.height, ratio), client.bottom);
}

// A device rectangle read back covers at least the logical one it came from.
TEST_P(Win32LayoutTest, LogicalRectsSurviveTheWayThereAndBack)
{
    const int dpi = GetParam();
    for (const Rect& rect : {TableLayout::labMessage.bounds, TableLayout::Label2.bounds, TableLayout::UpDown.bounds}) {
        const Rect back = Win32Layout::logicalRect(deviceRect(rect, dpi), dpi);
        EXPECT_LE(back.left, rect.left);
        EXPECT_LE(back.top, rect.top);
        EXPECT_GE(back.right(), rect.right());
        EXPECT_GE(back.bottom(), rect.bottom());
        EXPECT_LE(back.right() - rect.right(), 1);
    }
}

// What the system asks to have painted, read back as the logical pixels wholly inside it, never
// reaches beyond the control or the card that asked for it.
TEST_P(Win32LayoutTest, PaintRequestsReadBackStayWithinWhatAskedForThem)
{
    const int dpi = GetParam();
    for (const Rect& rect : {TableLayout::labMessage.bounds, TableLayout::labAnte.bounds, TableLayout::labAccount.bounds,
                             TableLayout::Label2.bounds, TableLayout::cmdStand.bounds, TableLayout::UpDown.bounds,
                             Rect{125, 24, 77, 108}}) {
        const Rect within = Win32Layout::logicalRectWithin(deviceRect(rect, dpi), dpi);
        EXPECT_GE(within.left, rect.left);
        EXPECT_GE(within.top, rect.top);
        EXPECT_LE(within.right(), rect.right());
        EXPECT_LE(within.bottom(), rect.bottom());
        // An edge that falls inside a logical pixel leaves that pixel out.
        EXPECT_GE(within.width, rect.width - 2);
        EXPECT_GE(within.height, rect.height - 2);
    }
    // One device pixel of a denser screen holds no whole logical one.
    if (dpi > Win32Layout::BaseDpi) {
        EXPECT_TRUE(Win32Layout::logicalRectWithin({10, 10, 11, 11}, dpi).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, Win32LayoutTest, testing::Values(96, 120, 144, 168, 192, 288));

// Two screens side by side: at 96 dpi on the left, at 144 dpi on the right, where the table has
// been moved; the About box still stands where it was made, on the left. Both frames are measured
// in the device pixels of the table's screen, where the box goes: it stands centred on the table
// there, in the size it will take. (Wine shows a single screen: this is the arithmetic alone.)
TEST(Win32LayoutPlacementTest, TheAboutBoxIsCentredOnTheTablesScreen)
{
    const RECT leftScreen{0, 0, 1920, 1080};
    const RECT rightScreen{1920, 0, 1920 + 2880, 1620};
    const RECT table{2220, 200, 2220 + 498, 200 + 423};
    const RECT about{204, 142, 204 + 307, 142 + 184};

    const Rect tableFrame = Win32Layout::frameAtDpi(table, 144, 144);
    const Rect aboutFrame = Win32Layout::frameAtDpi(about, 96, 144);
    EXPECT_EQ(aboutFrame.size(), (Size{461, 276}));
    const Point corner = aboutBoxPosition(tableFrame, aboutFrame.size());
    const RECT placed{corner.x, corner.y, corner.x + aboutFrame.width, corner.y + aboutFrame.height};
    EXPECT_LE(std::abs((placed.left - table.left) - (table.right - placed.right)), 1);
    EXPECT_LE(std::abs((placed.top - table.top) - (table.bottom - placed.bottom)), 1);
    RECT within{};
    EXPECT_TRUE(IntersectRect(&within, &placed, &rightScreen) && EqualRect(&within, &placed));
    EXPECT_FALSE(IntersectRect(&within, &placed, &leftScreen));
}

TEST(Win32LayoutFontTest, FontsAreCharacterHeightsScaled)
{
    EXPECT_EQ(Win32Layout::fontHeight(TableLayout::Large, 96), -19);
    EXPECT_EQ(Win32Layout::fontHeight(TableLayout::Large, 144), -29);
    EXPECT_EQ(Win32Layout::fontHeight(TableLayout::Small, 192), -26);
}

} // namespace
