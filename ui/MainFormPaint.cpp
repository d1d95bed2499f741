// The table's painting and the deal animation.
#include "MainForm.h"

#include "CardFaces.h"
#include "Clock.h"
#include "Deck.h"
#include "HandAbandoned.h"
#include "Starfield.h"
#include "TableArea.h"

#include <QPainter>

namespace {
constexpr int CardDesign = 3;
constexpr int TurnDelayMs = 250;
} // namespace

void TForm1::ensureSurface()
{
    const qreal ratio = table_->devicePixelRatioF();
    if (!surface_.isNull() && qFuzzyCompare(surface_.devicePixelRatio(), ratio))
        return;
    const QSize logical = table_->size();
    surface_ = QImage(logical * ratio, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(Qt::black);
    // Only the top-left of the picture ever shows; the rest need not be kept.
    imgBackGround = starfieldImage(ratio, logical);
    surfaceStale_ = true;
}

void TForm1::paintTable(QPainter& painter, const QRegion& region)
{
    ensureSurface();
    // Controls repaint the table behind them and the deal asks for what it drew; anything beyond
    // that comes from the window system, and the table is then drawn afresh from Phase and FaceShown.
    if (surfaceStale_ || !(region - dealDrawn_ - controlsRegion_).isEmpty())
        FormPaint();
    dealDrawn_ -= region;
    painter.drawImage(QPoint(0, 0), surface_);
}

void TForm1::tableExposed()
{
    surfaceStale_ = true;
    table_->update();
}

void TForm1::FormPaint()
{
    ensureSurface();
    surfaceStale_ = false;
    {
        QPainter painter(&surface_);
        painter.drawImage(QPoint(0, 0), imgBackGround);
    }
    inFormPaint_ = true;
    for (int slot = 1; slot <= 3; ++slot)
        drawSlot(slot);
    inFormPaint_ = false;
    updateTableDescription();
}

void TForm1::drawSlot(int slot)
{
    const int x = CardLeft[slot];
    const int y = CardTop[slot];
    // The deck means nothing before a hand is dealt from it.
    const bool handDealt = HandNo >= 0 && HandNo < HandsPerDeck;
    const int phase = handDealt ? Phase : 0;
    const int positions[] = {0, LeftCardPosition(HandNo), MiddleCardPosition(HandNo), RightCardPosition(HandNo)};
    const int card = handDealt ? Deck[positions[slot]] : 0;
    bool face = false;
    switch (phase) {
    case 0:
        drawSymbolAt(x, y);
        return;
    case 1:
        face = slot == 1 && FaceShown;
        break;
    case 2:
        face = slot == 1 || (slot == 3 && FaceShown);
        break;
    default:
        face = true;
        break;
    }
    if (face)
        drawCardAt(card, x, y);
    else
        drawBackAt(x, y);
}

void TForm1::cardSurfaceChanged(const QRect& logicalRect)
{
    if (inFormPaint_)
        return;
    dealDrawn_ += logicalRect;
    table_->update(logicalRect);
}

void TForm1::WaitDelay()
{
    DelayStart = clock_.timeOfDay();
    DelayNow = clock_.timeOfDay();
    while (DelayNow >= DelayStart && DelayNow < DelayStart + DelayMs) {
        clock_.waitForEvents(DelayStart + DelayMs - DelayNow);
        if (handAbandoned())
            throw HandAbandoned{};
        DelayNow = clock_.timeOfDay();
    }
}

void TForm1::ShowOneCard(int card, int x, int y)
{
    FaceShown = false;
    drawBackAt(x, y);
    DelayMs = TurnDelayMs;
    WaitDelay();
    FaceShown = true;
    drawCardAt(card, x, y);
}

void TForm1::ShowSomeCards()
{
    Phase = 0;
    for (int slot = 1; slot <= 3; ++slot)
        drawSymbolAt(CardLeft[slot], CardTop[slot]);
    Phase = 1;
    ShowOneCard(Deck[LeftCardPosition(HandNo)], CardLeft[1], CardTop[1]);
    drawBackAt(CardLeft[2], CardTop[2]);
    Phase = 2;
    ShowOneCard(Deck[RightCardPosition(HandNo)], CardLeft[3], CardTop[3]);
}

void TForm1::ShowAllCards()
{
    Phase = 3;
    ShowOneCard(Deck[MiddleCardPosition(HandNo)], CardLeft[2], CardTop[2]);
}

// Every picture goes through these, so the table always knows what each slot shows.
void TForm1::drawCardAt(int card, int x, int y)
{
    cards_.DrawCard(this, card, x, y);
    recordSlot(x, card);
}

void TForm1::drawBackAt(int x, int y)
{
    cards_.DrawBack(this, CardDesign, x, y);
    recordSlot(x, SlotShowsBack);
}

void TForm1::drawSymbolAt(int x, int y)
{
    cards_.DrawSymbol(this, CardDesign, x, y);
    recordSlot(x, SlotShowsSymbol);
}

void TForm1::recordSlot(int x, int shows)
{
    for (int slot = 1; slot <= 3; ++slot) {
        if (CardLeft[slot] == x)
            slotShows_[slot] = shows;
    }
    if (!inFormPaint_)
        updateTableDescription();
}

QString TForm1::tableDescription() const
{
    static const char* const slotNames[] = {"", "Left", "Middle", "Right"};
    QStringList parts;
    for (int slot = 1; slot <= 3; ++slot) {
        const int shows = slotShows_[slot];
        const QString what = shows == SlotShowsSymbol ? tr("empty")
                             : shows == SlotShowsBack ? tr("face down")
                                                      : cards_.CardName(shows);
        parts << QStringLiteral("%1: %2.").arg(tr(slotNames[slot]), what);
    }
    return parts.join(QLatin1Char(' '));
}

void TForm1::updateTableDescription()
{
    const QString description = tableDescription();
    if (table_->accessibleName() != description)
        table_->setAccessibleName(description);
}
