// The operations libCardFaces.so exports to the program.
#include "CardFacesExports.h"
#include "CardNames.h"
#include "CardPictureCache.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>

#define CARDFACES_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The table draws from one thread only, so the cache needs no lock.
CardPictureCache& pictures()
{
    static CardPictureCache cache;
    return cache;
}

// Copies a picture's rows onto the surface with its top-left at the device pixel nearest to the
// logical (x, y), leaving out whatever falls outside the surface.
void copyPicture(const QImage& picture, const CardSurface& surface, int x, int y, double ratio)
{
    const int left = static_cast<int>(std::lround(x * ratio));
    const int top = static_cast<int>(std::lround(y * ratio));
    const int from = std::max(0, left);
    const int to = std::min(surface.width, left + picture.width());
    if (from >= to)
        return;
    for (int row = std::max(0, top); row < std::min(surface.height, top + picture.height()); ++row) {
        auto* line = reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(surface.bits) + std::ptrdiff_t(row) * surface.stride);
        const auto* source = reinterpret_cast<const uint32_t*>(picture.constScanLine(row - top));
        std::memcpy(line + from, source + (from - left), std::size_t(to - from) * sizeof(uint32_t));
    }
}

// Copies a picture, rendered for the surface's pixel ratio, onto the window's surface, then tells
// the window where.
template <typename PictureAt>
void drawPicture(CardSurface* window, int x, int y, PictureAt pictureAt)
{
    if (!window || !window->bits || window->width <= 0 || window->height <= 0)
        return;
    const double ratio = window->ratio > 0 ? window->ratio : 1.0;
    copyPicture(pictureAt(ratio), *window, x, y, ratio);
    if (window->changed)
        window->changed(window->window, x, y, CardWidth, CardHeight);
}

} // namespace

CARDFACES_EXPORT bool InitializeDeck(CardSurface* window)
{
    return window != nullptr;
}

CARDFACES_EXPORT void DrawCard(CardSurface* window, int card, int x, int y)
{
    if (!isCardNumber(card))
        return;
    drawPicture(window, x, y, [card](double ratio) -> const QImage& { return pictures().face(card, ratio); });
}

// The game always asks for design 3; there is one back and one place-holder, whatever is asked.
CARDFACES_EXPORT void DrawBack(CardSurface* window, int /*design*/, int x, int y)
{
    drawPicture(window, x, y, [](double ratio) -> const QImage& { return pictures().back(ratio); });
}

CARDFACES_EXPORT void DrawSymbol(CardSurface* window, int /*design*/, int x, int y)
{
    drawPicture(window, x, y, [](double ratio) -> const QImage& { return pictures().symbol(ratio); });
}

CARDFACES_EXPORT int GetCardValue(int card)
{
    return cardRank(card);
}

CARDFACES_EXPORT const char* CardName(int card)
{
    return cardName(card);
}
