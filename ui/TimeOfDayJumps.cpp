#include "TimeOfDayJumps.h"

#include <algorithm>

namespace {
constexpr int MsPerDay = 24 * 60 * 60 * 1000;
} // namespace

int msBeforeTimeOfDayJumps(int msOfDay, int maxMs, const std::function<long long(int ms)>& offsetAfter)
{
    int ms = std::clamp(maxMs, 0, std::max(MsPerDay - msOfDay, 0));
    const long long offset = offsetAfter(0);
    if (ms == 0 || offsetAfter(ms) == offset)
        return ms;
    // The offset changes within the wait: find the first moment it has, halving.
    int steady = 0;
    while (ms - steady > 1) {
        const int middle = steady + (ms - steady) / 2;
        (offsetAfter(middle) != offset ? ms : steady) = middle;
    }
    return ms;
}
