// The table's keys with the game's key codes as a front-end reports them: where the form sends
// each, what the key hook does with it in each state, and whether it is consumed or passed on.
#include "TableFixture.h"

#include "KeyCases.h"
#include "KeyCodes.h"

namespace {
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
    std::string table() const { return tableInShort(*form); }

    void toDecision() { form->cmdAnteUp_Click(); }
    void toGameOver()
    {
        form->StartGame(19);
        form->cmdAnteUp_Click();
        form->cmdDouble_Click();
    }
};

const std::string Ante = "Place ante to deal | cmdAnteUp labAnte UpDown";

// Where the form sends each key (the key hook, the menu, the system, or nowhere) and what the table
// shows afterwards; the front-ends' tests play the same cases with their own real keys.
TEST_F(Keyboard, EachKeyInEachStateBetweenHandsGoesWhereTheFormSendsIt)
{
    for (const KeyCase& c : keyCases()) {
        SCOPED_TRACE(describe(c));
        enterKeyCase(*form, random, c);
        form->Howtoplay1->onClick = [] {};
        EXPECT_EQ(form->keyPressed(c.key, c.held), c.route);
        EXPECT_EQ(tableInShort(*form), c.after);
    }
}

// A button that takes no keys of its own never sees a release but the modifier keys': its release
// of Space would press it while the mouse holds it down.
TEST_F(Keyboard, AReleaseReachesTheFocusedControlUnlessItIsAHandButton)
{
    struct Case { const char* focus; int key; bool reaches; };
    const Case cases[] = {
        {"cmdAnteUp", KeyCode::Space, false}, {"cmdAnteUp", KeyCode::Enter, false}, {"cmdAnteUp", A, false},
        {"cmdAnteUp", KeyCode::Shift, true},  {"cmdAnteUp", KeyCode::Alt, true},    {"cmdAnteUp", KeyCode::Control, true},
        {"Table", KeyCode::Space, true},      {"Table", A, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
        if (std::string(c.focus) == "Table")
            form->setFocus();
        else
            form->find<TControl>(c.focus)->setFocus();
        EXPECT_EQ(form->keyReleased(c.key), c.reaches);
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
    for (int key : {KeyCode::Shift, KeyCode::Down, KeyCode::PageDown, KeyCode::Left, A}) {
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
