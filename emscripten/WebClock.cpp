#include "WebClock.h"

#include "TimeOfDayJumps.h"
#include "WebFrontEnd.h"

#include <emscripten.h>

#include <algorithm>

// clang-format off
EM_JS(int, localTimeOfDay, (), {
    var now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
});

// Minutes east of UTC, `ms` from now.
EM_JS(int, localOffsetAfter, (int ms), {
    return -new Date(Date.now() + ms).getTimezoneOffset();
});
// clang-format on

int WebClock::timeOfDay()
{
    return localTimeOfDay();
}

void WebClock::waitForEvents(int maxMs)
{
    const int bounded = msBeforeTimeOfDayJumps(localTimeOfDay(), std::max(0, maxMs),
                                               [](int ms) -> long long { return localOffsetAfter(ms); });
    frontEnd_.waitForEvents(bounded);
}
