/*
 * Plays a table of key presses against the real game window and checks each from several sides:
 * the route the form announces, whether the window acts on the key, which menu entry ran and what
 * the table shows at the end. playKeyCases puts the table into a row's state with enterKeyCase,
 * sends the presses and releases through the stage, then compares tableInShort with the row's
 * text. Each row starts a new game on an arranged deck, so rows do not depend on each other. The
 * questions about routes must come before the key is served, since serving it can change the state
 * they are answered from.
 */
#include "KeyCases.h"

#include "ArrangedDeck.h"
#include "MainForm.h"

#include <gtest/gtest.h>

namespace {

using Route = TForm::KeyRoute;
constexpr KeyModifiers None{};
constexpr KeyModifiers Ctrl{.ctrl = true};
constexpr KeyModifiers Alt{.alt = true};
constexpr KeyModifiers ShiftHeld{.shift = true};
// X names no menu of the bar.
constexpr int A = KeyCode::letter('A'), N = KeyCode::letter('N'), X = KeyCode::letter('X');
// Relies on the function keys having consecutive codes.
constexpr int F5 = KeyCode::F1 + 4;

// Whether the window acts on the key: a host that shares the keyboard (the browser) gets the rest.
constexpr bool Acts = true;
constexpr bool LeftToHost = false;

// These texts are compared whole with what tableInShort builds, so the order of the controls, the
// spaces and the bars must match it exactly.
constexpr const char* Ante100 = "Place ante to deal | cmdAnteUp labAnte UpDown | ante 5 | account 100";
constexpr const char* Ante10 = "Place ante to deal | cmdAnteUp labAnte UpDown | ante 10 | account 100";
// The outer cards 3 and 9 leave five ranks between them, 4 to 8. The ante of 5 has already gone
// from the account, 100 to 95.
constexpr const char* Decision = "Spread 5 pays 1:1 | cmdDouble cmdStand | ante 5 | account 95";
// The bet costs another 5 on top of the ante: 100 - 5 - 5 = 90. Standing loses the ante alone and
// leaves 95, so the account tells the two apart.
constexpr const char* BetAndLost = "Place ante to deal | cmdAnteUp labAnte UpDown | ante 5 | account 90";
constexpr const char* StoodAndLost = "Place ante to deal | cmdAnteUp labAnte UpDown | ante 5 | account 95";
// Starts from 19: 19 - 5 - 5 = 9. No hand control is shown, which leaves two spaces between the
// bars.
constexpr const char* Over = "Choose Game>Start Again |  | ante 5 | account 9";

// Routes are compared through these words as well as described by them, so that a failed check
// prints words instead of numbers.
const char* routeName(Route route)
{
    switch (route) {
    case Route::Hook:
        return "the key hook";
    case Route::MenuEntry:
        return "a menu entry";
    case Route::WindowMenus:
        return "the window's menus";
    case Route::System:
        return "the system";
    case Route::Dropped:
        return "nowhere";
    }
    return "?";
}

// The modifier keys a case holds down before its key, in the order a player presses them.
std::vector<int> modifierKeysOf(const KeyCase& keyCase)
{
    std::vector<int> keys;
    // The key under test is left out, as playKeyCases presses it separately. Ctrl+Shift+N gives
    // Control and Shift; Shift on its own gives an empty list, though its row has the shift flag
    // set.
    if (keyCase.held.ctrl && keyCase.key != KeyCode::Control)
        keys.push_back(KeyCode::Control);
    if (keyCase.held.alt && keyCase.key != KeyCode::Alt)
        keys.push_back(KeyCode::Alt);
    if (keyCase.held.shift && keyCase.key != KeyCode::Shift)
        keys.push_back(KeyCode::Shift);
    return keys;
}

std::string focusName(const TForm1& table)
{
    // No focused control means the focus is on the table itself, named as the rows name it.
    const TControl* focused = table.focusedControl();
    return focused ? focused->name() : "Table";
}

} // namespace

