#pragma once

#include <string>
#include <vector>

class ArrangedDeck;
class FakeClock;
class TForm1;

// Scripted play that stops at the moments a player sees during hands, the same on every front-end:
// each scene starts on a table fresh from start-up, and at each of its frames the window must show
// the picture of that name. A frame is reached at a wait of the clock, after the front-end has
// served its events, or once a handler has returned.
class FrameStage
{
public:
    virtual ~FrameStage() = default;
    virtual TForm1& table() = 0;
    virtual FakeClock& tableClock() = 0;
    virtual ArrangedDeck& tableDeck() = 0;
    // The window shows this frame now, once the front-end has put on the screen what changed.
    virtual void expectFrame(const std::string& frame) = 0;
};

struct FrameScene
{
    const char* name;
    void (*play)(FrameStage& stage);
};

// Every scene, and so every frame: the place-holders, the left card turning, the outer cards
// turned around the middle card's back, the decision, the middle card's back after Stand and after
// Bet, its face with the outcome, the outcome flashed, a pair, and the game over in both colourings.
const std::vector<FrameScene>& frameScenes();
