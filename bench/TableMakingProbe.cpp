// Makes the table as the game's start-up does, the table window and then its About box, and
// prints how long that took in milliseconds: the desktop's counterpart of the page's making of the
// same table (bench/web/web-bench.js), each in a fresh process, as a start-up is.
#include "GameProgram.h"
#include "GapjackApplication.h"
#include "QtFrontEnd.h"
#include "SystemClock.h"

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    GapjackApplication app(argc, argv);
    QtFrontEnd frontEnd;
    SystemClock clock;
    const auto began = std::chrono::steady_clock::now();
    const GameProgram program(frontEnd, clock);
    const auto made = std::chrono::steady_clock::now();
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(made - began).count());
    return program.started() ? 0 : 1;
}
