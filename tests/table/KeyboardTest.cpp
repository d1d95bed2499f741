// The key hook's rules, through FormShortCut with the game's key codes as the window's key presses
// bring them: what each key does in each state, and whether it is consumed or passed on.
#include "TableFixture.h"

#include "KeyCodes.h"

namespace {
// Codes of keys the game does not use.
constexpr int Tab = 9, Escape = 27, Left = 37, Right = 39;
constexpr int A = KeyCode::letter('A'), Q = KeyCode::letter('Q'), X = KeyCode::letter('X');

class Keyboard : public TableFixture
{
protected:
    Keyboard()
    {
        form->show();
        // A hand that offers Bet and Stand and loses, then more of the same.
        arrangeHands({{3, 9, 9}, {3, 9, 9}, {4, 10, 10}, {4, 10, 10}, {5, J, J}});
    }

    static constexpr int J = 11;

    // Presses a key on the window; answers whether it got past the hook.
    bool press(int key, bool ctrl = false) { return !window().pressKey(key, ctrl); }

    // What the player sees of the game, in short.
    std::string table() const
    {
        return message() + " | " + shownControls() + " | ante " + std::to_string(ante()) + " | account "
               + std::to_string(account());
    }

    void toDecision() { form->cmdAnteUp_Click(); }
    void toGameOver()
    {
        form->StartGame(19);
        form->cmdAnteUp_Click();
        form->cmdDouble_Click();
    }
};

const std::string Ante = "Place ante to deal | cmdAnteUp labAnte UpDown";

TEST_F(Keyboard, EachKeyInEachStateBetweenHands)
{
    struct Case { const char* state; int key; bool passedOn; std::string after; };
    const std::string decision = "Spread 5 pays 1:1 | cmdDouble cmdStand | ante 5 | account 95";
    const std::string over = "Choose Game>Start Again |  | ante 5 | account 9";
    const Case cases[] = {
        {"ante", KeyCode::Enter, false, decision},
        {"ante", KeyCode::Shift, true, Ante + " | ante 5 | account 100"},
        {"ante", KeyCode::Space, false, Ante + " | ante 5 | account 100"},
        {"ante", KeyCode::Up, false, Ante + " | ante 10 | account 100"},
        {"ante", KeyCode::PageUp, false, Ante + " | ante 10 | account 100"},
        {"ante", KeyCode::Down, true, Ante + " | ante 5 | account 100"},
        {"ante", KeyCode::PageDown, true, Ante + " | ante 5 | account 100"},
        {"ante", Left, true, Ante + " | ante 5 | account 100"},
        {"ante", Escape, true, Ante + " | ante 5 | account 100"},
        {"ante", A, true, Ante + " | ante 5 | account 100"},
        {"ante", KeyCode::Other, true, Ante + " | ante 5 | account 100"},
        {"decision", KeyCode::Enter, false, Ante + " | ante 5 | account 90"}, // bet and lose
        {"decision", KeyCode::Shift, false, Ante + " | ante 5 | account 95"}, // stand and lose
        {"decision", KeyCode::Space, false, decision},
        {"decision", KeyCode::Up, false, decision},
        {"decision", KeyCode::PageDown, false, decision},
        {"decision", Right, true, decision},
        {"over", KeyCode::Enter, false, Ante + " | ante 5 | account 100"},
        {"over", KeyCode::Shift, true, over},
        {"over", KeyCode::Space, false, over},
        {"over", KeyCode::Up, false, over},
        {"over", KeyCode::Down, false, over},
        {"over", Tab, true, over},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " key " + std::to_string(c.key));
        form->StartGame(100);
        random.shuffles = 0;
        if (std::string(c.state) == "decision")
            toDecision();
        else if (std::string(c.state) == "over")
            toGameOver();
        EXPECT_EQ(press(c.key), c.passedOn);
        EXPECT_EQ(table(), c.after);
    }
}