const std::vector<KeyCase>& keyCases()
{
    // A row that ends early has no repeats, no check of the release and no check of the focus. The
    // Shift+Tab row passes {} for the release to skip that check and still name the focus it
    // expects.
    static const std::vector<KeyCase> cases{
        // The hand buttons take no keys of their own: the hook's, the menu's, and the keys that
        // move the focus or reach the menus; the rest go nowhere.
        {"ante", "cmdAnteUp", KeyCode::Enter, None, Route::Hook, Acts, Decision},
        {"ante", "cmdAnteUp", KeyCode::Enter, Ctrl, Route::Hook, Acts, Decision},
        {"ante", "cmdAnteUp", KeyCode::Enter, Alt, Route::Hook, Acts, Decision},
        // Shift stands only released alone, where Stand shows.
        {"ante", "cmdAnteUp", KeyCode::Shift, ShiftHeld, Route::Dropped, LeftToHost, Ante100, 0, Route::System},
        {"ante", "cmdAnteUp", KeyCode::Space, None, Route::Hook, Acts, Ante100},
        {"ante", "cmdAnteUp", KeyCode::Up, None, Route::Hook, Acts, Ante10},
        {"ante", "cmdAnteUp", KeyCode::PageUp, None, Route::Hook, Acts, Ante10},
        {"ante", "cmdAnteUp", KeyCode::Down, None, Route::System, Acts, Ante100},
        {"ante", "cmdAnteUp", KeyCode::PageDown, None, Route::Dropped, LeftToHost, Ante100},
        {"ante", "cmdAnteUp", KeyCode::Left, None, Route::System, Acts, Ante100},
        {"ante", "cmdAnteUp", KeyCode::Tab, None, Route::System, Acts, Ante100},
        {"ante", "cmdAnteUp", KeyCode::Escape, None, Route::Dropped, LeftToHost, Ante100},
        {"ante", "cmdAnteUp", A, None, Route::Dropped, LeftToHost, Ante100},
        {"ante", "cmdAnteUp", KeyCode::Other, None, Route::Dropped, LeftToHost, Ante100},
        {"ante", "cmdAnteUp", N, Ctrl, Route::MenuEntry, Acts, Ante100},
        {"ante", "cmdAnteUp", N, {.ctrl = true, .shift = true}, Route::Dropped, LeftToHost, Ante100},
        {"ante", "cmdAnteUp", KeyCode::F1, None, Route::MenuEntry, Acts, Ante100},
        {"ante", "cmdAnteUp", KeyCode::F1, ShiftHeld, Route::Dropped, LeftToHost, Ante100},
        {"ante", "cmdAnteUp", KeyCode::Space, Alt, Route::WindowMenus, LeftToHost, Ante100},
        {"ante", "cmdAnteUp", X, Alt, Route::WindowMenus, LeftToHost, Ante100},
        {"ante", "cmdAnteUp", F5, None, Route::Dropped, LeftToHost, Ante100},
        // The table takes keys of its own, as the system has them: none plays.
        {"ante", "Table", KeyCode::Shift, ShiftHeld, Route::System, LeftToHost, Ante100, 0, Route::System},
        {"ante", "Table", A, None, Route::System, LeftToHost, Ante100},
        {"ante", "Table", KeyCode::Enter, None, Route::Hook, Acts, Decision},
        {"decision", "cmdDouble", KeyCode::Enter, None, Route::Hook, Acts, BetAndLost},
        {"decision", "cmdStand", KeyCode::Enter, None, Route::Hook, Acts, BetAndLost},
        {"decision", "cmdDouble", KeyCode::Shift, ShiftHeld, Route::Hook, Acts, StoodAndLost, 0, Route::Hook},
        {"decision", "cmdStand", KeyCode::Shift, ShiftHeld, Route::Hook, Acts, StoodAndLost, 0, Route::Hook},
        // Held, it stands once, at its release.
        {"decision", "cmdDouble", KeyCode::Shift, ShiftHeld, Route::Hook, Acts, StoodAndLost, 3, Route::Hook},
        // Shift with another key is that key's: Stand is a Shift+Tab away from Bet and back.
        {"decision", "cmdStand", KeyCode::Tab, ShiftHeld, Route::System, Acts, Decision, 0, {}, "cmdDouble"},
        {"decision", "cmdDouble", N, {.ctrl = true, .shift = true}, Route::Dropped, LeftToHost, Decision},
        {"decision", "cmdDouble", KeyCode::F1, ShiftHeld, Route::Dropped, LeftToHost, Decision},
        {"decision", "cmdDouble", KeyCode::Space, None, Route::Hook, Acts, Decision},
        {"decision", "cmdStand", KeyCode::Space, None, Route::Hook, Acts, Decision},
        {"decision", "cmdDouble", KeyCode::Up, None, Route::Hook, Acts, Decision},
        {"decision", "cmdDouble", KeyCode::PageDown, None, Route::Hook, Acts, Decision},
        {"decision", "cmdDouble", KeyCode::Right, None, Route::System, Acts, Decision},
        {"decision", "cmdDouble", N, Ctrl, Route::MenuEntry, Acts, Ante100},
        {"over", "Table", KeyCode::Enter, None, Route::Hook, Acts, Ante100},
        {"over", "Table", KeyCode::Shift, ShiftHeld, Route::System, LeftToHost, Over, 0, Route::System},
        {"over", "Table", KeyCode::Space, None, Route::Hook, Acts, Over},
        {"over", "Table", KeyCode::Up, None, Route::Hook, Acts, Over},
        {"over", "Table", KeyCode::Down, None, Route::Hook, Acts, Over},
        {"over", "Table", KeyCode::Tab, None, Route::System, Acts, Over},
    };
    return cases;
}

