/*
 * Checks how the message line looks while it flashes within a hand and while it blinks after a
 * game over, and that it returns to its normal look afterwards. Each test drives the form directly
 * and compares the label's transparency and two colours as one Look. The flash runs through the
 * clock's waits, where a hook samples it; the game-over blink runs on the Blinker timer, which the
 * tests tick by hand.
 */
#include "TableFixture.h"

namespace {
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb Black{0, 0, 0};

struct Look
{
    bool transparent;
    Rgb text;
    Rgb background;
    friend bool operator==(const Look&, const Look&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Look& look)
    {
        const auto name = [](Rgb c) { return c == Yellow ? "yellow" : c == Black ? "black" : "another colour"; };
        return out << (look.transparent ? "transparent " : "opaque ") << name(look.text) << " on "
                   << name(look.background);
    }
};
// Plain differs from Normal in being opaque alone. Flashed and Exchanged are the same look,
// reached by the flash and by the timer.
const Look Normal{true, Yellow, Black};
const Look Flashed{false, Black, Yellow};
const Look Plain{false, Yellow, Black};
const Look Exchanged{false, Black, Yellow};

class MessageLine : public TableFixture
{
protected:
    Look look() const
    {
        const TLabel* line = label("labMessage");
        return {line->isTransparent(), line->fontColor(), line->color()};
    }
    TTimer* blinker() const { return form->find<TTimer>("Blinker"); }
};

TEST_F(MessageLine, AFlashAlternatesNormalAndFlashedThreeTimesAndEndsNormal)
{
    std::vector<Look> looks;
    std::vector<int> times;
    const int start = clock.now;
    // The hook runs before the clock moves on, so the first sample is at 0 and six waits of 250
    // end at 1500.
    clock.onWait = [&](int) {
        looks.push_back(look());
        times.push_back(clock.now - start);
    };
    form->BlinkMessage();
    EXPECT_EQ(looks, (std::vector<Look>{Normal, Flashed, Normal, Flashed, Normal, Flashed}));
    EXPECT_EQ(times, (std::vector<int>{0, 250, 500, 750, 1000, 1250}));
    EXPECT_EQ(look(), Normal);
    EXPECT_EQ(clock.now - start, 1500);
}

TEST_F(MessageLine, TheGameOverLineBlinksEverySecondUntilANewGame)
{
    form->StopGame();
    EXPECT_EQ(message(), "Choose Game>Start Again");
    EXPECT_TRUE(blinker()->isActive());
    EXPECT_EQ(blinker()->interval(), 1000);
    EXPECT_EQ(look(), Plain);
    const Look expected[] = {Exchanged, Plain, Exchanged, Plain};
    for (const Look& next : expected) {
        blinker()->tick();
        EXPECT_EQ(look(), next);
        EXPECT_EQ(form->BlinkOn, next == Exchanged);
    }
}

TEST_F(MessageLine, StartAgainResetsTheLineWhateverItsLook)
{
    // An even number of ticks leaves the line Plain, an odd one Exchanged with BlinkOn set.
    for (int ticks : {0, 1, 2, 3}) {
        SCOPED_TRACE(ticks);
        form->StopGame();
        for (int tick = 0; tick < ticks; ++tick)
            form->BlinkerTime();
        form->cmdNewGame_Click();
        EXPECT_EQ(look(), Normal);
        EXPECT_FALSE(form->BlinkOn);
        EXPECT_FALSE(blinker()->isActive());
        EXPECT_EQ(message(), "Place ante to deal");
    }
}

TEST_F(MessageLine, ClosingAtGameOverResetsTheLine)
{
    form->show();
    form->StopGame();
    form->BlinkerTime();
    form->close();
    EXPECT_EQ(look(), Normal);
    EXPECT_FALSE(blinker()->isActive());
}

TEST_F(MessageLine, ATickAwayFromAFinishedHandChangesNothing)
{
    form->Phase = TForm1::PhaseOuterTurned;
    form->BlinkerTime();
    EXPECT_EQ(look(), Normal);
    EXPECT_FALSE(form->BlinkOn);
}

TEST_F(MessageLine, ResetWithoutBlinkingOnlyMakesTheLineTransparent)
{
    form->StopGame();
    // No tick has exchanged the colours yet, so transparency is all there is to restore.
    form->ResetBlinker();
    EXPECT_EQ(look(), Normal);
}
} // namespace
