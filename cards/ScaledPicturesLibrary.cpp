// The card library's exports where its pictures were rendered while the program was built: a
// screen of another scale gets the next larger picture, shrunk. Drawing copies a picture as the
// Linux library does.
#include "ScaledPicturesLibrary.h"

#include "AreaResample.h"
#include "CardFacesExports.h"
#include "CardNames.h"
#include "CardSurfaceDrawing.h"
#include "ScaledPictures.h"

#include <array>
#include <map>

#ifdef _WIN32
#define CARD_FACES_EXPORT extern "C"
#else
#define CARD_FACES_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

// No screen is denser than this; a larger ratio is a fault, and gets no picture.
constexpr double LargestRatio = 8.0;

// Every picture is made the first time it is wanted at a ratio, and kept: from then on drawing
// it is only a copy. The table draws from one thread only, so this needs no lock.
class Pictures
{
public:
    // The picture, or an empty one when it cannot be had.
    const PlainPicture& at(int picture, double ratio)
    {
        static const PlainPicture none;
        if (!(ratio <= LargestRatio))
            return none;
        PlainPicture& kept = byRatio_[ratio][std::size_t(picture - 1)];
        if (kept.empty())
            kept = made(picture, ratio);
        return kept;
    }

private:
    static PlainPicture made(int picture, double ratio)
    {
        const std::size_t scale = ScaledPictures::sourceScale(ratio);
        const double scaleRatio = ScaledPictures::Scales[scale];
        PlainPicture source = renderedPicture(scale, picture);
        if (source.width != pictureWidthAt(scaleRatio) || source.height != pictureHeightAt(scaleRatio))
            return {};
        if (scaleRatio == ratio)
            return source;
        return resampledByArea(source, ratio / scaleRatio, pictureWidthAt(ratio), pictureHeightAt(ratio));
    }

    std::map<double, std::array<PlainPicture, ScaledPictures::Count>> byRatio_;
};

Pictures& pictures()
{
    static Pictures kept;
    return kept;
}

void drawPictureNumber(CardSurface* window, int picture, int x, int y)
{
    drawPicture(window, x, y, [picture](double ratio) { return pictures().at(picture, ratio).rows(); });
}

} // namespace

// Ready when the pictures can be read: the place-holder is made for the window's scale, as the
// table's first frame shows it; every other picture waits until it is first drawn.
CARD_FACES_EXPORT bool InitializeDeck(CardSurface* window)
{
    return window && !pictures().at(ScaledPictures::Symbol, drawingRatio(*window)).empty();
}

CARD_FACES_EXPORT void DrawCard(CardSurface* window, int card, int x, int y)
{
    if (isCardNumber(card))
        drawPictureNumber(window, card, x, y);
}

// The game always asks for design 3; there is one back and one place-holder, whatever is asked.
CARD_FACES_EXPORT void DrawBack(CardSurface* window, int /*design*/, int x, int y)
{
    drawPictureNumber(window, ScaledPictures::Back, x, y);
}

CARD_FACES_EXPORT void DrawSymbol(CardSurface* window, int /*design*/, int x, int y)
{
    drawPictureNumber(window, ScaledPictures::Symbol, x, y);
}

CARD_FACES_EXPORT int GetCardValue(int card)
{
    return cardRank(card);
}

CARD_FACES_EXPORT const char* CardName(int card)
{
    return cardName(card);
}
