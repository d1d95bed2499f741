// CardFaces.dll shows a screen between the scales it carries with the next larger picture, shrunk:
// that comes close to what the library itself draws at the screen's own scale.
#include "AreaResample.h"
#include "CardFaces.h"
#include "ScaledPictures.h"
#include "TestCardWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QPoint Place(20, 30);

// The whole picture drawn at Place, with its last row and column that lie partly outside the card.
PlainPicture drawnAt(const CardFaces& cards, int card, double ratio)
{
    TestCardWindow window(ratio);
    cards.DrawCard(&window, card, Place.x(), Place.y());
    const QImage image = window.cardSurface().copy(int(std::lround(Place.x() * ratio)), int(std::lround(Place.y() * ratio)),
                                                   pictureWidthAt(ratio), pictureHeightAt(ratio));
    PlainPicture picture{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            picture.pixels.push_back(image.pixel(x, y));
    return picture;
}

// A picture at another size made by taking, for each new pixel, the old pixel under its centre.
PlainPicture nearestPixels(const PlainPicture& source, double factor, int width, int height)
{
    PlainPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(source.pixels[std::size_t(std::min(source.height - 1, int((y + 0.5) / factor)) * source.width
                                                               + std::min(source.width - 1, int((x + 0.5) / factor)))]);
    return picture;
}

PlainPicture movedRightByAPixel(const PlainPicture& source)
{
    PlainPicture picture = source;
    for (int y = 0; y < source.height; ++y)
        for (int x = 1; x < source.width; ++x)
            picture.pixels[std::size_t(y * source.width + x)] = source.pixels[std::size_t(y * source.width + x - 1)];
    return picture;
}

// How far apart two pictures of one size are: the mean difference of a colour channel, 0..255.
double meanDifference(const PlainPicture& a, const PlainPicture& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            sum += std::abs(int((a.pixels[i] >> shift) & 0xff) - int((b.pixels[i] >> shift) & 0xff));
    return sum / (3.0 * double(a.pixels.size()));
}

TEST(ScaledPicturesTest, aShrunkPictureLooksLikeTheLibrarysOwnAtThatScale)
{
    TestCardWindow window;
    CardFaces cards;
    ASSERT_TRUE(cards.InitializeDeck(&window));
    for (const double ratio : {1.1, 1.6, 2.4, 2.9, 3.5}) {
        const double from = ScaledPictures::Scales[ScaledPictures::sourceScale(ratio)];
        // An ace, a number card and a court card, whose fine lines suffer most.
        for (const int card : {1, 33, 51}) {
            SCOPED_TRACE(std::to_string(ratio) + ", card " + std::to_string(card));
            const PlainPicture own = drawnAt(cards, card, ratio);
            const PlainPicture source = drawnAt(cards, card, from);
            const double shrunk = meanDifference(resampledByArea(source, ratio / from, own.width, own.height), own);
            // Closer than taking the nearest pixel, and well in place: nothing like a picture a
            // pixel off.
            EXPECT_LT(shrunk, 0.85 * meanDifference(nearestPixels(source, ratio / from, own.width, own.height), own));
            EXPECT_LT(shrunk, 0.5 * meanDifference(movedRightByAPixel(own), own));
        }
    }
}

} // namespace
