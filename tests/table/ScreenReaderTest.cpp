// What a screen reader hears of a game played from the keyboard: a focus move says the focused
// object's name, and the message line's announcements are spoken whatever has the focus. Each key
// press should bring the news of that step once, in order, and nothing of a table still being dealt.
#include "TableFixture.h"

#include "KeyCodes.h"

namespace {

constexpr int A = 1;
constexpr int J = 11;

using Heard = std::vector<std::string>;

class ScreenReader : public TableFixture
{
protected:
    ScreenReader() { form->show(); }

    // What the focus moves and announcements of one key press would have a screen reader say.
    Heard heardAfter(int key)
    {
        window().heard.clear();
        window().pressKey(key);
        return window().heard;
    }

    void press(int key) { window().pressKey(key); }
};

TEST_F(ScreenReader, EachKeyBringsTheNewsOfItsStepOnceInOrder)
{
    // A triple, a won Stand, a tie, then a consecutive hand bet with everything and lost.
    arrangeHands({{7, 7, 7}, {6, 9, J}, {4, 2, 4}, {8, 2, 9}});
    ASSERT_EQ(window().focus, "cmdAnteUp");

    EXPECT_EQ(heardAfter(KeyCode::Enter),
              (Heard{"focus Table", "notice Seven, seven and seven, triple! You won 55", "focus cmdAnteUp: Ante Up"}))
        << "a pair tells all three cards and the outcome; not the shuffle nor a half-dealt table";
    EXPECT_EQ(heardAfter(KeyCode::Enter),
              (Heard{"focus Table", "notice Six and jack spread 4 pays 1 to 1", "focus cmdDouble: Bet"}))
        << "the outer cards, the odds, then Bet";
    EXPECT_EQ(heardAfter(KeyCode::Shift),
              (Heard{"focus Table", "notice Nine, you won 5, account 160", "focus cmdAnteUp: Ante Up"}));
    EXPECT_EQ(heardAfter(KeyCode::Enter),
              (Heard{"focus Table", "notice Four, two and four, pair, tie hand!", "focus cmdAnteUp: Ante Up"}));

    for (int raise = 0; raise < 15; ++raise)
        EXPECT_EQ(heardAfter(KeyCode::Up), Heard());
    ASSERT_EQ(ante(), 80);
    EXPECT_EQ(heardAfter(KeyCode::Enter),
              (Heard{"focus Table", "notice Eight and nine consecutive pays 4 to 1", "focus cmdDouble: Bet"}));
    EXPECT_EQ(heardAfter(KeyCode::Enter),
              (Heard{"focus Table", "notice Two, you lose, account 0", "notice You're broke!",
                     "notice Choose Game, Start Again"}))
        << "the game over and how to start again, the account said once";
    EXPECT_EQ(heardAfter(KeyCode::Enter), (Heard{"focus cmdAnteUp: Ante Up"}));
}

TEST_F(ScreenReader, NothingIsSaidOfATableStillBeingDealt)
{
    arrangeHands({{A, 2, 5}});
    int waits = 0;
    clock.onWait = [&](int) {
        ++waits;
        EXPECT_EQ(window().focus, "Table");
        EXPECT_EQ(form->accessibleName() + form->accessibleDescription(), "") << "the table says nothing";
    };
    const Heard heard = heardAfter(KeyCode::Enter);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[1], "notice Ace and five spread 8 pays 1 to 1");
    EXPECT_GT(waits, 0);
    for (const char* name : {"cmdDouble", "cmdStand"})
        EXPECT_EQ(button(name)->accessibleDescription(), "") << name << " says only its name";
}

TEST_F(ScreenReader, TheMessageLineReadsInWords)
{
    EXPECT_EQ(label("labMessage")->accessibleName(), "Place ante to deal");
    arrangeHands({{8, 2, 9}});
    const Heard heard = heardAfter(KeyCode::Enter);
    EXPECT_EQ(message(), "Consecutive pays 4:1") << "the line still shows the odds as ever";
    EXPECT_EQ(label("labMessage")->accessibleName(), "Consecutive pays 4 to 1");
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[1], "notice Eight and nine consecutive pays 4 to 1");
}

TEST_F(ScreenReader, TheMoneyIsReadWithItsMeaning)
{
    auto name = [this](const char* label) { return this->label(label)->accessibleName(); };
    EXPECT_EQ(name("labAnte"), "Ante 5");
    EXPECT_EQ(name("labAccount"), "Account 100");
    press(KeyCode::Up);
    EXPECT_EQ(name("labAnte"), "Ante 10");
    EXPECT_EQ(ante(), 10) << "the caption stays the bare number";
    EXPECT_EQ(label("labAccount")->caption(), "100");
}

} // namespace
