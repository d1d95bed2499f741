#pragma once

#include "Controls.h"
#include "KeyCodes.h"

#include <optional>
#include <string>
#include <vector>

class ArrangedDeck;
class TForm1;

// The table window's keys, one case each, the same on every front-end: in a state of the game, with
// the focus on a control or on the table, a key pressed as a player presses it: the modifier keys
// held down first (Ctrl, Alt, Shift), the key down, held for its repeats, and up, then the modifier
// keys up; where the form sends the key, whether the window acts on it, and what the table shows
// afterwards.
struct KeyCase
{
    const char* state; // "ante", "decision" or "over"
    const char* focus; // a control's name, or "Table"
    int key;
    KeyModifiers held; // with the key's own, where it is a modifier key
    TForm::KeyRoute route; // the key's press
    bool acts; // whether the window acts on the press (TForm::actsOnKey); a sharing host gets the rest
    const char* after; // tableInShort() afterwards
    int repeats = 0; // the system's repeated presses while the key is held
    std::optional<TForm::KeyRoute> released{}; // the key's release, where a case tells it
    const char* focusAfter = nullptr; // where the focus is afterwards, where the key moves it
};
const std::vector<KeyCase>& keyCases();
std::string describe(const KeyCase& keyCase);

// What a front-end's test supplies to play the cases on its own window.
class KeyStage
{
public:
    virtual ~KeyStage() = default;
    virtual TForm1& table() = 0;
    virtual ArrangedDeck& tableDeck() = 0;
    // A key's press on the focused control, as the system delivers it (`repeat`: while the key is
    // held), with the modifier keys held once it is down; answers whether it reached the control,
    // where the front-end can tell.
    virtual std::optional<bool> keyDown(int key, KeyModifiers held, bool repeat) = 0;
    // The key's release, with the modifier keys held before it.
    virtual void keyUp(int key, KeyModifiers held) = 0;
    // Whether the system moves the focus for the keys the form leaves to it.
    virtual bool movesFocus() const { return true; }
};

// Plays every case from a new game: the table afterwards, a menu entry chosen exactly where the
// form gives the key to it, and where the stage can tell, the key reaching the focused control
// exactly where the form leaves it to the system.
void playKeyCases(KeyStage& stage);

// The modifiers held once a key is down, or up: a modifier key's own changes; other keys leave them.
KeyModifiers heldAfter(KeyModifiers held, int key, bool down);

// Puts a table into a case's state, from a new game with 100, with the focus where the case has it.
void enterKeyCase(TForm1& table, ArrangedDeck& deck, const KeyCase& keyCase);
// What the player sees of the game, in short: message | shown hand controls | ante | account.
std::string tableInShort(const TForm1& table);
