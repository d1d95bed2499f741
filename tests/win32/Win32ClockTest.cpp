// The Windows clock's waits on the thread's own message queue, and where they must end.
#include "Win32Clock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Long enough that a wait which failed to end early is never mistaken for one that did.
constexpr int LongWaitMs = 20'000;

// A clock whose dispatch records what the waits hand it.
struct RecordedClock
{
    std::vector<UINT> dispatched;
    int quits = 0;
    Win32Clock clock{[this](MSG& message) { dispatched.push_back(message.message); }, [this] { ++quits; }};

    ULONGLONG msWaited(int maxMs)
    {
        const ULONGLONG start = GetTickCount64();
        clock.waitForEvents(maxMs);
        return GetTickCount64() - start;
    }
};

void post(UINT message)
{
    PostThreadMessageW(GetCurrentThreadId(), message, 0, 0);
}

TEST(Win32ClockTest, ServesWhatIsPostedInOrderAndReturns)
{
    RecordedClock recorded;
    post(WM_APP + 1);
    post(WM_APP + 2);
    post(WM_APP + 3);
    EXPECT_LT(recorded.msWaited(LongWaitMs), LongWaitMs / 2);
    EXPECT_EQ(recorded.dispatched, (std::vector<UINT>{WM_APP + 1, WM_APP + 2, WM_APP + 3}));
}

// WaitDelay's own loop: it asks again only when a wait returned before the time was up.
TEST(Win32ClockTest, BlocksForTheWholeTimeWhenNothingComes)
{
    RecordedClock recorded;
    constexpr int DelayMs = 200;
    int waits = 0;
    const int start = recorded.clock.timeOfDay();
    for (int now = start; now >= start && now < start + DelayMs; now = recorded.clock.timeOfDay()) {
        recorded.clock.waitForEvents(start + DelayMs - now);
        ++waits;
    }
    // A wait that woke for nothing would be asked again a hundred times or more.
    EXPECT_LE(waits, 5);
    EXPECT_TRUE(recorded.dispatched.empty());
}

TEST(Win32ClockTest, EndsAWaitAtOnceWhenTheClockIsSet)
{
    RecordedClock recorded;
    // As Windows tells every top-level window, from outside the waiting thread.
    std::thread([] { SendNotifyMessageW(HWND_BROADCAST, WM_TIMECHANGE, 0, 0); }).join();
    EXPECT_LT(recorded.msWaited(LongWaitMs), LongWaitMs / 2);
    EXPECT_TRUE(recorded.dispatched.empty());
}

TEST(Win32ClockTest, LeavesQuitForTheMainLoopAndSaysSo)
{
    RecordedClock recorded;
    post(WM_APP);
    PostQuitMessage(7);
    EXPECT_LT(recorded.msWaited(LongWaitMs), LongWaitMs / 2);
    EXPECT_EQ(recorded.dispatched, std::vector<UINT>{WM_APP});
    EXPECT_EQ(recorded.quits, 1);

    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
}

SYSTEMTIME utc(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second, WORD ms)
{
    return SYSTEMTIME{year, month, 0, day, hour, minute, second, ms};
}

TEST(Win32ClockTest, BoundsAWaitByLocalMidnightAndSummerTime)
{
    // Central Europe: UTC+1; summer time from 02:00 on the last Sunday of March to 03:00 on the
    // last Sunday of October, when 2024's changes fell at 01:00 UTC.
    TIME_ZONE_INFORMATION zone{};
    zone.Bias = -60;
    zone.DaylightBias = -60;
    zone.DaylightDate = SYSTEMTIME{0, 3, 0, 5, 2, 0, 0, 0};
    zone.StandardDate = SYSTEMTIME{0, 10, 0, 5, 3, 0, 0, 0};

    struct Case
    {
        const char* what;
        SYSTEMTIME start;
        int maxMs;
        int expected;
    };
    const Case cases[] = {
        {"an afternoon", utc(2024, 1, 15, 12, 0, 0, 0), 250, 250},
        {"100 ms before local midnight", utc(2024, 1, 14, 22, 59, 59, 900), 250, 100},
        {"100 ms before summer time starts", utc(2024, 3, 31, 0, 59, 59, 900), 250, 100},
        {"100 ms before it ends", utc(2024, 10, 27, 0, 59, 59, 900), 250, 100},
        {"as it has started", utc(2024, 3, 31, 1, 0, 0, 0), 250, 250},
        {"no time left", utc(2024, 1, 15, 12, 0, 0, 0), -5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(msBeforeTimeOfDayJumps(c.start, zone, c.maxMs), c.expected) << c.what;
}

} // namespace
