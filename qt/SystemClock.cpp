#include "SystemClock.h"

#include "TimeOfDayJumps.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimeZone>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// The kernel cancels a wall-clock timer armed this way whenever the clock is set, and its
// descriptor turns readable; the timer itself lies far enough ahead never to expire in a session.
bool armClockSetTimer(int fd)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec farAhead{};
    farAhead.it_value.tv_sec = now.tv_sec + 365 * 24 * 60 * 60;
    return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farAhead, nullptr) == 0;
}

// -1 where the system offers no such timer: waits then still end by the time they read, only
// up to one wait's length late.
int openClockSetTimer()
{
    const int fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd >= 0 && !armClockSetTimer(fd)) {
        close(fd);
        return -1;
    }
    return fd;
}
} // namespace

SystemClock::SystemClock() : SystemClock(&QDateTime::currentDateTime, openClockSetTimer())
{
    ownsClockSetFd_ = clockSetFd_ >= 0;
}

SystemClock::SystemClock(WallClock wallClock, int clockSetFd)
    : wallClock_(std::move(wallClock)), clockSetFd_(clockSetFd)
{
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    if (clockSetFd_ >= 0) {
        clockSetNotifier_ = std::make_unique<QSocketNotifier>(clockSetFd_, QSocketNotifier::Read);
        QObject::connect(clockSetNotifier_.get(), &QSocketNotifier::activated, [this] { clockWasSet(); });
    }
}

SystemClock::~SystemClock()
{
    clockSetNotifier_.reset();
    if (ownsClockSetFd_)
        close(clockSetFd_);
}

int SystemClock::timeOfDay()
{
    return wallClock_().time().msecsSinceStartOfDay();
}

void SystemClock::waitForEvents(int maxMs)
{
    // processEvents() with a time bound spins; an alarm plus an unbounded blocking wait does not.
    alarm_.start(msBeforeTimeOfDayJumps(wallClock_(), std::max(0, maxMs)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void SystemClock::clockWasSet()
{
    // Serving this notice is what wakes the blocked wait, which then reads the clock again.
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t got = read(clockSetFd_, &expirations, sizeof expirations);
    if (ownsClockSetFd_)
        armClockSetTimer(clockSetFd_);
}

int msBeforeTimeOfDayJumps(const QDateTime& now, int maxMs)
{
    return msBeforeTimeOfDayJumps(now.time().msecsSinceStartOfDay(), maxMs,
                                  [&now](int ms) -> long long { return now.addMSecs(ms).offsetFromUtc(); });
}