std::string describe(const KeyCase& keyCase)
{
    std::string held;
    if (keyCase.held.ctrl)
        held += "Ctrl+";
    if (keyCase.held.alt)
        held += "Alt+";
    // Shift as the key itself is not also named as a modifier.
    if (keyCase.held.shift && keyCase.key != KeyCode::Shift)
        held += "Shift+";
    const std::string repeats = keyCase.repeats ? " held for " + std::to_string(keyCase.repeats) + " repeats" : "";
    return std::string(keyCase.state) + ", focus on " + keyCase.focus + ", key " + held + std::to_string(keyCase.key)
           + repeats + " to " + routeName(keyCase.route);
}

KeyModifiers heldAfter(KeyModifiers held, int key, bool down)
{
    // With Ctrl held, pressing Shift gives both flags and pressing N changes nothing; releasing
    // Shift then leaves Ctrl.
    held.ctrl = key == KeyCode::Control ? down : held.ctrl;
    held.alt = key == KeyCode::Alt ? down : held.alt;
    held.shift = key == KeyCode::Shift ? down : held.shift;
    return held;
}

std::string tableInShort(const TForm1& table)
{
    std::string shown;
    // The list's type is spelled out because the pointers are of different control classes, from
    // which no common type would be deduced. The order here is the order of names in the expected
    // texts.
    for (const TControl* control : std::initializer_list<const TControl*>{table.cmdAnteUp, table.labAnte, table.UpDown,
                                                                          table.cmdDouble, table.cmdStand}) {
        if (control->isVisible())
            shown += (shown.empty() ? "" : " ") + control->name();
    }
    return table.labMessage->caption() + " | " + shown + " | ante " + table.labAnte->caption() + " | account "
           + table.labAccount->caption();
}

void enterKeyCase(TForm1& table, ArrangedDeck& deck, const KeyCase& keyCase)
{
    // Made a string so that the comparisons below are of text, not of pointers.
    const std::string state = keyCase.state;
    // A hand that offers Bet and Stand and loses.
    deck.arrange(deckWithHands({{3, 9, 9}, {3, 9, 9}}));
    // With 19, one ante and one lost bet are enough to end the game; 100 leaves plenty for a hand.
    table.StartGame(state == "over" ? 19 : 100);
    // The hand is played by calling the handlers directly, so reaching a state does not depend on
    // the key routes being tested.
    if (state != "ante")
        table.cmdAnteUp_Click();
    if (state == "over")
        table.cmdDouble_Click();
    // Comes last, so that the row's focus replaces whatever the new game or the hand left.
    if (std::string(keyCase.focus) == "Table")
        table.setFocus();
    else
        table.find<TControl>(keyCase.focus)->setFocus();
}

