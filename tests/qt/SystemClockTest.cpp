// The program's own clock, with the wall clock's readings and the kernel's clock-set notice put in
// by the test: how the table's timed wait ends on it. The waits here are long, so a wait that ends
// only when its time is up shows as a failure, never as a slow pass.
#include "ArrangedDeck.h"
#include "CardFaces.h"
#include "FakeFrontEnd.h"
#include "MainForm.h"
#include "SystemClock.h"

#include <QElapsedTimer>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {
constexpr int LongWaitMs = 60000;
// Far below LongWaitMs, far above any scheduling delay.
constexpr qint64 AtOnceMs = 10000;

// A wall clock that runs on with real time from a chosen reading. Another thread can set it, as
// an administrator or a time service sets the system's clock, and then sends the notice that the
// kernel sends.
class SettableWallClock
{
public:
    explicit SettableWallClock(const QDateTime& start) : start_(start) { sinceStart_.start(); }
    ~SettableWallClock() { close(noticeFd); }

    QDateTime now()
    {
        ++readings;
        return start_.addMSecs(sinceStart_.elapsed() + offsetMs_);
    }
    // Reads the chosen start again from now on.
    void restart() { sinceStart_.restart(); }
    void set(qint64 byMs)
    {
        offsetMs_ += byMs;
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t sent = write(noticeFd, &one, sizeof one);
    }

    const int noticeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<int> readings{0};

private:
    const QDateTime start_;
    QElapsedTimer sinceStart_;
    std::atomic<qint64> offsetMs_{0};
};

class WaitOnSystemClock : public ::testing::Test
{
protected:
    void startAt(const QDateTime& start)
    {
        wall = std::make_unique<SettableWallClock>(start);
        clock = std::make_unique<SystemClock>([this] { return wall->now(); }, wall->noticeFd);
        form = std::make_unique<TForm1>(frontEnd, *clock, random, cards);
        // Making the table takes a while on a busy machine; a wait 100 ms before midnight must still
        // start before it.
        wall->restart();
    }

    // Runs the table's wait of `ms` while `meanwhile` runs on a thread of its own, from the moment
    // the wait has read its start; answers the real time the wait took.
    qint64 waitFor(int ms, const std::function<void()>& meanwhile = {})
    {
        waitEnded = false;
        std::thread other([&] {
            if (!meanwhile)
                return;
            while (wall->readings < 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            meanwhile();
        });
        QElapsedTimer took;
        took.start();
        form->DelayMs = ms;
        form->WaitDelay();
        const qint64 elapsed = took.elapsed();
        waitEnded = true;
        other.join();
        return elapsed;
    }

    static QDateTime at(int hour, int minute, int second, int ms)
    {
        return QDateTime(QDate(2024, 5, 1), QTime(hour, minute, second, ms), QTimeZone::utc());
    }

    std::unique_ptr<SettableWallClock> wall;
    std::unique_ptr<SystemClock> clock;
    ArrangedDeck random;
    CardFaces cards;
    FakeFrontEnd frontEnd;
    std::unique_ptr<TForm1> form;
    std::atomic<bool> waitEnded{false};
};

TEST_F(WaitOnSystemClock, AWaitStartingBeforeMidnightEndsAtMidnight)
{
    startAt(at(23, 59, 59, 900));
    const qint64 took = waitFor(LongWaitMs);
    EXPECT_LT(took, AtOnceMs);
    EXPECT_LT(form->DelayNow, form->DelayStart) << "the time of day turned";
}

TEST_F(WaitOnSystemClock, AClockSetBackEndsTheWaitAtOnce)
{
    startAt(at(12, 0, 0, 0));
    const qint64 took = waitFor(LongWaitMs, [&] { wall->set(-5000); });
    EXPECT_LT(took, AtOnceMs);
    EXPECT_LT(form->DelayNow, form->DelayStart);
}

TEST_F(WaitOnSystemClock, AClockSetForwardByTheWaitsLengthEndsItAtOnce)
{
    startAt(at(12, 0, 0, 0));
    const qint64 took = waitFor(LongWaitMs, [&] { wall->set(LongWaitMs); });
    EXPECT_LT(took, AtOnceMs);
    EXPECT_GE(form->DelayNow, form->DelayStart + LongWaitMs);
}

TEST_F(WaitOnSystemClock, ASmallStepForwardOrANoticeAloneLetsTheWaitGoOn)
{
    startAt(at(12, 0, 0, 0));
    bool endedEarly = true;
    const qint64 took = waitFor(LongWaitMs, [&] {
        wall->set(0);
        wall->set(LongWaitMs / 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        endedEarly = waitEnded;
        wall->set(LongWaitMs); // ends it
    });
    EXPECT_FALSE(endedEarly);
    EXPECT_LT(took, AtOnceMs);
}

TEST_F(WaitOnSystemClock, AWaitSleepsRatherThanReadingTheClockOverAndOver)
{
    startAt(at(12, 0, 0, 0));
    const qint64 took = waitFor(100);
    EXPECT_GE(took, 99);
    EXPECT_LE(wall->readings, 12) << "a spinning wait reads the clock thousands of times";
}

TEST(TimeOfDayJumps, AWaitSleepsNoFurtherThanMidnightOrAChangeOfSummerTime)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid()) << "time zone data";
    struct Case { const char* when; QDateTime now; int expected; };
    const Case cases[] = {
        {"noon", QDateTime(QDate(2024, 5, 1), QTime(12, 0), berlin), 250},
        {"100 ms before midnight", QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59, 900), berlin), 100},
        {"1 ms before midnight", QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59, 999), berlin), 1},
        {"at midnight", QDateTime(QDate(2024, 5, 2), QTime(0, 0), berlin), 250},
        {"100 ms before summer time starts", QDateTime(QDate(2024, 3, 31), QTime(1, 59, 59, 900), berlin), 100},
        // 02:59:59.950 comes twice that night; this is the first time, in summer time.
        {"50 ms before summer time ends",
         QDateTime(QDate(2024, 10, 27), QTime(0, 59, 59, 950), QTimeZone::utc()).toTimeZone(berlin), 50},
        {"on the day summer time ends, at noon", QDateTime(QDate(2024, 10, 27), QTime(12, 0), berlin), 250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(msBeforeTimeOfDayJumps(c.now, 250), c.expected) << c.when;
}
} // namespace
