/*
 * Checks the generated star picture by counting what is in it. findStars turns the image into
 * groups of touching white pixels, and the tests compare the number, shape and spread of those
 * groups with fixed figures. The picture at ratio 1.0 is the reference, and the larger ones must
 * show the same stars as solid blocks. Since only pure opaque white counts, a star blurred by
 * scaling would drop out of the count.
 */
#include "QtPixels.h"
#include "Starfield.h"

#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct Star
{
    std::vector<QPoint> pixels;
    QRect bounds;
};

// White pixels grouped into stars by touching, sides or corners.
std::vector<Star> findStars(const QImage& image)
{
    std::vector<std::vector<bool>> seen(image.height(), std::vector<bool>(image.width()));
    // The range is tested before the pixel is read, so the search may ask about neighbours outside
    // the image.
    const auto white = [&image](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y) == 0xffffffff;
    };
    std::vector<Star> stars;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!white(x, y) || seen[y][x])
                continue;
            Star star;
            std::vector<QPoint> open{{x, y}};
            // A pixel is marked when it is put on the stack, not when it is taken off, so it
            // cannot be queued twice by two neighbours.
            seen[y][x] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                star.pixels.push_back(p);
                // The bounds start as a null rectangle, and uniting that with the first pixel
                // gives just the pixel.
                star.bounds |= QRect(p, QSize(1, 1));
                // The middle step, 0 and 0, is the pixel itself, which is already marked and so
                // passes over.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (white(p.x() + dx, p.y() + dy) && !seen[p.y() + dy][p.x() + dx]) {
                            seen[p.y() + dy][p.x() + dx] = true;
                            open.push_back({p.x() + dx, p.y() + dy});
                        }
            }
            stars.push_back(star);
        }
    }
    return stars;
}

} // namespace

TEST(Starfield, holdsItsStarsOfOneTwoAndThreePixels)
{
    const QImage sky = toQImage(starfieldImage(1.0));
    ASSERT_EQ(sky.size(), QSize(431, 355));
    const std::vector<Star> stars = findStars(sky);

    std::map<int, int> bySize;
    int pixels = 0;
    for (const Star& star : stars) {
        ++bySize[int(star.pixels.size())];
        pixels += int(star.pixels.size());
        // Two pixels side by side; three in a line or an L, never a diagonal.
        const QSize box = star.bounds.size();
        // Side by side gives a box of 2 by 1 or 1 by 2, sum 3; a diagonal pair would give 2 by 2,
        // sum 4.
        if (star.pixels.size() == 2) {
            EXPECT_EQ(box.width() + box.height(), 3);
        } else if (star.pixels.size() == 3) {
            EXPECT_TRUE(box == QSize(3, 1) || box == QSize(1, 3) || box == QSize(2, 2));
        }
    }
    // The figures agree with each other: 595 + 44 + 27 = 666 stars, and 595 + 2 * 44 + 3 * 27 =
    // 764 pixels.
    EXPECT_EQ(stars.size(), 666u);
    EXPECT_EQ(pixels, 764);
    EXPECT_EQ(bySize, (std::map<int, int>{{1, 595}, {2, 44}, {3, 27}}));

    // The part of the table that shows: 424 white pixels, all in whole stars.
    const QRect shown(0, 0, 324, 251);
    int shownPixels = 0;
    int shownStars = 0;
    for (const Star& star : stars) {
        if (shown.contains(star.bounds)) {
            ++shownStars;
            shownPixels += int(star.pixels.size());
        } else {
            // A star cut by the edge of the shown part is neither contained nor clear of it, and
            // fails here.
            EXPECT_FALSE(shown.intersects(star.bounds));
        }
    }
    EXPECT_EQ(shownStars, 366);
    EXPECT_EQ(shownPixels, 424);
}

TEST(Starfield, spreadsItsStarsEvenly)
{
    const std::vector<Star> stars = findStars(toQImage(starfieldImage(1.0)));
    // About a dozen stars fall into each cell; none is left empty or crowded.
    for (int top = 0; top + 50 <= 355; top += 50) {
        // Only whole cells are tested. The last column starts at 324, as 378 + 54 = 432 would pass
        // the width of 431.
        for (int left = 0; left + 54 <= 431; left += 54) {
            const QRect cell(left, top, 54, 50);
            // A star counts where its top left corner lies, so one that crosses a border is not
            // counted twice.
            int inside = 0;
            for (const Star& star : stars)
                inside += cell.contains(star.bounds.topLeft());
            EXPECT_GE(inside, 6) << left << "," << top;
            EXPECT_LE(inside, 20) << left << "," << top;
        }
    }
}

TEST(Starfield, isTheSamePictureInCrispBlocksAtAnyRatio)
{
    const QImage one = toQImage(starfieldImage(1.0));
    EXPECT_EQ(toQImage(starfieldImage(1.0)), one);

    const QImage two = toQImage(starfieldImage(2.0));
    ASSERT_EQ(two.size(), QSize(862, 710));
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    // Each pixel becomes a block of 2 by 2: (6, 4), (7, 4), (6, 5) and (7, 5) all come from (3,
    // 2).
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            ASSERT_EQ(two.pixel(x, y), one.pixel(x / 2, y / 2)) << x << "," << y;

    const QImage oneAndAHalf = toQImage(starfieldImage(1.5));
    // 646.5 by 532.5, with both halves rounded up. Blocks cannot all be equal at this ratio, so
    // the stars are counted instead of compared by pixel.
    EXPECT_EQ(oneAndAHalf.size(), QSize(647, 533));
    EXPECT_EQ(findStars(oneAndAHalf).size(), 666u);
}
