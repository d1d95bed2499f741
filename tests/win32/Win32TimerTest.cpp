// A window's timer on Windows (SetTimer) ticks at the pace its form asks for: the shared tests of
// the blinker and the flashing see only the form's side, and the desktop's that ticks come.
#include "Controls.h"
#include "TableLayout.h"
#include "Win32FrontEnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TimedWindow : public TForm
{
public:
    TimedWindow(FrontEnd& frontEnd, int intervalMs) : TForm(frontEnd, TableLayout::Form)
    {
        timer = add<TTimer>("Pace", intervalMs);
    }
    TTimer* timer;
};

// The milliseconds from the start of the timer to its `ticks`th tick, served by the one dispatch;
// a timer that never ticks ends the wait after ten seconds.
ULONGLONG msToTicks(Win32FrontEnd& frontEnd, TTimer& timer, std::size_t ticks)
{
    std::vector<ULONGLONG> at;
    timer.onTimer = [&at] { at.push_back(GetTickCount64()); };
    const ULONGLONG start = GetTickCount64();
    timer.start();
    for (ULONGLONG now = start; at.size() < ticks && now - start < 10'000; now = GetTickCount64()) {
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(start + 10'000 - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message{};
        while (at.size() < ticks && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            frontEnd.dispatch(message);
    }
    timer.stop();
    return at.size() == ticks ? at.back() - start : ~0ull;
}

// Bounded loosely both ways, for a loaded machine serves a timer late and Windows rounds it up to
// its own tick of about 16 ms; but a timer at another pace (a fixed one, the system's least, a
// wrong unit) falls outside.
TEST(Win32TimerTest, TicksAtTheIntervalTheFormAsksFor)
{
    Win32FrontEnd frontEnd{GetModuleHandleW(nullptr)};
    struct Case
    {
        int intervalMs;
        int ticks;
    };
    for (const Case c : {Case{20, 6}, Case{60, 3}}) {
        SCOPED_TRACE(c.intervalMs);
        TimedWindow window(frontEnd, c.intervalMs);
        const ULONGLONG expected = ULONGLONG(c.intervalMs) * c.ticks;
        const ULONGLONG took = msToTicks(frontEnd, *window.timer, c.ticks);
        EXPECT_GE(took, expected * 4 / 5);
        EXPECT_LE(took, expected * 2 + 300);
    }
}

} // namespace
