#pragma once

#include "CardFaces.h"
#include "SystemClock.h"
#include "RandomSource.h"

#include <functional>
#include <memory>

class TForm1;
class TfrmAbout;

// The whole program: the application object, its parts, the table shown, the event loop. Gives
// the exit code; `beforeShow` sees the table window just before it is first shown.
int runGame(int argc, char** argv, const std::function<void(TForm1&)>& beforeShow = {});

// The running program's parts, made in start-up's order: the table window, then the About box,
// created hidden. Needs the application object first.
class GameProgram
{
public:
    GameProgram();
    ~GameProgram();

    // False when the card library could not be initialised: the player has been told, and the
    // table window was never shown.
    bool started() const;
    TForm1& table() { return *form_; }

private:
    SystemClock clock_;
    ClockSeededRandom random_;
    CardFaces cards_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TfrmAbout> about_;
};
