/*
 * Checks the About picture pixel by pixel, without a window. The marks are first located by the
 * bounds of their red pixels, and their places are collected in a region that the final pass uses
 * to decide where red is allowed.
 */
#include "AboutPicture.h"
#include "QtPixels.h"

#include <QRect>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Alpha is compared too, so only fully opaque pixels in exactly these colours match.
constexpr QRgb White = 0xffffffff;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Black = 0xff000000;

QRect redBounds(const QImage& image, const QRect& within)
{
    // An empty rectangle adds nothing to a union, so the first red pixel sets the bounds; with no
    // red at all they stay empty and match no place.
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) == Red)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(AboutPicture, isTheAceOfHeartsInItsThreeColours)
{
    const QImage picture = toQImage(aboutPicture());
    ASSERT_EQ(picture.size(), QSize(72, 97));

    // Each mark fills exactly its place; the search areas reach to the gaps between the marks.
    const struct
    {
        const char* mark;
        QRect search;
        // Both corner points belong to the rectangle: (3, 4) to (13, 15) is 11 wide and 12 high. A
        // half turn takes x to 70 - x and y to 95 - y, which gives (57, 80) to (67, 91).
        QRect place;
    } marks[] = {
        {"letter A", QRect(QPoint(1, 1), QPoint(20, 17)), QRect(QPoint(3, 4), QPoint(13, 15))},
        {"small heart", QRect(QPoint(1, 17), QPoint(20, 35)), QRect(QPoint(3, 19), QPoint(11, 27))},
        {"large heart", QRect(QPoint(20, 36), QPoint(50, 60)), QRect(QPoint(29, 41), QPoint(43, 55))},
        {"turned small heart", QRect(QPoint(51, 61), QPoint(70, 78)), QRect(QPoint(59, 68), QPoint(67, 76))},
        {"turned letter A", QRect(QPoint(51, 78), QPoint(70, 95)), QRect(QPoint(57, 80), QPoint(67, 91))},
    };
    QRegion marked;
    for (const auto& m : marks) {
        EXPECT_EQ(redBounds(picture, m.search), m.place) << m.mark;
        marked += m.place;
    }

    // The lower corner mark is the upper one turned half a circle.
    for (int y = 4; y <= 27; ++y)
        for (int x = 3; x <= 13; ++x)
            EXPECT_EQ(picture.pixel(x, y) == Red, picture.pixel(70 - x, 95 - y) == Red) << x << "," << y;

    // A one-pixel black outline with white corners; red only in the marks' places; nothing else.
    for (int y = 0; y < 97; ++y) {
        for (int x = 0; x < 72; ++x) {
            const bool corner = (x == 0 || x == 71) && (y == 0 || y == 96);
            const bool edge = x == 0 || x == 71 || y == 0 || y == 96;
            const QRgb pixel = picture.pixel(x, y);
            // Corners count as edge too, so (0, 0) must be white and (1, 0) black. Within a mark's
            // place white is also allowed, since the place is a bounding box and not the shape.
            if (edge)
                EXPECT_EQ(pixel, corner ? White : Black) << x << "," << y;
            else if (!marked.contains(QPoint(x, y)))
                EXPECT_EQ(pixel, White) << x << "," << y;
            else
                EXPECT_TRUE(pixel == White || pixel == Red) << x << "," << y;
        }
    }
}
