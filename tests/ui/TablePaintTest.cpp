/*
 * Checks what the table shows by comparing the window's pixels with the card library's pictures
 * drawn on a separate image. Some tests set Phase and FaceShown directly and repaint; others play
 * a hand through the button handlers and look at the table from clock.onWait, in the middle of the
 * deal. The two differ on purpose: the deal draws card by card, while a repaint draws all three
 * slots from Phase.
 */
#include "TableFixture.h"

#include "CardWindow.h"
#include "Deck.h"
#include "Starfield.h"

#include <QPainter>

namespace {
// The numbers fit thirteen cards to a suit: 13 is 0 + 13, 33 is 26 + 7 and 51 is 39 + 12.
constexpr int Card7H = 33, CardQS = 51, CardKC = 13;

// Draws the card library's pictures on their own, to tell what a slot of the table shows.
class ReferenceWindow : public CardWindow
{
public:
    // Size, format and pixel ratio must equal the window's, or the same picture would not compare
    // equal pixel for pixel.
    explicit ReferenceWindow(const QImage& like) : image(like.size(), like.format())
    {
        image.setDevicePixelRatio(like.devicePixelRatio());
    }
    QImage& cardSurface() override { return image; }
    void cardSurfaceChanged(const QRect&) override {}
    QImage image;
};

class TablePaint : public TableFixture
{
protected:
    TablePaint()
    {
        form->show();
        QCoreApplication::processEvents();
    }

    QWidget* table() const { return form->findChild<QWidget*>(QStringLiteral("Table")); }

    // "symbol", "back", a card number, or "?" for anything else.
    QString slotShows(TForm1::Slot slot)
    {
        QImage& surface = form->cardSurface();
        const qreal ratio = surface.devicePixelRatio();
        const QPoint at(form->CardLeft[slot], form->CardTop[slot]);
        // Card positions are in logical units but the copy is in device pixels: at ratio 2, a slot
        // at (10, 20) is read from (20, 40) at twice the card size.
        const QRect device(at * ratio, QSize(CardWidth, CardHeight) * ratio);
        const QImage seen = surface.copy(device);
        ReferenceWindow reference(surface);
        const auto matches = [&](auto draw) {
            // Wipes the previous candidate, so a picture that leaves part of the slot undrawn
            // cannot match through leftover pixels.
            reference.image.fill(Qt::magenta);
            draw();
            return reference.image.copy(device) == seen;
        };
        if (matches([&] { cards.DrawSymbol(&reference, 3, at.x(), at.y()); }))
            return "symbol";
        if (matches([&] { cards.DrawBack(&reference, 3, at.x(), at.y()); }))
            return "back";
        for (int card = 1; card <= DeckSize; ++card) {
            if (matches([&] { cards.DrawCard(&reference, card, at.x(), at.y()); }))
                return QString::number(card);
        }
        return "?";
    }
    QString table3()
    {
        return slotShows(TForm1::LeftSlot) + " " + slotShows(TForm1::MiddleSlot) + " " + slotShows(TForm1::RightSlot);
    }

