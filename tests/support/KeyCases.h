#pragma once

#include "Controls.h"
#include "KeyCodes.h"

#include <optional>
#include <string>
#include <vector>

class ArrangedDeck;
class TForm1;

// The table window's keys, one case each, the same on every front-end: in a state of the game, with
// the focus on a control or on the table, a key pressed with its modifiers; where the form sends
// it, and what the table shows afterwards.
struct KeyCase
{
    const char* state; // "ante", "decision" or "over"
    const char* focus; // a control's name, or "Table"
    int key;
    KeyModifiers held;
    TForm::KeyRoute route;
    const char* after; // tableInShort() afterwards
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
    // Presses and releases the key on the focused control, as the system delivers a key; answers
    // whether the press reached the control, where the front-end can tell.
    virtual std::optional<bool> press(int key, KeyModifiers held) = 0;
};

// Plays every case from a new game: the table afterwards, a menu entry chosen exactly where the
// form gives the key to it, and where the stage can tell, the key reaching the focused control
// exactly where the form leaves it to the system.
void playKeyCases(KeyStage& stage);

// Puts a table into a case's state, from a new game with 100, with the focus where the case has it.
void enterKeyCase(TForm1& table, ArrangedDeck& deck, const KeyCase& keyCase);
// What the player sees of the game, in short: message | shown hand controls | ante | account.
std::string tableInShort(const TForm1& table);
