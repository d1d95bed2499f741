#pragma once

#include "Clock.h"
#include "GamePace.h"

#include <algorithm>
#include <functional>

// A clock whose time moves only when the table waits. Each wait serves the pending events (where
// a front-end has events: `serveEvents`), lets the test act (press a key, start a new game, ask for
// a repaint, turn the clock), then moves the time on by at most `step` milliseconds, wrapping at
// midnight.
class FakeClock : public Clock
{
public:
    static constexpr int Day = 24 * 60 * 60 * 1000;

    int timeOfDay() override { return now; }

    void waitForEvents(int maxMs) override
    {
        ++waits;
        if (serveEvents)
            serveEvents();
        if (onWait)
            onWait(waits);
        now = (now + std::min(maxMs, step)) % Day;
    }

    int now = 12 * 60 * 60 * 1000;
    int step = GamePace::CardTurnMs;
    int waits = 0;
    // Called with the number of the wait, counting from 1.
    std::function<void(int)> onWait;
    std::function<void()> serveEvents;
};
