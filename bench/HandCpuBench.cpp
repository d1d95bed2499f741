// Plays whole hands on the shown table window with the real clock and prints the process's CPU
// time as a share of the wall time they took: "hand_cpu_percent <percent> <hands> <wall ms>".
// Usage: hand_cpu_bench [hands]
#include "GameProgram.h"
#include "GapjackApplication.h"
#include "MainForm.h"
#include "QtFrontEnd.h"
#include "SystemClock.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
double seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Lets the window appear and settle before anything is measured.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

int main(int argc, char** argv)
{
    const int hands = argc > 1 ? std::atoi(argv[1]) : 4;
    GapjackApplication app(argc, argv);
    QtFrontEnd frontEnd;
    SystemClock clock;
    GameProgram program(frontEnd, clock);
    if (!program.started())
        return 1;
    TForm1& form = program.table();
    form.show();
    settle(500);

    const TButton* stand = form.cmdStand;
    const double cpuStart = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wallStart = seconds(CLOCK_MONOTONIC);
    for (int hand = 0; hand < hands; ++hand) {
        form.cmdAnteUp_Click();
        // A pair settles within the ante; any other hand waits for Stand.
        if (!stand->isHidden())
            form.cmdStand_Click();
    }
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const double wall = seconds(CLOCK_MONOTONIC) - wallStart;
    std::printf("hand_cpu_percent %.2f %d %.0f\n", 100.0 * cpu / wall, hands, wall * 1000.0);
    return 0;
}
