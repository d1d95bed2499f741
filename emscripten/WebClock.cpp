/*
 * Reads the time from the page and cuts each wait at the next jump of the local time; a negative
 * wait counts as zero.
 */
#include "WebClock.h"

#include "PageCalls.h"
#include "TimeOfDayJumps.h"
#include "WebFrontEnd.h"

#include <algorithm>

int WebClock::timeOfDay()
{
    return pageTimeOfDay();
}

void WebClock::waitForEvents(int maxMs)
{
    const int bounded = msBeforeTimeOfDayJumps(pageTimeOfDay(), std::max(0, maxMs),
                                               [](int ms) -> long long { return pageLocalOffsetAfter(ms); });
    frontEnd_.waitForEvents(bounded);
}
