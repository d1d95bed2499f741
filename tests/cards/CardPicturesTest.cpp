// The library's pictures, through the real loaded library, at the pixel ratios of ordinary and
// high-density screens.
#include "CardFaces.h"
#include "ReferencePictures.h"
#include "TestCardWindow.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Picture
{
    QString what;
    std::function<void(const CardFaces&, CardSurface*, int x, int y)> draw;
};

// Order matters to the callers: card n stands at index n - 1, with the back at 52 and the symbol
// at 53. The colour test looks cards up by that index, and the reference test works out the card
// number from it, so further pictures belong at the end.
std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures;
    // The lambda copies card, since the loop variable is gone by the time the picture is drawn.
    for (int card = 1; card <= 52; ++card)
        pictures.push_back({QStringLiteral("card %1").arg(card),
                            [card](const CardFaces& cards, CardSurface* window, int x, int y) {
                                cards.DrawCard(window, card, x, y);
                            }});
    pictures.push_back({QStringLiteral("back"), [](const CardFaces& cards, CardSurface* window, int x, int y) {
                            cards.DrawBack(window, 3, x, y);
                        }});
    pictures.push_back({QStringLiteral("symbol"), [](const CardFaces& cards, CardSurface* window, int x, int y) {
                            cards.DrawSymbol(window, 3, x, y);
                        }});
    return pictures;
}

// Stops at the first match. An image without pixels gives false, so a check that no such pixel
// exists says something only together with a check of the size.
bool hasPixel(const QImage& image, const std::function<bool(QColor)>& wanted)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixelColor(x, y)))
                return true;
    return false;
}

bool isUntouched(QColor colour)
{
    return colour == TestCardWindow::Untouched;
}

// Wants a solid red: white fails on green and blue, a pale edge such as 255, 128, 128 fails too,
// and so does the Untouched colour with its blue of 255.
bool isRed(QColor colour)
{
    return colour.red() > 150 && colour.green() < 90 && colour.blue() < 90;
}

// In logical pixels, so at ratio 2 the place starts at device pixel 40, 60. It has to lie within
// the 200 by 200 surface with a margin, or drawing outside it could not be seen.
const QRect Place(20, 30, CardWidth, CardHeight);

class CardPicturesTest : public ::testing::TestWithParam<qreal>
{
protected:
    void SetUp() override
    {
        // This window is gone when SetUp returns and has ratio 1 even in the ratio 2 run, so the
        // pictures must take their scale from the surface they are drawn on. A failed assertion
        // here skips the test body.
        TestCardWindow window;
        ASSERT_TRUE(cards.InitializeDeck(&window));
    }

    // The pixels a picture leaves in its place on a fresh surface at the test's ratio, after
    // checking that it reported its place and touched nothing outside it.
    QImage drawAlone(const Picture& picture)
    {
        TestCardWindow window(GetParam());
        picture.draw(cards, &window, Place.x(), Place.y());
        // Exactly one report in logical coordinates: none, a second one or a place given in pieces
        // all fail.
        EXPECT_EQ(window.changes, QList<QRect>{Place}) << picture.what.toStdString();

        // A copy, so that painting over the place leaves the window's own pixels for the return
        // value. It keeps the device pixel ratio, so the logical Place covers the right pixels at
        // ratio 2 as well.
        QImage outside = window.cardSurface().copy();
        QPainter painter(&outside);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(Place, TestCardWindow::Untouched);
        // The painter has to finish before the image it paints on is read.
        painter.end();
        EXPECT_FALSE(hasPixel(outside, [](QColor c) { return !isUntouched(c); }))
            << picture.what.toStdString() << " drew outside its place";
        return window.pixelsOf(Place);
    }

    CardFaces cards;
};