void playKeyCases(KeyStage& stage)
{
    TForm1& table = stage.table();
    std::string chosen;
    // The help page opens no browser here; the other entries do what they do, and say so.
    for (const char* name : {"New1", "Howtoplay1"}) {
        TMenuItem* entry = table.find<TMenuItem>(name);
        // The old handler is copied into `then` before the assignment replaces it. New1 still
        // starts a new game, which is why Ctrl+N at the decision ends with an account of 100; for
        // Howtoplay1 `then` is empty and the choice is just noted.
        entry->onClick = [&chosen, name, then = std::string(name) == "New1" ? entry->onClick : nullptr] {
            chosen = name;
            if (then)
                then();
        };
    }
    for (const KeyCase& keyCase : keyCases()) {
        // Adds the row's description to any failure below, including those of checks that are the
        // same for all rows.
        SCOPED_TRACE(describe(keyCase));
        enterKeyCase(table, stage.tableDeck(), keyCase);
        chosen.clear();
        const std::vector<int> modifiers = modifierKeysOf(keyCase);
        KeyModifiers held{};
        for (const int modifier : modifiers) {
            // The flags already include the modifier being pressed: for Ctrl+Shift+N, Control goes
            // down with ctrl, then Shift with ctrl and shift.
            held = heldAfter(held, modifier, true);
            stage.keyDown(modifier, held, false);
        }
        // Uses the row's flags, not `held`: where the key is itself a modifier, `held` gets its
        // flag just below.
        EXPECT_STREQ(routeName(table.keyRoute(keyCase.key, keyCase.held)), routeName(keyCase.route))
            << "asked before the key is served";
        EXPECT_EQ(table.actsOnKey(keyCase.key, keyCase.held), keyCase.acts) << "whether the window acts on it";
        held = heldAfter(held, keyCase.key, true);
        const std::optional<bool> reached = stage.keyDown(keyCase.key, held, false);
        // Repeats come before the release, so a Shift that stood at its press or at each repeat
        // would not fit the row that expects a release to do it.
        for (int repeat = 0; repeat < keyCase.repeats; ++repeat)
            stage.keyDown(keyCase.key, held, true);
        // Asked while the key is still down, as the release itself may change the answer.
        if (keyCase.released) {
            EXPECT_STREQ(routeName(table.releaseRoute(keyCase.key)), routeName(*keyCase.released))
                << "its release, asked before it is served";
        }
        // The release carries the flags from before it, so a released Shift still has shift set;
        // the flag is dropped afterwards.
        stage.keyUp(keyCase.key, held);
        held = heldAfter(held, keyCase.key, false);
        // Modifiers come up in the reverse of the order they went down.
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
            stage.keyUp(*modifier, held);
            held = heldAfter(held, *modifier, false);
        }
        // Checks both ways: an entry that ran on another route fails, and so does a menu route
        // that ran none.
        EXPECT_EQ(!chosen.empty(), keyCase.route == TForm::KeyRoute::MenuEntry) << chosen;
        // Tests whether the stage could tell at all; the answer itself, which may be false, is
        // compared inside.
        if (reached) {
            EXPECT_EQ(*reached, keyCase.route == TForm::KeyRoute::System);
        }
        // Read after the modifiers are up, because Shift can stand at its release. After
        // Ctrl+Shift+N the table must still be at the decision.
        EXPECT_EQ(tableInShort(table), keyCase.after);
        if (keyCase.focusAfter && stage.movesFocus())
            EXPECT_EQ(focusName(table), keyCase.focusAfter);
    }
}
