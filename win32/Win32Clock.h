#pragma once

#include "Clock.h"

#include <windows.h>

#include <functional>

// The local wall clock on Windows. A wait blocks on the thread's message queue, without spinning,
// until messages arrive, its time is up, or the local time of day jumps: at midnight, where summer
// time starts or ends, or when the system's clock is set (WM_TIMECHANGE, which Windows sends to
// top-level windows only: the clock keeps a hidden one of its own to hear it). The messages that
// arrived are handed one by one to the front-end's dispatch, the one its main loop uses too, so
// the keys reach the forms inside a wait as outside.
//
// Make it on the thread whose messages it serves.
class Win32Clock : public Clock
{
public:
    using Dispatch = std::function<void(MSG&)>;

    // `quitting` runs when a wait meets WM_QUIT, which it posts again for the main loop: the
    // front-end abandons the running hand there, so that the loop is reached at once.
    explicit Win32Clock(Dispatch dispatch, std::function<void()> quitting = {});
    ~Win32Clock() override;
    Win32Clock(const Win32Clock&) = delete;
    Win32Clock& operator=(const Win32Clock&) = delete;

    int timeOfDay() override;
    void waitForEvents(int maxMs) override;

private:
    enum class Served { Nothing, Messages, Quit };
    Served servePending();

    Dispatch dispatch_;
    std::function<void()> quitting_;
    // Without it (no window could be made) waits still end by the time they read, only up to one
    // wait's length late after the clock is set.
    HWND listener_ = nullptr;
    // Counts the clock's settings, so that nested waits each see one that came during them.
    unsigned clockSets_ = 0;
};

// How long a wait of at most maxMs that starts at `utcNow` may block before the local time of day
// in `zone` jumps (TimeOfDayJumps.h).
int msBeforeTimeOfDayJumps(const SYSTEMTIME& utcNow, const TIME_ZONE_INFORMATION& zone, int maxMs);
