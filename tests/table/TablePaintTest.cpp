/*
 * Tells what the three card slots show by comparing the canvas, pixel for pixel, with pictures the
 * card library draws on a separate buffer. Some tests set Phase and FaceShown by hand and repaint;
 * others run a deal and look in from clock.onWait, which is called at each timed wait, when the
 * table is half dealt. The contrast they rest on is that the deal draws one slot at a time, while
 * a full paint draws all three from the form's state. Each test runs at pixel ratios 1 and 2.
 */
#include "TableFixture.h"

#include "Deck.h"
#include "Starfield.h"

namespace {
// Numbers run through one suit after another, 13 to a suit: 33 is 2 x 13 + 7 and 51 is 3 x 13 +
// 12. The expected strings below quote these numbers.
constexpr int Card7H = 33, CardQS = 51, CardKC = 13;
// Fills the reference before each drawing, so a pixel the drawing leaves untouched cannot pass for
// the table's background.
constexpr std::uint32_t Magenta = 0xffff00ff;

// Draws the card library's pictures on their own, to tell what a slot of the table shows.
struct ReferenceWindow
{
    // Takes the canvas's size and ratio, so the same coordinates pick out the same pixels in both.
    explicit ReferenceWindow(const PixelBuffer& like) : image(like.width(), like.height(), like.ratio())
    {
        // The surface points into the image's own pixels, so what the library draws through it
        // appears in the image, which has to live as long.
        surface = {image.bits(), image.width(), image.height(), image.stride(), image.ratio(), nullptr, nullptr};
    }
    PixelBuffer image;
    CardSurface surface;
};

// Once on an ordinary screen, once on one of twice the density.
class TablePaint : public TableFixture, public ::testing::WithParamInterface<double>
{
protected:
    TablePaint() : TableFixture(GetParam()) { form->show(); }

    // "symbol", "back", a card number, or "?" for anything else.
    std::string slotShows(TForm1::Slot slot)
    {
        const PixelBuffer& surface = form->canvas();
        const double ratio = surface.ratio();
        // Cards are placed in logical pixels but compared in device pixels: at ratio 2 a card
        // whose left is 24 starts at device column 48.
        const Rect device{devicePixels(form->CardLeft[slot], ratio), devicePixels(form->CardTop[slot], ratio),
                          devicePixels(CardWidth, ratio), devicePixels(CardHeight, ratio)};
        const PixelBuffer seen = surface.copy(device);
        ReferenceWindow reference(surface);
        const int x = form->CardLeft[slot], y = form->CardTop[slot];
        // Draws one candidate at the slot's own position and asks for exact equality; a single
        // differing pixel is a mismatch.
        const auto matches = [&](auto draw) {
            reference.image.fill(Magenta);
            draw();
            return reference.image.copy(device) == seen;
        };
        if (matches([&] { cards.DrawSymbol(&reference.surface, 3, x, y); }))
            return "symbol";
        if (matches([&] { cards.DrawBack(&reference.surface, 3, x, y); }))
            return "back";
        // Reached only when neither symbol nor back fits. A slot caught half drawn, or showing
        // background, matches no card and ends as "?".
        for (int card = 1; card <= DeckSize; ++card) {
            if (matches([&] { cards.DrawCard(&reference.surface, card, x, y); }))
                return std::to_string(card);
        }
        return "?";
    }
    std::string table3()
    {
        return slotShows(TForm1::LeftSlot) + " " + slotShows(TForm1::MiddleSlot) + " " + slotShows(TForm1::RightSlot);
    }

