// Hidden hand controls do nothing, however they are reached: a direct call of their handler, or a
// press of the control itself. And hands nested inside abandoned hands' waits stay few, however
// many new games and antes a script crams into them.
#include "TableFixture.h"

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

TEST_F(HiddenControls, NewHandsInsideAbandonedOnesStayFewAndTheGameGoesOn)
{
    // Ctrl+N then Enter inside every wait, thousands of times: each would nest one more hand.
    constexpr int Starts = 3000;
    int starts = 0;
    int depth = 0;
    int deepest = 0;
    clock.onWait = [&](int) {
        if (starts == Starts)
            return;
        ++starts;
        ++depth;
        deepest = std::max(deepest, depth);
        form->cmdNewGame_Click();
        form->cmdAnteUp_Click();
        --depth;
    };
    // Once the refused hand lets the abandoned ones unwind, the script antes again from the top.
    while (starts < Starts) {
        if (shown("cmdAnteUp"))
            form->cmdAnteUp_Click();
        else if (shown("cmdStand"))
            form->cmdStand_Click();
        else
            form->cmdNewGame_Click();
    }
    clock.onWait = nullptr;

    EXPECT_LE(deepest, 8);
    EXPECT_TRUE(form->Idle);
    // Whatever the last nested hand did, the table is in a state a player can go on from.
    if (shown("cmdDouble"))
        form->cmdStand_Click();
    ASSERT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
    const int before = account();
    arrangeHands({{3, 5, 9}});
    form->cmdNewGame_Click();
    form->cmdAnteUp_Click();
    EXPECT_EQ(account(), 95) << "a new game after the storm deals as usual (from " << before << ")";
    EXPECT_EQ(shownControls(), "cmdDouble cmdStand");
}

} // namespace