TEST_F(Keyboard, EachKeyInsideTheWaitsOfAHand)
{
    // Inside a hand every hand control is hidden and Idle is false: Enter and the stepper keys do
    // nothing, Shift is passed on.
    struct Case { int key; bool passedOn; };
    const Case cases[] = {{KeyCode::Enter, false}, {KeyCode::Shift, true}, {KeyCode::Space, false},
                          {KeyCode::Up, false},    {KeyCode::PageDown, false}, {X, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        form->StartGame(19);
        std::vector<bool> passed;
        std::vector<std::string> seen;
        clock.onWait = [&](int) {
            const std::string before = table();
            passed.push_back(press(c.key));
            seen.push_back(table() == before ? "same" : "changed");
        };
        form->cmdAnteUp_Click(); // dealing: 2 waits
        form->cmdDouble_Click(); // settling: 13 waits, then broke
        clock.onWait = nullptr;
        EXPECT_EQ(passed, std::vector<bool>(15, c.passedOn));
        EXPECT_EQ(seen, std::vector<std::string>(15, "same"));
        EXPECT_EQ(account(), 9);
    }
}

TEST_F(Keyboard, AskingTheHookTwiceChangesNothing)
{
    // No rule both acts and passes a key on: a key passed on has done nothing.
    for (int key : {KeyCode::Shift, KeyCode::Down, KeyCode::PageDown, Left, A}) {
        const std::string before = table();
        EXPECT_FALSE(form->FormShortCut(key)) << key;
        EXPECT_FALSE(form->wouldTakeKey(key, {})) << key;
        EXPECT_EQ(table(), before) << key;
    }
    for (int key : {KeyCode::Enter, KeyCode::Space, KeyCode::Up, KeyCode::PageUp})
        EXPECT_TRUE(form->wouldTakeKey(key, {})) << key;
}

TEST_F(Keyboard, TheAnteStepsByFiveWithinItsLimits)
{
    std::vector<std::string> antes;
    std::vector<bool> passed;
    for (int i = 0; i < 10; ++i) {
        passed.push_back(press(KeyCode::Up));
        antes.push_back(label("labAnte")->caption());
        EXPECT_EQ(stepper()->Position(), ante());
    }
    EXPECT_EQ(antes, (std::vector<std::string>{"10", "15", "20", "25", "30", "35", "40", "45", "50", "50"}));
    EXPECT_EQ(passed, (std::vector<bool>{false, false, false, false, false, false, false, false, false, true}));
    for (int i = 0; i < 9; ++i)
        press(KeyCode::PageDown);
    EXPECT_EQ(ante(), 5);
    EXPECT_TRUE(press(KeyCode::Down));
    EXPECT_EQ(ante(), 5);

    form->StartGame(15); // stake limit 5
    for (int key : {KeyCode::Up, KeyCode::PageUp, KeyCode::Down, KeyCode::PageDown}) {
        EXPECT_TRUE(press(key));
        EXPECT_EQ(ante(), 5);
    }
}

TEST_F(Keyboard, UpIsPassedOnAtOnceWhenTheLimitFellToTheAnte)
{
    for (int i = 0; i < 9; ++i)
        press(KeyCode::Up);
    press(KeyCode::Enter); // ante 50
    press(KeyCode::Shift); // stand and lose: account 50, limit 25
    EXPECT_EQ(ante(), 25);
    EXPECT_TRUE(press(KeyCode::Up));
    EXPECT_EQ(ante(), 25);
}

TEST_F(Keyboard, HeldKeysNeverEnterAHandTwice)
{
    // A held Enter: a press, then repeats, also during the waits. A game one lost bet from its end.
    form->StartGame(19);
    int depth = 0, deepest = 0;
    clock.onWait = [&](int) {
        deepest = std::max(deepest, ++depth);
        press(KeyCode::Enter);
        --depth;
    };
    press(KeyCode::Enter);
    for (int repeat = 0; repeat < 20; ++repeat)
        press(KeyCode::Enter);
    EXPECT_EQ(deepest, 1);
    EXPECT_GT(random.shuffles, 1) << "the held Enter played through game over into a new game";

    // A held Shift stands once.
    clock.onWait = nullptr;
    form->StartGame(100);
    press(KeyCode::Enter);
    int stands = 0;
    clock.onWait = [&](int wait) {
        if (wait == 1)
            ++stands;
        press(KeyCode::Shift);
    };
    clock.waits = 0;
    press(KeyCode::Shift);
    press(KeyCode::Shift);
    EXPECT_EQ(stands, 1);
    EXPECT_EQ(account(), 95);
}

TEST_F(Keyboard, TheStepperArrowsMoveTheAnteWithinItsLimits)
{
    int changes = 0;
    const auto upDownClick = stepper()->onClick;
    stepper()->onClick = [&] {
        ++changes;
        upDownClick();
    };
    stepper()->userStep(-1);
    EXPECT_EQ(ante(), 5);
    EXPECT_EQ(changes, 0) << "no change at the lower limit";
    for (int i = 0; i < 12; ++i)
        stepper()->userStep(+1);
    EXPECT_EQ(ante(), 50);
    EXPECT_EQ(changes, 9);
    stepper()->setPosition(20);
    EXPECT_EQ(changes, 9) << "the program setting the position is no change event";
    stepper()->userStep(-1);
    EXPECT_EQ(ante(), 15);
}

TEST_F(Keyboard, AWholeGameFromTheKeyboardAlone)
{
    for (int i = 0; i < 9; ++i)
        press(KeyCode::Up); // ante 50
    press(KeyCode::Down);   // 45
    press(KeyCode::Enter);  // ante up: 55 left
    press(KeyCode::Shift);  // stand, lose: limit 25, ante 25
    EXPECT_EQ(table(), Ante + " | ante 25 | account 55");
    press(KeyCode::Enter); // ante 25: 30 left
    press(KeyCode::Enter); // bet 25 more, lose: 5 left
    EXPECT_EQ(message(), "Choose Game>Start Again");
    press(KeyCode::Enter); // a new game
    EXPECT_EQ(table(), Ante + " | ante 5 | account 100");
    press(Q, true);
    EXPECT_FALSE(form->isVisible());
}
} // namespace