    void dealFirstHand() { random.arrange(deckWithCards(Card7H, CardKC, CardQS)); }
    // Swapping keeps every card in the deck exactly once. Each search sees the swaps before it, so
    // the three cards end up at 0, 1 and 2 as long as they differ from each other.
    static DeckArray deckWithCards(int left, int middle, int right)
    {
        DeckArray deck = ArrangedDeck::orderedDeck();
        std::swap(deck[0], *std::find(deck.begin(), deck.end(), left));
        std::swap(deck[1], *std::find(deck.begin(), deck.end(), middle));
        std::swap(deck[2], *std::find(deck.begin(), deck.end(), right));
        return deck;
    }
};

TEST_F(TablePaint, APaintDrawsTheSlotsByPhaseAndFaceShown)
{
    Deck = deckWithCards(Card7H, CardKC, CardQS);
    form->HandNo = 0;
    struct Case { int phase; bool faceShown; const char* shows; };
    constexpr int Symbols = TForm1::PhasePlaceHolders, Left = TForm1::PhaseLeftTurned,
                  Outer = TForm1::PhaseOuterTurned, All = TForm1::PhaseAllFaces;
    // Phase says how far the turning has come and FaceShown whether that phase's card is up yet:
    // in Outer, false gives "33 back back" and true "33 back 51". The first and last phases ignore
    // FaceShown.
    const Case cases[] = {
        {Symbols, false, "symbol symbol symbol"}, {Symbols, true, "symbol symbol symbol"},
        {Left, false, "back back back"},          {Left, true, "33 back back"},
        {Outer, false, "33 back back"},           {Outer, true, "33 back 51"},
        {All, false, "33 13 51"},                 {All, true, "33 13 51"},
        {7, false, "33 13 51"}, // beyond the last phase: all faces
    };
    for (const Case& c : cases) {
        form->Phase = c.phase;
        form->FaceShown = c.faceShown;
        table()->repaint();
        EXPECT_EQ(table3(), c.shows) << "Phase " << c.phase << " FaceShown " << c.faceShown;
    }
}

TEST_F(TablePaint, APaintWithoutAHandReadsNoDeck)
{
    Deck = deckWithCards(Card7H, CardKC, CardQS);
    form->StartGame(100);
    for (int phase : {TForm1::PhasePlaceHolders, TForm1::PhaseLeftTurned, TForm1::PhaseOuterTurned,
                      TForm1::PhaseAllFaces}) {
        form->Phase = phase; // as an interrupted deal could leave it
        table()->repaint();
        EXPECT_EQ(table3(), "symbol symbol symbol") << phase;
    }
}

TEST_F(TablePaint, TheDealDrawsItselfAndARepaintDrawsFromPhase)
{
    struct Case { int wait; bool repaint; const char* during; };
    // In wait 1 the deal has drawn only the left back, but a repaint puts backs in all three
    // slots. In wait 3, which belongs to Stand, a repaint already shows the middle king that the
    // deal has yet to draw.
    const Case cases[] = {
        {1, false, "back symbol symbol"}, {1, true, "back back back"},
        {2, false, "33 back back"},       {2, true, "33 back back"},
        {3, false, "33 back 51"},         {3, true, "33 13 51"}, // the middle card's wait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        form->StartGame(100);
        form->show();
        table()->repaint(); // the last hand's cards go
        dealFirstHand();
        QString during;
        // Restarts the count, so that the wait numbers in the cases hold for every round of the
        // loop.
        clock.waits = 0;
        clock.onWait = [&](int wait) {
            if (wait != c.wait)
                return;
            if (c.repaint)
                table()->repaint();
            during = table3();
        };
        form->cmdAnteUp_Click();
        EXPECT_EQ(table3(), "33 back 51");
        form->cmdStand_Click();
        EXPECT_EQ(during, c.during) << (c.repaint ? "with a repaint" : "without a repaint");
        EXPECT_EQ(table3(), "33 13 51");
        // The hook refers to this round's local variables and must not outlive them.
        clock.onWait = nullptr;
    }
}

TEST_F(TablePaint, RestoringTheWindowPaintsTheTableAfresh)
{
    dealFirstHand();
    QString during;
    clock.onWait = [&](int wait) {
        if (wait != 1)
            return;
        form->setWindowState(Qt::WindowMinimized);
        form->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        during = table3();
    };
    form->cmdAnteUp_Click();
    EXPECT_EQ(during, "back back back");
}

TEST_F(TablePaint, ControlsChangingOverTheTableDoNotRedrawIt)
{
    form->show();
    dealFirstHand();
    QString during;
    clock.onWait = [&](int wait) {
        if (wait != 1)
            return;
        // If any of these changes repainted the table, the slots would read "back back back", as
        // they do after a restore.
        label("labMessage")->setText("Something else");
        button("cmdAnteUp")->show();
        button("cmdAnteUp")->hide();
        QCoreApplication::processEvents();
        during = table3();
    };
    form->cmdAnteUp_Click();
    EXPECT_EQ(during, "back symbol symbol");
}

TEST_F(TablePaint, TheStarfieldLiesUnscaledAtTheTopLeft)
{
    table()->repaint();
    const QImage& surface = form->cardSurface();
    const qreal ratio = surface.devicePixelRatio();
    // Images of different formats can compare unequal even when they show the same picture.
    const QImage stars = starfieldImage(ratio).convertToFormat(surface.format());
    const QRect band(QPoint(0, 0), QSize(324, 20) * ratio);
    EXPECT_EQ(surface.copy(band), stars.copy(band));
    EXPECT_EQ(surface.size(), QSize(324, 251) * ratio);
}

TEST_F(TablePaint, TheTableKnowsWhatEachSlotShowsThroughTheDeal)
{
    dealFirstHand();
    QStringList during;
    // The description follows what has been drawn, not Phase, so the middle slot is still empty in
    // the first wait. Reading with value() turns a missing wait into a failed comparison instead
    // of an access out of range.
    clock.onWait = [&](int) { during << form->tableDescription(); };
    form->cmdAnteUp_Click();
    form->cmdStand_Click();
    EXPECT_EQ(during.value(0), "Left: face down. Middle: empty. Right: empty.");
    EXPECT_EQ(during.value(1), "Left: seven of hearts. Middle: face down. Right: face down.");
    EXPECT_EQ(during.value(2), "Left: seven of hearts. Middle: face down. Right: queen of spades.");
    EXPECT_EQ(form->tableDescription(), "Left: seven of hearts. Middle: king of clubs. Right: queen of spades.");
}

TEST_F(TablePaint, AWaitEndsAfterItsTimeAtMidnightOrWhenTheClockTurns)
{
    struct Case { const char* name; int start; int step; int turnBy; int expectedWaited; };
    // At 10 ms a step, 250 ms takes 25 steps, and midnight comes after 10. Set back, the clock
    // reads 1000 - 5000 = -4000 after the first step; set forward, it reads 1250, so the 250 ms
    // seem over. Both end the wait after one step.
    const Case cases[] = {
        {"a quarter second", 1000, 10, 0, 250},
        {"100 ms before midnight", FakeClock::Day - 100, 10, 0, 100},
        {"the clock set back", 1000, 10, -5000, 10},
        {"the clock set forward", 1000, 10, +250, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.now = c.start;
        clock.step = c.step;
        int waited = 0;
        clock.onWait = [&](int wait) {
            // Counts the steps themselves, so turning the clock does not distort the measured
            // time.
            waited += c.step;
            if (wait == 1 && c.turnBy != 0)
                clock.now += c.turnBy - c.step; // the step is added after this
        };
        clock.waits = 0;
        form->DelayMs = 250;
        form->WaitDelay();
        EXPECT_EQ(waited, c.expectedWaited);
    }
}
} // namespace
