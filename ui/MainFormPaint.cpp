// The table's painting and the deal animation.
#include "MainForm.h"

#include "CardFaces.h"
#include "Clock.h"
#include "Deck.h"
#include "GamePace.h"
#include "HandAbandoned.h"
#include "Starfield.h"
#include "TableArea.h"

#include <QPainter>

namespace {
constexpr int CardDesign = 3;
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
    for (Slot slot : Slots)
        drawSlot(slot);
    inFormPaint_ = false;
}

void TForm1::drawSlot(Slot slot)
{
    // The deck means nothing before a hand is dealt from it.
    const bool handDealt = HandNo >= 0 && HandNo < HandsPerDeck;
    const int phase = handDealt ? Phase : PhasePlaceHolders;
    const int positions[] = {0, leftCardPosition(HandNo), middleCardPosition(HandNo), rightCardPosition(HandNo)};
    const int card = handDealt ? Deck[positions[slot]] : 0;
    bool face = false;
    switch (phase) {
    case PhasePlaceHolders:
        drawSymbolAt(slot);
        return;
    case PhaseLeftTurned:
        face = slot == LeftSlot && FaceShown;
        break;
    case PhaseOuterTurned:
        face = slot == LeftSlot || (slot == RightSlot && FaceShown);
        break;
    default:
        face = true;
        break;
    }
    if (face)
        drawCardAt(card, slot);
    else
        drawBackAt(slot);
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

void TForm1::ShowOneCard(int card, Slot slot)
{
    FaceShown = false;
    drawBackAt(slot);
    DelayMs = GamePace::CardTurnMs;
    WaitDelay();
    FaceShown = true;
    drawCardAt(card, slot);
}

void TForm1::ShowSomeCards()
{
    Phase = PhasePlaceHolders;
    for (Slot slot : Slots)
        drawSymbolAt(slot);
    Phase = PhaseLeftTurned;
    ShowOneCard(Deck[leftCardPosition(HandNo)], LeftSlot);
    drawBackAt(MiddleSlot);
    Phase = PhaseOuterTurned;
    ShowOneCard(Deck[rightCardPosition(HandNo)], RightSlot);
}

void TForm1::ShowAllCards()
{
    Phase = PhaseAllFaces;
    ShowOneCard(Deck[middleCardPosition(HandNo)], MiddleSlot);
}

// Every picture goes through these, so the table always knows what each slot shows.
void TForm1::drawCardAt(int card, Slot slot)
{
    cards_.DrawCard(this, card, CardLeft[slot], CardTop[slot]);
    recordSlot(slot, card);
}

void TForm1::drawBackAt(Slot slot)
{
    cards_.DrawBack(this, CardDesign, CardLeft[slot], CardTop[slot]);
    recordSlot(slot, SlotShowsBack);
}

void TForm1::drawSymbolAt(Slot slot)
{
    cards_.DrawSymbol(this, CardDesign, CardLeft[slot], CardTop[slot]);
    recordSlot(slot, SlotShowsSymbol);
}

void TForm1::recordSlot(Slot slot, int shows)
{
    slotShows_[slot] = shows;
    forgetToldSlot(slot);
}

QString TForm1::tableDescription() const
{
    static const char* const slotNames[] = {"", "Left", "Middle", "Right"};
    QStringList parts;
    for (Slot slot : Slots) {
        const int shows = slotShows_[slot];
        const QString what = shows == SlotShowsSymbol ? tr("empty")
                             : shows == SlotShowsBack ? tr("face down")
                                                      : cards_.CardName(shows);
        parts << QStringLiteral("%1: %2.").arg(tr(slotNames[slot]), what);
    }
    return parts.join(QLatin1Char(' '));
}
