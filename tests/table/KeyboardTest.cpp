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

// The form's cases of keys, pressed as a front-end reports them: each key's press and release; a key
// reaches the focused control where the form leaves it to the system.
class FakeKeys : public Keyboard, public KeyStage
{
protected:
    TForm1& table() override { return *form; }
    ArrangedDeck& tableDeck() override { return random; }
    std::optional<bool> keyDown(int key, KeyModifiers held, bool) override
    {
        return window().keyDown(key, held) == TForm::KeyRoute::System;
    }
    void keyUp(int key, KeyModifiers) override { window().keyUp(key); }
    // No system here carries out the keys the form leaves to it.
    bool movesFocus() const override { return false; }
};

// Where the form sends each key (the key hook, the menu, the system, or nowhere) and what the table
// shows afterwards; the front-ends' tests play the same cases with their own real keys.
TEST_F(FakeKeys, EachKeyInEachStateBetweenHandsGoesWhereTheFormSendsIt)
{
    form->Howtoplay1->onClick = [] {};
    playKeyCases(*this);
}

// A button that takes no keys of its own never sees a release but the modifier keys': its release
// of Space would press it while the mouse holds it down.
TEST_F(Keyboard, AReleaseReachesTheFocusedControlUnlessItIsAHandButton)
{
    using Route = TForm::KeyRoute;
    struct Case { const char* focus; int key; Route route; };
    const Case cases[] = {
        {"cmdAnteUp", KeyCode::Space, Route::Dropped}, {"cmdAnteUp", KeyCode::Enter, Route::Dropped},
        {"cmdAnteUp", A, Route::Dropped},              {"cmdAnteUp", KeyCode::Shift, Route::System},
        {"cmdAnteUp", KeyCode::Alt, Route::System},    {"cmdAnteUp", KeyCode::Control, Route::System},
        {"Table", KeyCode::Space, Route::System},      {"Table", A, Route::System},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
        if (std::string(c.focus) == "Table")
            form->setFocus();
        else
            form->find<TControl>(c.focus)->setFocus();
        EXPECT_EQ(form->releaseRoute(c.key), c.route);
        EXPECT_EQ(form->keyReleased(c.key), c.route);
    }
}

// Shift stands on its release alone, and only on the hand whose Stand showed at its press: not when
// it was pressed before the deal, nor held across a hand settled by a click.
TEST_F(Keyboard, ShiftStandsOnlyOnTheHandItWasPressedAt)
{
    window().keyDown(KeyCode::Shift, {.shift = true});
    form->cmdAnteUp_Click();
    window().keyUp(KeyCode::Shift);
    EXPECT_TRUE(shown("cmdStand")) << "pressed before the deal";

    window().keyDown(KeyCode::Shift, {.shift = true});
    form->cmdDouble_Click();
    form->cmdAnteUp_Click();
    EXPECT_EQ(form->releaseRoute(KeyCode::Shift), TForm::KeyRoute::System);
    window().keyUp(KeyCode::Shift);
    EXPECT_TRUE(shown("cmdStand")) << "held across a hand settled by a click";

    EXPECT_TRUE(window().pressKey(KeyCode::Shift));
    EXPECT_FALSE(shown("cmdStand"));
}

// Shift stands only released alone: any other key pressed while it is held makes it a
// combination, whichever is released first; a key held from before is no part of it.
TEST_F(Keyboard, ShiftWithAnyOtherKeyNeverStands)
{
    constexpr int Shift = KeyCode::Shift, Tab = KeyCode::Tab, Ctrl = KeyCode::Control;
    struct Step { int key; bool down; };
    struct Case { const char* what; std::vector<Step> steps; bool stands; };
    const Case cases[] = {
        {"Shift, repeated", {{Shift, true}, {Shift, true}, {Shift, false}}, true},
        {"Shift+Tab", {{Shift, true}, {Tab, true}, {Tab, false}, {Shift, false}}, false},
        {"Shift+Tab, Shift released first", {{Shift, true}, {Tab, true}, {Shift, false}, {Tab, false}}, false},
        // Tab went down before Shift, and no key while Shift was held.
        {"Tab held, then Shift alone", {{Tab, true}, {Shift, true}, {Shift, false}, {Tab, false}}, true},
        {"Tab held, then Shift+Tab", {{Tab, true}, {Shift, true}, {Tab, true}, {Shift, false}, {Tab, false}}, false},
        {"Ctrl+Shift", {{Ctrl, true}, {Shift, true}, {Shift, false}, {Ctrl, false}}, false},
        {"Shift+Ctrl", {{Shift, true}, {Ctrl, true}, {Ctrl, false}, {Shift, false}}, false},
        {"Shift+Tab twice", {{Shift, true}, {Tab, true}, {Tab, false}, {Tab, true}, {Tab, false}, {Shift, false}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->StartGame(100);
        toDecision();
        KeyModifiers held{};
        for (const Step& step : c.steps) {
            held = heldAfter(held, step.key, step.down);
            if (step.down)
                window().keyDown(step.key, held);
            else
                window().keyUp(step.key);
        }
        EXPECT_EQ(!shown("cmdStand"), c.stands);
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

    // A held Shift stands once, at its release, and a Shift pressed again during the hand's waits
    // stands on nothing.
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
    for (int repeat = 0; repeat < 5; ++repeat)
        window().keyDown(KeyCode::Shift, {.shift = true});
    EXPECT_EQ(stands, 0);
    window().keyUp(KeyCode::Shift);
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
