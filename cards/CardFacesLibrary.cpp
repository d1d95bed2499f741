// The operations libCardFaces.so exports to the program.
#include "CardFacesExports.h"
#include "CardNames.h"
#include "CardPictureCache.h"
#include "CardSurfaceDrawing.h"

#include <QImage>

#define CARDFACES_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The table draws from one thread only, so the cache needs no lock.
CardPictureCache& pictures()
{
    static CardPictureCache cache;
    return cache;
}

PictureRows rowsOf(const QImage& picture)
{
    return {reinterpret_cast<const uint32_t*>(picture.constBits()), picture.width(), picture.height(),
            static_cast<int>(picture.bytesPerLine())};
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
    drawPicture(window, x, y, [card](double ratio) { return rowsOf(pictures().face(card, ratio)); });
}

// The game always asks for design 3; there is one back and one place-holder, whatever is asked.
CARDFACES_EXPORT void DrawBack(CardSurface* window, int /*design*/, int x, int y)
{
    drawPicture(window, x, y, [](double ratio) { return rowsOf(pictures().back(ratio)); });
}

CARDFACES_EXPORT void DrawSymbol(CardSurface* window, int /*design*/, int x, int y)
{
    drawPicture(window, x, y, [](double ratio) { return rowsOf(pictures().symbol(ratio)); });
}

CARDFACES_EXPORT int GetCardValue(int card)
{
    return cardRank(card);
}

CARDFACES_EXPORT const char* CardName(int card)
{
    return cardName(card);
}
