// How long a timed wait may sleep before the local time of day jumps, whatever clock and time zone
// a front-end reads: offsets here are minutes east of UTC.
#include "TimeOfDayJumps.h"

#include <gtest/gtest.h>

namespace {

constexpr int Hour = 60 * 60 * 1000;

// A zone at +60 whose offset becomes `after` once `changeAtMs` have passed, if ever.
auto offsetChangingAt(int changeAtMs, long long after = 120)
{
    return [changeAtMs, after](int ms) -> long long { return changeAtMs >= 0 && ms >= changeAtMs ? after : 60; };
}

TEST(TimeOfDayJumps, AWaitSleepsNoFurtherThanMidnightOrAChangeOfOffset)
{
    struct Case
    {
        const char* when;
        int msOfDay;
        int maxMs;
        int changeAtMs; // -1: none
        int expected;
    };
    const Case cases[] = {
        {"noon", 12 * Hour, 250, -1, 250},
        {"100 ms before midnight", 24 * Hour - 100, 250, -1, 100},
        {"1 ms before midnight", 24 * Hour - 1, 250, -1, 1},
        {"at midnight", 0, 250, -1, 250},
        {"100 ms before summer time starts", 2 * Hour - 100, 250, 100, 100},
        {"50 ms before summer time ends", 3 * Hour - 50, 250, 50, 50},
        {"a change 1 ms in", 12 * Hour, 250, 1, 1},
        {"a change just as the wait would end", 12 * Hour, 250, 250, 250},
        {"a change after the wait", 12 * Hour, 250, 251, 250},
        {"no time left", 12 * Hour, -5, -1, 0},
        {"a change and midnight both near: the sooner", 24 * Hour - 30, 250, 80, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(msBeforeTimeOfDayJumps(c.msOfDay, c.maxMs, offsetChangingAt(c.changeAtMs)), c.expected) << c.when;
}

} // namespace