    void dealFirstHand() { random.arrange(deckWithCards(Card7H, CardKC, CardQS)); }
    // Swaps the wanted cards to the front, so the deck still holds each card once. The three must
    // differ and be in the deck: asking for 33 as both left and middle would move it from place 0
    // to place 1.
    static DeckArray deckWithCards(int left, int middle, int right)
    {
        DeckArray deck = ArrangedDeck::orderedDeck();
        std::swap(deck[0], *std::find(deck.begin(), deck.end(), left));
        std::swap(deck[1], *std::find(deck.begin(), deck.end(), middle));
        std::swap(deck[2], *std::find(deck.begin(), deck.end(), right));
        return deck;
    }
};

TEST_P(TablePaint, APaintDrawsTheSlotsByPhaseAndFaceShown)
{
    // Sets up a hand without dealing: the deck is filled directly and hand 0 is made the current
    // one, so the paint depends only on Phase and FaceShown.
    Deck = deckWithCards(Card7H, CardKC, CardQS);
    form->HandNo = 0;
    struct Case { int phase; bool faceShown; const char* shows; };
    constexpr int Symbols = TForm1::PhasePlaceHolders, Left = TForm1::PhaseLeftTurned,
                  Outer = TForm1::PhaseOuterTurned, All = TForm1::PhaseAllFaces;
    // FaceShown tells whether the cards of the current phase are turned yet. Thus PhaseOuterTurned
    // with false looks like PhaseLeftTurned with true: the left card is up and the right one still
    // down.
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
        window().repaint();
        EXPECT_EQ(table3(), c.shows) << "Phase " << c.phase << " FaceShown " << c.faceShown;
    }
}

TEST_P(TablePaint, APaintWithoutAHandReadsNoDeck)
{
    Deck = deckWithCards(Card7H, CardKC, CardQS);
    // A new game has no hand, so the slots must stay symbols at every phase, although the deck
    // holds cards that could be drawn.
    form->StartGame(100);
    for (int phase : {TForm1::PhasePlaceHolders, TForm1::PhaseLeftTurned, TForm1::PhaseOuterTurned,
                      TForm1::PhaseAllFaces}) {
        form->Phase = phase; // as an interrupted deal could leave it
        window().repaint();
        EXPECT_EQ(table3(), "symbol symbol symbol") << phase;
    }
}

TEST_P(TablePaint, TheDealDrawsItselfAndARepaintDrawsFromPhase)
{
    struct Case { int wait; bool repaint; const char* during; };
    // At wait 1 the deal has drawn only the left back, but a repaint adds the other two. At wait
    // 3, which comes in cmdStand_Click, a repaint already shows the middle card's face because the
    // phase has moved on.
    const Case cases[] = {
        {1, false, "back symbol symbol"}, {1, true, "back back back"},
        {2, false, "33 back back"},       {2, true, "33 back back"},
        {3, false, "33 back 51"},         {3, true, "33 13 51"}, // the middle card's wait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        form->StartGame(100);
        form->show();
        window().repaint(); // the last hand's cards go
        dealFirstHand();
        std::string during;
        // Waits are counted from here, so wait 1 is the first of this case's deal and not a
        // continuation of the last case's count.
        clock.waits = 0;
        clock.onWait = [&](int wait) {
            if (wait != c.wait)
                return;
            if (c.repaint)
                window().repaint();
            during = table3();
        };
        form->cmdAnteUp_Click();
        EXPECT_EQ(table3(), "33 back 51");
        form->cmdStand_Click();
        EXPECT_EQ(during, c.during) << (c.repaint ? "with a repaint" : "without a repaint");
        EXPECT_EQ(table3(), "33 13 51");
        // The callback refers to locals of this pass of the loop, so it must be gone before they
        // are.
        clock.onWait = nullptr;
    }
}

