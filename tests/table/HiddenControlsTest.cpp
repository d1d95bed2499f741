// Hidden hand controls do nothing, however they are reached: a direct call of their handler, or a
// press of the control itself. And an ante pressed inside the wait of a hand that a new game
// abandoned deals once, right after that hand has unwound, however many new games and antes a
// script crams into the waits.
#include "TableFixture.h"

#include "KeyCodes.h"

#include <algorithm>
#include <functional>

namespace {

// Everything a hidden control could wrongly change.
struct TableMoney
{
    int account;
    int ante;
    int stakeLimit;
    std::string message;
    int handNo;
    int stake;
    int phase;

    bool operator==(const TableMoney&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TableMoney& m)
{
    return out << "account " << m.account << ", ante " << m.ante << ", limit " << m.stakeLimit << ", \""
               << m.message << "\", hand " << m.handNo << ", stake " << m.stake << ", phase "
               << m.phase;
}

// A press of the control itself, as its peer passes on a click or an action of assistive technology.
void press(TControl* control)
{
    if (auto* button = dynamic_cast<TButton*>(control))
        button->click();
    if (auto* upDown = dynamic_cast<TUpDown*>(control)) {
        upDown->userStep(+1);
        upDown->userStep(-1);
    }
}

class HiddenControls : public TableFixture
{
protected:
    TableMoney money() const
    {
        return {account(), ante(), stakeLimit(), message(), form->HandNo, form->Stake, form->Phase};
    }

    // Presses every hidden hand control in every way, and checks that nothing moved.
    void pressEveryHiddenControl(const char* state)
    {
        SCOPED_TRACE(state);
        struct Control
        {
            const char* name;
            std::function<void()> handler;
        };
        const Control controls[] = {
            {"cmdAnteUp", [this] { form->cmdAnteUp_Click(); }},
            {"cmdDouble", [this] { form->cmdDouble_Click(); }},
            {"cmdStand", [this] { form->cmdStand_Click(); }},
            {"UpDown", [this] { form->UpDownClick(); }},
        };
        for (const Control& control : controls) {
            if (shown(control.name))
                continue;
            SCOPED_TRACE(control.name);
            auto* widget = form->find<TControl>(control.name);
            const TableMoney before = money();
            const int position = stepper()->Position();
            control.handler();
            press(widget);
            widget->setFocus();
            EXPECT_EQ(money(), before);
            EXPECT_EQ(stepper()->Position(), position);
            EXPECT_NE(window().focus, control.name) << "a hidden control takes no focus";
            ++pressed;
        }
    }

    // Runs the check at the first wait of the handler, when the hand is in the middle of it.
    void pressInsideTheWaitOf(const std::function<void()>& handler, const char* state)
    {
        bool done = false;
        clock.onWait = [&](int) {
            if (!done) {
                done = true;
                pressEveryHiddenControl(state);
            }
        };
        handler();
        clock.onWait = nullptr;
    }

    int pressed = 0;
};

TEST_F(HiddenControls, DoNothingInAnyStateOfTheTable)
{
    // A won hand, a lost hand, a pair, then a Bet that leaves the player broke.
    arrangeHands({{3, 5, 9}, {3, 9, 9}, {7, 2, 7}});
    form->show();

    pressEveryHiddenControl("a fresh table");
    pressInsideTheWaitOf([this] { form->cmdAnteUp_Click(); }, "the deal");
    pressEveryHiddenControl("Bet and Stand offered");
    pressInsideTheWaitOf([this] { form->cmdStand_Click(); }, "a Stand settling");
    pressEveryHiddenControl("after a won hand");

    form->cmdAnteUp_Click();
    pressInsideTheWaitOf([this] { form->cmdDouble_Click(); }, "a Bet settling");
    pressEveryHiddenControl("after a lost hand");

    pressInsideTheWaitOf([this] { form->cmdAnteUp_Click(); }, "a pair settling");
    pressEveryHiddenControl("after a pair");

    // Ante 40 of 80 and a Bet lost leaves nothing.
    form->StartGame(80);
    arrangeHands({{2, 10, 4}});
    stepper()->setPosition(40);
    form->UpDownClick();
    form->cmdAnteUp_Click();
    form->cmdDouble_Click();
    ASSERT_EQ(message(), "Choose Game>Start Again");
    pressEveryHiddenControl("game over");

    EXPECT_GT(pressed, 20) << "the states above hide controls to press";
}

TEST_F(HiddenControls, EveryAntePressedWhileAbandonedHandsUnwindIsDealtOnce)
{
    // Ctrl+N then Ante Up inside a wait of every hand, thousands of times, by Enter or by a click:
    // each Ante Up comes while the hand that Ctrl+N abandoned is still on the stack. Every third
    // time Enter comes twice, as a quick or held Enter would.
    form->show();
    arrangeHands({{3, 5, 9}});
    constexpr int Pairs = 3000;
    int pairs = 0;
    int depth = 0;
    int deepest = 0;
    clock.onWait = [&](int) {
        deepest = std::max(deepest, ++depth);
        if (pairs < Pairs) {
            ++pairs;
            window().pressKey(KeyCode::letter('N'), true);
            if (pairs % 2 == 0)
                button("cmdAnteUp")->click();
            else
                window().pressKey(KeyCode::Enter);
            if (pairs % 3 == 0)
                window().pressKey(KeyCode::Enter);
        }
        --depth;
    };
    window().pressKey(KeyCode::Enter);
    clock.onWait = nullptr;

    ASSERT_EQ(pairs, Pairs);
    EXPECT_EQ(deepest, 1) << "one hand at a time: none runs inside another's wait";
    // Each Ante Up was the first of its game, so each one dealt shuffles once.
    EXPECT_EQ(random.shuffles, Pairs + 1);
    // The last one dealt its hand in full, and only once.
    EXPECT_EQ(account(), 95);
    EXPECT_EQ(form->HandNo, 0);
    EXPECT_EQ(message(), "Spread 5 pays 1:1");
    EXPECT_EQ(shownControls(), "cmdDouble cmdStand");
    EXPECT_TRUE(form->Idle);
}

TEST_F(HiddenControls, ANewGameDropsAnAnteStillWaitingForTheAbandonedHand)
{
    // Ctrl+N, Ante Up, Ctrl+N in one wait: the second new game is what the table shows.
    bool pressed = false;
    clock.onWait = [&](int) {
        if (!pressed) {
            pressed = true;
            form->cmdNewGame_Click();
            form->cmdAnteUp_Click();
            EXPECT_EQ(shownControls(), "") << "the press is taken at once: its buttons go";
            form->cmdNewGame_Click();
        }
    };
    form->cmdAnteUp_Click();
    clock.onWait = nullptr;
    EXPECT_EQ(account(), 100);
    EXPECT_EQ(form->HandNo, -1);
    EXPECT_EQ(random.shuffles, 1);
    EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
}

} // namespace
