#pragma once

#include "CardFaces.h"
#include "RandomSource.h"

#include <memory>

class Clock;
class FrontEnd;
class TForm1;
class TfrmAbout;

// The running program's parts, made in start-up's order: the table window, then the About box,
// created hidden. The front-end runs the event loop, which shows the table window.
class GameProgram
{
public:
    GameProgram(FrontEnd& frontEnd, Clock& clock);
    // Shuffles with `random` in place of the clock's seed: the tests that play a whole game on the
    // real program arrange its hands so. `random` outlives the program.
    GameProgram(FrontEnd& frontEnd, Clock& clock, RandomSource& random);
    ~GameProgram();

    // False when the card library could not be initialised: the player has been told, and the
    // table window must never be shown.
    bool started() const;
    TForm1& table() { return *form_; }

private:
    ClockSeededRandom random_;
    CardFaces cards_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TfrmAbout> about_;
};
