// CardFaces.dll under Wine, through the program's own loader: its pictures are the Linux card
// library's pixels, at ratios 1 and 2 the reference pictures and at every baked scale the native
// build's, of the right size at any other scale; its values and names come from the same tables.
#include "CardFaces.h"
#include "CardNames.h"
#include "ScaledPictures.h"
#include "TestSurface.h"
#include "WicPng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>

namespace {

void draw(const CardFaces& cards, CardSurface* window, int picture, int x, int y)
{
    if (picture == ScaledPictures::Back)
        cards.DrawBack(window, 3, x, y);
    else if (picture == ScaledPictures::Symbol)
        cards.DrawSymbol(window, 3, x, y);
    else
        cards.DrawCard(window, picture, x, y);
}

PlainPicture pngFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return decodePng(bytes.data(), bytes.size());
}

// Where the tests draw, in logical pixels.
constexpr int PlaceX = 20;
constexpr int PlaceY = 30;
const TestSurface::Rect Place{PlaceX, PlaceY, CardWidth, CardHeight};

// Where a picture drawn at Place lies on a surface of that ratio, in device pixels.
TestSurface::Rect devicePlace(double ratio)
{
    return {int(std::lround(PlaceX * ratio)), int(std::lround(PlaceY * ratio)), pictureWidthAt(ratio), pictureHeightAt(ratio)};
}

class CardFacesDllTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSurface window;
        ASSERT_TRUE(cards.InitializeDeck(&window));
    }

    // The pixels a picture leaves on a fresh surface of that ratio, after checking that it reported
    // its place and touched nothing but the whole of it.
    PlainPicture drawnAlone(int picture, double ratio)
    {
        TestSurface window(ratio);
        draw(cards, &window, picture, PlaceX, PlaceY);
        EXPECT_EQ(window.changes, std::vector<TestSurface::Rect>{Place});
        EXPECT_EQ(window.touched(), devicePlace(ratio));
        return window.pixelsOf(devicePlace(ratio));
    }

    CardFaces cards;
};

TEST_F(CardFacesDllTest, picturesAtRatios1And2AreTheReferences)
{
    for (const int ratio : {1, 2})
        for (int picture = 1; picture <= ScaledPictures::Count; ++picture) {
            const std::string name = ScaledPictures::pictureName(picture) + "-ratio" + std::to_string(ratio);
            SCOPED_TRACE(name);
            const PlainPicture reference = pngFile(CARD_REFERENCES_DIR "/" + name + ".png");
            ASSERT_FALSE(reference.empty());
            const PlainPicture drawn = drawnAlone(picture, ratio);
            // Compared whole: the pixels alone would say little on failure.
            EXPECT_TRUE(drawn.pixels == reference.pixels) << "the picture differs from its reference";
        }
}

// Every scale's pictures are made and numbered alike: a few of each show that the scale and the
// resource are the right ones (decoding under Wine is slow).
TEST_F(CardFacesDllTest, everyBakedScaleGivesTheNativeBuildsPicturesUnchanged)
{
    for (std::size_t scale = 0; scale < ScaledPictures::Scales.size(); ++scale)
        for (const int picture : {1, 25, 39, 52, ScaledPictures::Back, ScaledPictures::Symbol}) {
            const std::string file = ScaledPictures::fileName(scale, picture);
            SCOPED_TRACE(file);
            const PlainPicture rendered = pngFile(SCALED_PICTURES_DIR "/" + file);
            ASSERT_FALSE(rendered.empty());
            EXPECT_TRUE(drawnAlone(picture, ScaledPictures::Scales[scale]).pixels == rendered.pixels);
        }
}

// Decoded in the test with the DLL's own decoder, the pictures would still agree with their
// references if that decoder swapped red and blue: the ink's own red is checked as well.
TEST_F(CardFacesDllTest, theHeartsAreInkedInTheLibrarysRed)
{
    const PlainPicture aceOfHearts = drawnAlone(27, 1.0);
    EXPECT_EQ(aceOfHearts.pixels.front(), 0xff000000u) << "the table's black outside the rounded corner";
    EXPECT_NE(std::find(aceOfHearts.pixels.begin(), aceOfHearts.pixels.end(), 0xffc81824u), aceOfHearts.pixels.end());
}

TEST_F(CardFacesDllTest, otherScalesGetAPictureOfTheirOwnSizeShrunkFromTheNextLarger)
{
    for (const double ratio : {1.1, 1.6, 2.4, 2.75, 3.5}) {
        SCOPED_TRACE(ratio);
        for (const int picture : {1, 33, ScaledPictures::Back, ScaledPictures::Symbol}) {
            const PlainPicture drawn = drawnAlone(picture, ratio);
            EXPECT_EQ(std::count(drawn.pixels.begin(), drawn.pixels.end(), TestSurface::Untouched), 0);
        }
        // Drawn again, the same pixels.
        EXPECT_TRUE(drawnAlone(33, ratio).pixels == drawnAlone(33, ratio).pixels);
    }
}

TEST_F(CardFacesDllTest, valuesAndNamesComeFromTheCardTables)
{
    for (int card = 1; card <= CardCount; ++card) {
        EXPECT_EQ(cards.GetCardValue(card), cardRank(card)) << card;
        EXPECT_EQ(cards.CardName(card), cardName(card)) << card;
    }
    EXPECT_EQ(cards.GetCardValue(1), 1);
    EXPECT_EQ(cards.GetCardValue(52), 13);
    EXPECT_EQ(cards.CardName(33), "seven of hearts");
    for (const int card : {INT_MIN, -1, 0, 53, INT_MAX}) {
        EXPECT_EQ(cards.GetCardValue(card), 0) << card;
        EXPECT_EQ(cards.CardName(card), "") << card;
    }
}

TEST_F(CardFacesDllTest, badInputDrawsNothing)
{
    TestSurface window;
    for (const int card : {INT_MIN, 0, 53})
        cards.DrawCard(&window, card, PlaceX, PlaceY);
    cards.DrawBack(nullptr, 3, PlaceX, PlaceY);
    TestSurface tooDense(1.0);
    tooDense.ratio = 1e9;
    cards.DrawBack(&tooDense, 3, PlaceX, PlaceY);
    EXPECT_EQ(window.touched(), (TestSurface::Rect{0, 0, 0, 0}));
    EXPECT_EQ(tooDense.touched(), (TestSurface::Rect{0, 0, 0, 0}));
    EXPECT_TRUE(window.changes.empty());
    EXPECT_TRUE(tooDense.changes.empty());
}

} // namespace
