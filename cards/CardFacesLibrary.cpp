// The operations libCardFaces.so exports to the program.
#include "CardFacesExports.h"
#include "CardNames.h"
#include "CardPictureCache.h"
#include "CardWindow.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#define CARDFACES_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The table draws from one thread only, so the cache needs no lock.
CardPictureCache& pictures()
{
    static CardPictureCache cache;
    return cache;
}

// Copies a picture, rendered for the surface's pixel ratio, onto the window's surface.
template <typename PictureAt>
void drawPicture(CardWindow* window, int x, int y, PictureAt pictureAt)
{
    if (!window)
        return;
    QImage& surface = window->cardSurface();
    if (surface.isNull())
        return;
    const qreal ratio = surface.devicePixelRatio() > 0 ? surface.devicePixelRatio() : 1.0;
    const QRect place(x, y, CardWidth, CardHeight);
    {
        QPainter painter(&surface);
        painter.drawImage(place, pictureAt(ratio));
    }
    window->cardSurfaceChanged(place);
}

} // namespace

CARDFACES_EXPORT bool InitializeDeck(CardWindow* window)
{
    return window != nullptr;
}

CARDFACES_EXPORT void DrawCard(CardWindow* window, int card, int x, int y)
{
    if (!isCardNumber(card))
        return;
    drawPicture(window, x, y, [card](qreal ratio) -> const QImage& { return pictures().face(card, ratio); });
}

// The game always asks for design 3; there is one back and one place-holder, whatever is asked.
CARDFACES_EXPORT void DrawBack(CardWindow* window, int /*design*/, int x, int y)
{
    drawPicture(window, x, y, [](qreal ratio) -> const QImage& { return pictures().back(ratio); });
}

CARDFACES_EXPORT void DrawSymbol(CardWindow* window, int /*design*/, int x, int y)
{
    drawPicture(window, x, y, [](qreal ratio) -> const QImage& { return pictures().symbol(ratio); });
}

CARDFACES_EXPORT int GetCardValue(int card)
{
    return cardRank(card);
}

CARDFACES_EXPORT const char* CardName(int card)
{
    return cardName(card);
}
