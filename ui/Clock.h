#pragma once

// Time of day and the waiting between events, for the table's timed waits. The program runs on
// SystemClock; tests put in a clock whose time moves only when a wait asks it to.
class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since local midnight.
    virtual int timeOfDay() = 0;
    // Serves the pending events, blocking up to maxMs for the first one if none is there.
    virtual void waitForEvents(int maxMs) = 0;
};
