// The table's painting and the deal animation.
#include "MainForm.h"

#include "CardFaces.h"
#include "Clock.h"
#include "Deck.h"
#include "GamePace.h"
#include "HandAbandoned.h"
#include "Starfield.h"

namespace {
constexpr int CardDesign = 3;
} // namespace

CardSurface* TForm1::cardWindow()
{
    // The canvas is asked for anew at each call, and one member is overwritten and lent out, so a
    // returned pointer describes the surface as it was at the latest call.
    PixelBuffer& surface = canvas();
    cardWindow_ = {surface.bits(), surface.width(), surface.height(), surface.stride(), surface.ratio(), &cardDrawn, this};
    return &cardWindow_;
}

void TForm1::cardDrawn(void* form, int x, int y, int width, int height)
{
    static_cast<TForm1*>(form)->canvasChanged({x, y, width, height});
}

void TForm1::FormPaint()
{
    PixelBuffer& surface = canvas();
    // Only the top-left of the picture ever shows; the rest need not be kept.
    if (imgBackGround->picture().isNull() || imgBackGround->picture().ratio() != surface.ratio())
        imgBackGround->setPicture(starfieldImage(surface.ratio(), clientSize()));
    // The background covers the whole surface, cards included, so each slot has to be drawn again
    // after it.
    surface.copyFrom(imgBackGround->picture(), {0, 0});
    for (Slot slot : Slots)
        drawSlot(slot);
}

void TForm1::drawSlot(Slot slot)
{
    // The deck means nothing before a hand is dealt from it.
    const bool handDealt = HandNo >= 0 && HandNo < HandsPerDeck;
    const int phase = handDealt ? Phase : PhasePlaceHolders;
    // Slots number from 1, so the first entry is only a filler. The positions are worked out even
    // with no hand dealt, but then never used to index the deck.
    const int positions[] = {0, leftCardPosition(HandNo), middleCardPosition(HandNo), rightCardPosition(HandNo)};
    const int card = handDealt ? Deck[positions[slot]] : 0;
    bool face = false;
    switch (phase) {
    case PhasePlaceHolders:
        drawSymbolAt(slot);
        return;
    case PhaseLeftTurned:
        // FaceShown speaks only for the card being turned in this phase; a left card turned
        // earlier stays face up in the next one.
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

void TForm1::WaitDelay()
{
    DelayStart = clock_.timeOfDay();
    DelayNow = clock_.timeOfDay();
    // The first test ends the wait when the time of day starts over at midnight; without it the
    // loop would run on for nearly a day.
    while (DelayNow >= DelayStart && DelayNow < DelayStart + DelayMs) {
        // Only the remainder is waited for, as events may end a wait early: 200 into a delay of
        // 500, it asks for 300.
        clock_.waitForEvents(DelayStart + DelayMs - DelayNow);
        // Checked after each wait, since events handled there may have ended the hand. The
        // exception leaves the deal at once, before the card's face is drawn.
        if (handAbandoned())
            throw HandAbandoned{};
        DelayNow = clock_.timeOfDay();
    }
}

void TForm1::ShowOneCard(int card, Slot slot)
{
    // Cleared before the wait, so that a repaint during it draws the turning outer card's back and
    // not its face.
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
    // Each phase is set before its card turns, because FormPaint may run inside the wait and draws
    // from Phase alone.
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
    cards_.DrawCard(cardWindow(), card, CardLeft[slot], CardTop[slot]);
    recordSlot(slot, card);
}

void TForm1::drawBackAt(Slot slot)
{
    cards_.DrawBack(cardWindow(), CardDesign, CardLeft[slot], CardTop[slot]);
    recordSlot(slot, SlotShowsBack);
}

void TForm1::drawSymbolAt(Slot slot)
{
    cards_.DrawSymbol(cardWindow(), CardDesign, CardLeft[slot], CardTop[slot]);
    recordSlot(slot, SlotShowsSymbol);
}

void TForm1::recordSlot(Slot slot, int shows)
{
    slotShows_[slot] = shows;
    // Must follow the store, for it reads the slot's new value. A back or symbol wipes what was
    // told, so the same card turned there again is announced again.
    forgetToldSlot(slot);
}

std::string TForm1::tableDescription() const
{
    static const char* const slotNames[] = {"", "Left", "Middle", "Right"};
    std::string description;
    for (Slot slot : Slots) {
        const int shows = slotShows_[slot];
        // The two special values are sorted out first; only a real card reaches CardName. A left
        // slot showing its back gives "Left: face down."
        const std::string what = shows == SlotShowsSymbol ? "empty"
                                 : shows == SlotShowsBack ? "face down"
                                                          : cards_.CardName(shows);
        if (!description.empty())
            description += ' ';
        description += std::string(slotNames[slot]) + ": " + what + ".";
    }
    return description;
}
