// Placeholder pictures until the real designs land.
#include "CardFacesExports.h"
#include "CardWindow.h"

#include <QImage>
#include <QPainter>

#define CARDFACES_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
const char* const Names[52] = {};
void fill(CardWindow* w, int x, int y, QColor c, const QString& text)
{
    if (!w) return;
    QPainter p(&w->cardSurface());
    p.fillRect(x, y, CardWidth, CardHeight, c);
    p.drawText(QRect(x, y, CardWidth, CardHeight), Qt::AlignCenter, text);
    w->cardSurfaceChanged(QRect(x, y, CardWidth, CardHeight));
}
}

CARDFACES_EXPORT bool InitializeDeck(CardWindow* w) { return w != nullptr; }
CARDFACES_EXPORT void DrawCard(CardWindow* w, int card, int x, int y)
{
    if (card < 1 || card > 52) return;
    fill(w, x, y, Qt::white, QString::number((card - 1) % 13 + 1) + "/" + QString::number((card - 1) / 13));
}
CARDFACES_EXPORT void DrawBack(CardWindow* w, int, int x, int y) { fill(w, x, y, Qt::blue, "back"); }
CARDFACES_EXPORT void DrawSymbol(CardWindow* w, int, int x, int y) { fill(w, x, y, Qt::darkGreen, "O"); }
CARDFACES_EXPORT int GetCardValue(int card) { return card >= 1 && card <= 52 ? (card - 1) % 13 + 1 : 0; }
CARDFACES_EXPORT const char* CardName(int card) { (void)Names; return card >= 1 && card <= 52 ? "card" : ""; }
