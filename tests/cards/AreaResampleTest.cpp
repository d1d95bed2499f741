// Shrinking a picture for a screen scale between the baked ones: every new pixel is the average of
// the old area it covers.
#include "AreaResample.h"

#include <gtest/gtest.h>

namespace {

PlainPicture filled(int width, int height, std::uint32_t pixel)
{
    return {width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel)};
}

TEST(AreaResampleTest, aPlainColourStaysThatColourAtEverySize)
{
    const PlainPicture source = filled(97, 135, 0xffc81824);
    for (const double ratio : {1.1, 1.2, 1.3, 2.6, 3.5}) {
        // From the picture at 1.25 (97 × 135) to one at `ratio`, as the DLL's pictures are made;
        // the last new row and column may reach past the old picture's edge.
        const PlainPicture resampled = resampledByArea(source, ratio / 1.25, pictureWidthAt(ratio), pictureHeightAt(ratio));
        ASSERT_EQ(resampled.width, pictureWidthAt(ratio)) << ratio;
        ASSERT_EQ(resampled.height, pictureHeightAt(ratio)) << ratio;
        EXPECT_EQ(resampled.pixels, filled(resampled.width, resampled.height, 0xffc81824).pixels) << ratio;
    }
}

TEST(AreaResampleTest, eachNewPixelIsTheAverageOfTheAreaItCovers)
{
    // Columns of grey 0, 40, 80 and 120. Halved, each new pixel takes two whole columns. At three
    // quarters, each covers 4/3 of a column: the first all of column 0 and a third of column 1,
    // the second two thirds each of columns 1 and 2, the last a third of column 2 and all of 3.
    PlainPicture source{4, 2, {}};
    for (int row = 0; row < 2; ++row)
        for (std::uint32_t level : {0u, 40u, 80u, 120u})
            source.pixels.push_back(0xff000000u | level << 16 | level << 8 | level);
    const auto grey = [](std::uint32_t level) { return 0xff000000u | level << 16 | level << 8 | level; };

    EXPECT_EQ(resampledByArea(source, 0.5, 2, 1).pixels, (std::vector<std::uint32_t>{grey(20), grey(100)}));
    EXPECT_EQ(resampledByArea(source, 0.75, 3, 1).pixels,
              (std::vector<std::uint32_t>{grey(10), grey(60), grey(110)}));
    // Each colour on its own.
    const PlainPicture red{2, 1, {0xffff0000u, 0xff000000u}};
    EXPECT_EQ(resampledByArea(red, 0.5, 1, 1).pixels, std::vector<std::uint32_t>{0xff800000u});
}

TEST(AreaResampleTest, nothingComesOfNoPicture)
{
    EXPECT_TRUE(resampledByArea({}, 0.5, 10, 10).empty());
    EXPECT_TRUE(resampledByArea(filled(4, 4, 0xffffffff), 0, 10, 10).empty());
    EXPECT_TRUE(resampledByArea(filled(4, 4, 0xffffffff), 0.5, 0, 2).empty());
}

} // namespace
