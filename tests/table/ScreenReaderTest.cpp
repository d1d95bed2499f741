// A screen reader speaks what has the focus: at every step of a game played from the keyboard one
// shown object of the table window has it, and it tells the message line and the cards.
#include "TableFixture.h"

#include "KeyCodes.h"

namespace {

constexpr int J = 11;

class ScreenReader : public TableFixture
{
protected:
    ScreenReader() { form->show(); }

    std::string focusName() const { return window().focus.empty() ? "nothing" : window().focus; }

    // What the focused object says: its name (a button's caption where it has none), then its
    // description.
    std::string spoken() const
    {
        const std::string& focus = window().focus;
        if (focus == "Table")
            return form->accessibleName() + ' ' + form->accessibleDescription();
        const auto* button = form->find<TButton>(focus);
        if (!button)
            return {};
        const std::string& name = button->accessibleName().empty() ? button->caption() : button->accessibleName();
        return name + ' ' + button->accessibleDescription();
    }

    // One shown object of the table window has the focus and tells the table as a player sees it.
    void expectFocusOn(const std::string& expected, const char* step)
    {
        SCOPED_TRACE(step);
        ASSERT_FALSE(window().focus.empty());
        EXPECT_EQ(window().focus, expected);
        if (expected != "Table") {
            EXPECT_TRUE(shown(expected.c_str()));
        }
        const std::string says = spoken();
        EXPECT_NE(says.find(message()), std::string::npos) << says;
        EXPECT_NE(says.find(form->tableDescription()), std::string::npos) << says;
        EXPECT_NE(says.find("Account " + std::to_string(account())), std::string::npos) << says;
    }

    void press(int key) { window().pressKey(key); }
};

bool startsWith(const std::string& text, const std::string& start)
{
    return text.starts_with(start);
}

TEST_F(ScreenReader, TheFocusFollowsAWholeGameAndTellsEachStep)
{
    // A won hand, a pair, then a Bet of everything that is lost.
    arrangeHands({{6, 9, J}, {4, 2, 4}, {2, 10, 3}});
    expectFocusOn("cmdAnteUp", "a new game");
    EXPECT_TRUE(startsWith(spoken(), "Ante Up Place ante to deal. Left: empty.")) << spoken();

    std::vector<std::string> focusDuringWaits;
    clock.onWait = [&](int) {
        expectFocusOn("Table", "inside a wait");
        focusDuringWaits.push_back(spoken());
    };
    press(KeyCode::Enter);
    ASSERT_FALSE(focusDuringWaits.empty());
    EXPECT_TRUE(startsWith(focusDuringWaits[0], "Left: face down. Middle: empty. Right: empty. "
                                                "Shuffling deck... Account 95."))
        << focusDuringWaits[0];
    expectFocusOn("cmdDouble", "Bet and Stand offered");
    EXPECT_EQ(spoken(), "Bet Spread 4 pays 1:1. Left: six of clubs. Middle: face down. Right: jack of clubs. "
                        "Account 95.");

    focusDuringWaits.clear();
    press(KeyCode::Shift);
    EXPECT_NE(std::find(focusDuringWaits.begin(), focusDuringWaits.end(),
                        "Left: six of clubs. Middle: nine of clubs. Right: jack of clubs. You won 5. Account 105."),
              focusDuringWaits.end())
        << ::testing::PrintToString(focusDuringWaits);
    expectFocusOn("cmdAnteUp", "after the hand");
    EXPECT_EQ(spoken(), "Ante Up You won 5. Place ante to deal. Left: six of clubs. Middle: nine of clubs. "
                        "Right: jack of clubs. Account 105.");

    press(KeyCode::Up);
    press(KeyCode::Enter);
    expectFocusOn("cmdAnteUp", "after a pair");
    EXPECT_TRUE(startsWith(spoken(), "Ante Up Pair - tie hand! Place ante to deal.")) << spoken();

    clock.onWait = nullptr;
    for (int raise = 0; raise < 10; ++raise)
        press(KeyCode::Up);
    ASSERT_EQ(ante(), 50);
    press(KeyCode::Enter);
    press(KeyCode::Enter);
    ASSERT_EQ(message(), "Choose Game>Start Again");
    expectFocusOn("Table", "game over");
    EXPECT_TRUE(spoken().ends_with("You lose. You're broke! Choose Game>Start Again. Account 5.")) << spoken();

    press(KeyCode::Enter);
    expectFocusOn("cmdAnteUp", "a new game from the keyboard");
    EXPECT_EQ(spoken().find("broke"), std::string::npos) << "a new game forgets the last one's outcome";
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
