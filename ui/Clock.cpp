#include "Clock.h"

#include <QCoreApplication>
#include <QTime>

SystemClock::SystemClock()
{
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
}

int SystemClock::timeOfDay()
{
    return QTime::currentTime().msecsSinceStartOfDay();
}

void SystemClock::waitForEvents(int maxMs)
{
    // processEvents() with a time bound spins; an alarm plus an unbounded blocking wait does not.
    alarm_.start(std::max(0, maxMs));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
