#pragma once

#include "Clock.h"

#include <QDateTime>
#include <QTimer>

#include <functional>
#include <memory>

class QSocketNotifier;

// The local wall clock. A wait blocks on the event queue, without spinning, until its time is up,
// until the local time of day jumps (midnight, a change to or from summer time), or until the
// system's clock is set, whichever comes first: the time of day may have ended the wait then.
class SystemClock : public Clock
{
public:
    using WallClock = std::function<QDateTime()>;

    SystemClock();
    // The wall clock's readings, and a descriptor that turns readable whenever the clock has been
    // set; the descriptor stays the caller's. Tests put in their own.
    SystemClock(WallClock wallClock, int clockSetFd);
    ~SystemClock() override;

    int timeOfDay() override;
    void waitForEvents(int maxMs) override;

private:
    void clockWasSet();

    WallClock wallClock_;
    int clockSetFd_ = -1;
    bool ownsClockSetFd_ = false;
    std::unique_ptr<QSocketNotifier> clockSetNotifier_;
    // Wakes the blocking wait when its time is up or the time of day jumps.
    QTimer alarm_;
};

// How long a wait of at most maxMs, starting at `now`, may sleep before the local time of day
// jumps (TimeOfDayJumps.h), in `now`'s time zone.
int msBeforeTimeOfDayJumps(const QDateTime& now, int maxMs);
