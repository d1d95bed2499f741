// The operations CardFaces.dll exports to the program on Windows. Its pictures are the very pixels
// the card library draws on Linux, rendered while the program is built at each scale Windows
// offers and carried here as PNG resources (ScaledPictures.h); a screen of another scale gets the
// next larger picture, shrunk. Drawing copies a picture as the Linux library does.
#include "AreaResample.h"
#include "CardFacesExports.h"
#include "CardNames.h"
#include "CardSurfaceDrawing.h"
#include "ScaledPictures.h"
#include "WicPng.h"

#include <windows.h>

#include <array>
#include <map>

// This DLL's own module, as the linker names it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// No screen is denser than this; a larger ratio is a fault, and gets no picture.
constexpr double LargestRatio = 8.0;

// A picture's PNG file among this DLL's resources; empty when it is missing.
PlainPicture decodedResource(int id)
{
    const auto self = reinterpret_cast<HMODULE>(&__ImageBase);
    HRSRC found = ::FindResourceW(self, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? ::LoadResource(self, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    return bytes ? decodePng(bytes, ::SizeofResource(self, found)) : PlainPicture();
}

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
        PlainPicture source = decodedResource(ScaledPictures::resourceId(scale, picture));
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
extern "C" bool InitializeDeck(CardSurface* window)
{
    return window && !pictures().at(ScaledPictures::Symbol, drawingRatio(*window)).empty();
}

extern "C" void DrawCard(CardSurface* window, int card, int x, int y)
{
    if (isCardNumber(card))
        drawPictureNumber(window, card, x, y);
}

// The game always asks for design 3; there is one back and one place-holder, whatever is asked.
extern "C" void DrawBack(CardSurface* window, int /*design*/, int x, int y)
{
    drawPictureNumber(window, ScaledPictures::Back, x, y);
}

extern "C" void DrawSymbol(CardSurface* window, int /*design*/, int x, int y)
{
    drawPictureNumber(window, ScaledPictures::Symbol, x, y);
}

extern "C" int GetCardValue(int card)
{
    return cardRank(card);
}

extern "C" const char* CardName(int card)
{
    return cardName(card);
}
