#pragma once

#include <QTimer>

// Time of day and the waiting between events, for the table's timed waits. Tests put in a clock
// whose time moves only when a wait asks it to.
class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since local midnight.
    virtual int timeOfDay() = 0;
    // Serves the pending events, blocking up to maxMs for the first one if none is there.
    virtual void waitForEvents(int maxMs) = 0;
};

class SystemClock : public Clock
{
public:
    SystemClock();
    int timeOfDay() override;
    void waitForEvents(int maxMs) override;

private:
    // Wakes the blocking wait when its time is up.
    QTimer alarm_;
};