TEST_P(CardPicturesTest, everyPictureFillsItsPlaceAndDiffersFromEveryOther)
{
    const std::vector<Picture> pictures = allPictures();
    std::vector<QImage> drawn;
    for (const Picture& picture : pictures) {
        const QImage pixels = drawAlone(picture);
        EXPECT_EQ(pixels.size(), Place.size() * GetParam()) << picture.what.toStdString();
        EXPECT_FALSE(hasPixel(pixels, isUntouched)) << picture.what.toStdString() << " left a gap";
        EXPECT_EQ(pixels.pixelColor(0, 0), QColor(Qt::black))
            << picture.what.toStdString() << ": the table's black outside the rounded corner";
        drawn.push_back(pixels);
    }
    // Starting j after i compares a pair once and no picture with itself: 54 pictures make 1431
    // pairs. Both lists share their indices, so the names in the message fit the images.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn[i], drawn[j]) << pictures[i].what.toStdString() << " looks like "
                                          << pictures[j].what.toStdString();
}

TEST_P(CardPicturesTest, heartsAndDiamondsAreRedClubsAndSpadesAreNot)
{
    const std::vector<Picture> pictures = allPictures();
    for (int card = 1; card <= 52; ++card) {
        // Thirteen cards to a suit, ace first: card 33 gives 32 % 13 + 1 = 7, card 14 gives 1
        // again.
        const int rank = (card - 1) % 13 + 1;
        if (rank > 10)
            continue; // court figures wear colours of their own
        const bool redSuit = card >= 14 && card <= 39;
        EXPECT_EQ(hasPixel(drawAlone(pictures[card - 1]), isRed), redSuit) << "card " << card;
    }
}

// The back drawn in between means the second drawing must cover what lay there completely; a pixel
// left over or blended with the back would show as a difference.
TEST_P(CardPicturesTest, drawingAgainGivesTheSamePixels)
{
    TestCardWindow window(GetParam());
    cards.DrawCard(&window, 33, Place.x(), Place.y());
    const QImage first = window.pixelsOf(Place);
    cards.DrawBack(&window, 3, Place.x(), Place.y());
    cards.DrawCard(&window, 33, Place.x(), Place.y());
    EXPECT_EQ(window.pixelsOf(Place), first);
}

TEST_P(CardPicturesTest, everyPictureLooksAsItsReference)
{
    // Compared exactly, as the library draws the same pixels every time (see above).
    const ReferencePictures references(QStringLiteral(CARD_REFERENCES_DIR));
    const std::vector<Picture> pictures = allPictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int card = static_cast<int>(i) + 1;
        // Only indices up to 51 go through CardName, whose spaces become hyphens for the
        // reference's name; the back and the symbol use their own labels.
        const QString name = card <= 52 ? QString::fromStdString(cards.CardName(card)).replace(QLatin1Char(' '), QLatin1Char('-')) : pictures[i].what;
        EXPECT_TRUE(references.matches(QStringLiteral("%1-ratio%2").arg(name).arg(GetParam()), drawAlone(pictures[i])));
    }
}

// Test names must differ, and int() drops the fraction: a ratio of 1.5 would be named ratio1 like
// 1.0.
INSTANTIATE_TEST_SUITE_P(PixelRatios, CardPicturesTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "ratio" + std::to_string(int(info.param)); });

TEST(CardPictureSharpnessTest, highDensityPicturesAreDrawnAtFullResolution)
{
    CardFaces cards;
    TestCardWindow ordinary(1.0);
    TestCardWindow dense(2.0);
    ASSERT_TRUE(cards.InitializeDeck(&ordinary));
    cards.DrawCard(&ordinary, 33, Place.x(), Place.y());
    cards.DrawCard(&dense, 33, Place.x(), Place.y());
    // scaled() without a mode repeats pixels instead of smoothing, so this is what the ratio 1
    // card looks like merely blown up to the dense picture's size.
    const QImage enlarged = ordinary.pixelsOf(Place).scaled(Place.size() * 2);
    EXPECT_NE(dense.pixelsOf(Place), enlarged);
}

} // namespace