TEST_P(TablePaint, TheDealShowsWhatItDrawsAndItsPaintsNeedNoRedrawing)
{
    window().repaint(); // the window's first paint
    dealFirstHand();
    std::vector<Rect> shown;
    std::string afterPaint;
    clock.onWait = [&](int wait) {
        if (wait != 1)
            return;
        // Copied before the repaints below, so that it holds only what the deal itself drew.
        shown = window().changed;
        // The window system puts what the deal drew on the screen in one paint, and then the
        // controls their own parts.
        Region drawn;
        // Joined into one region, the paint covers just what the deal drew. Had it been taken for
        // a full paint, the slots would read "back back back".
        for (const Rect& rect : window().changed)
            drawn.add(rect);
        window().repaint(drawn);
        window().repaint(label("labMessage")->bounds());
        window().repaint(button("cmdAnteUp")->bounds());
        afterPaint = table3();
    };
    form->cmdAnteUp_Click();
    const Rect left{24, 24, CardWidth, CardHeight};
    // Stops the test here if nothing was drawn, since back() on an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), left) << "the left card's back, the last thing drawn before the wait";
    EXPECT_EQ(afterPaint, "back symbol symbol") << "no paint of the whole table";
}

TEST_P(TablePaint, AnExposedTableIsPaintedAfreshEvenWhereTheDealDrew)
{
    dealFirstHand();
    std::string during;
    clock.onWait = [&](int wait) {
        if (wait != 1)
            return;
        // After this the screen's content counts as lost, so even a paint of the left card's
        // rectangle alone redraws the table from its phase, and the other two slots turn to backs.
        form->exposed();
        window().repaint(Rect{24, 24, CardWidth, CardHeight});
        during = table3();
    };
    form->cmdAnteUp_Click();
    EXPECT_EQ(during, "back back back");
}

TEST_P(TablePaint, TheStarfieldLiesUnscaledAtTheTopLeft)
{
    window().repaint();
    const PixelBuffer& surface = form->canvas();
    const double ratio = surface.ratio();
    const PixelBuffer stars = starfieldImage(ratio);
    // The band stops at row 20, above the left card's top at 24, so it can be compared with the
    // bare starfield.
    const Rect band{0, 0, devicePixels(324, ratio), devicePixels(20, ratio)};
    EXPECT_EQ(surface.copy(band), stars.copy(band));
    EXPECT_EQ(surface.width(), devicePixels(324, ratio));
    EXPECT_EQ(surface.height(), devicePixels(251, ratio));
}

TEST_P(TablePaint, TheTableKnowsWhatEachSlotShowsThroughTheDeal)
{
    dealFirstHand();
    std::vector<std::string> during;
    // The description follows what the deal has drawn so far: at the first wait the middle and
    // right are "empty", though a full paint then would show backs.
    clock.onWait = [&](int) { during.push_back(form->tableDescription()); };
    form->cmdAnteUp_Click();
    form->cmdStand_Click();
    ASSERT_GE(during.size(), 3u);
    EXPECT_EQ(during[0], "Left: face down. Middle: empty. Right: empty.");
    EXPECT_EQ(during[1], "Left: seven of hearts. Middle: face down. Right: face down.");
    EXPECT_EQ(during[2], "Left: seven of hearts. Middle: face down. Right: queen of spades.");
    EXPECT_EQ(form->tableDescription(), "Left: seven of hearts. Middle: king of clubs. Right: queen of spades.");
}

TEST_P(TablePaint, AWaitEndsAfterItsTimeAtMidnightOrWhenTheClockTurns)
{
    struct Case { const char* name; int start; int step; int turnBy; int expectedWaited; };
    // The first case takes 25 steps of 10 ms. Midnight ends the wait after 10 steps, with 150 ms
    // unserved. A clock set back, or forward by the whole 250 ms, ends it after the first step.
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
            waited += c.step;
            // Taking the step off beforehand makes the net move exactly turnBy: from 1000, adding
            // 250 - 10 and then 10 gives 1250.
            if (wait == 1 && c.turnBy != 0)
                clock.now += c.turnBy - c.step; // the step is added after this
        };
        clock.waits = 0;
        form->DelayMs = 250;
        form->WaitDelay();
        EXPECT_EQ(waited, c.expectedWaited);
    }
}

// The name drops any fraction, so adding 1.5 would give a second "ratio1", and test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(PixelRatios, TablePaint, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "ratio" + std::to_string(int(info.param)); });

} // namespace
