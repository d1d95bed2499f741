/*
 * Tells the local time of day and blocks a wait on the thread's message queue until something
 * happens or time runs out. waitForEvents() first shortens its limit to the next jump of the local
 * time, then alternates between blocking and servePending(), which hands each posted message to
 * the dispatch callback. Setting the system clock reaches a hidden listener window instead, whose
 * procedure raises clockSets_ through a pointer in its user data; the wait compares that counter
 * with its value at the start. The object must therefore stay at one address while the listener
 * lives.
 */
#include "Win32Clock.h"

#include "TimeOfDayJumps.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::int64_t FileTimeUnitsPerMs = 10'000;
constexpr wchar_t ListenerClass[] = L"GapjackClockListener";

std::int64_t fileTimeUnits(const SYSTEMTIME& time)
{
    // Starts at zero, so a time that cannot be converted counts as 0 units.
    FILETIME file{};
    SystemTimeToFileTime(&time, &file);
    return std::int64_t(ULARGE_INTEGER{{file.dwLowDateTime, file.dwHighDateTime}}.QuadPart);
}

SYSTEMTIME systemTimeOf(std::int64_t units)
{
    ULARGE_INTEGER value{};
    value.QuadPart = std::uint64_t(units);
    const FILETIME file{value.LowPart, value.HighPart};
    SYSTEMTIME time{};
    FileTimeToSystemTime(&file, &time);
    return time;
}

int msOfDay(const SYSTEMTIME& time)
{
    // For example, 01:02:03.004 gives ((60 + 2) * 60 + 3) * 1000 + 4 = 3,723,004.
    return ((time.wHour * 60 + time.wMinute) * 60 + time.wSecond) * 1000 + time.wMilliseconds;
}

// Counts WM_TIMECHANGE in the counter that the window's user data points to.
LRESULT CALLBACK hearTimeChange(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TIMECHANGE)
        return DefWindowProcW(window, message, wParam, lParam);
    // The pointer is null until the constructor sets it, after the window has been created.
    if (auto* clockSets = reinterpret_cast<unsigned*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        ++*clockSets;
    return 0;
}

ATOM listenerClass()
{
    static const ATOM atom = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = hearTimeChange;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = ListenerClass;
        return RegisterClassExW(&windowClass);
    }();
    return atom;
}

} // namespace

Win32Clock::Win32Clock(Dispatch dispatch, std::function<void()> quitting)
    : dispatch_(std::move(dispatch)), quitting_(std::move(quitting))
{
    if (!listenerClass())
        return;
    // Top-level, for WM_TIMECHANGE comes to those only; never shown, and kept off the taskbar.
    listener_ = CreateWindowExW(WS_EX_TOOLWINDOW, ListenerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (listener_)
        SetWindowLongPtrW(listener_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&clockSets_));
}

Win32Clock::~Win32Clock()
{
    if (listener_)
        DestroyWindow(listener_);
}

int Win32Clock::timeOfDay()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return msOfDay(now);
}

void Win32Clock::waitForEvents(int maxMs)
{
    SYSTEMTIME utcNow{};
    GetSystemTime(&utcNow);
    TIME_ZONE_INFORMATION zone{};
    // Rules for the current year may be unavailable; the zone's present settings then serve.
    if (!GetTimeZoneInformationForYear(utcNow.wYear, nullptr, &zone))
        GetTimeZoneInformation(&zone);
    // The deadline is in ticks since the system started, so setting the wall clock does not move
    // it.
    const ULONGLONG deadline = GetTickCount64() + ULONGLONG(msBeforeTimeOfDayJumps(utcNow, zone, maxMs));
    const unsigned clockSetsBefore = clockSets_;

    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < deadline ? DWORD(deadline - now) : 0;
        // MWMO_INPUTAVAILABLE also wakes the wait for input that an earlier peek saw but left in
        // the queue; without it, the wait could sleep on such input until its time is up.
        const DWORD woken = MsgWaitForMultipleObjectsEx(0, nullptr, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        // A sent message such as WM_TIMECHANGE is delivered inside PeekMessageW without being
        // returned, so clockSets_ can change here although servePending() answers Nothing.
        const Served served = servePending();
        // The queue may wake us for what the system serves itself, or for a message sent to some
        // window of ours that is none of the wait's business: then block again for the rest.
        if (served != Served::Nothing || clockSets_ != clockSetsBefore || woken != WAIT_OBJECT_0 || left == 0)
            return;
    }
}

Win32Clock::Served Win32Clock::servePending()
{
    Served served = Served::Nothing;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The main loop ends on it: leave it there for the loop, which the hand will unwind to.
            PostQuitMessage(static_cast<int>(message.wParam));
            if (quitting_)
                quitting_();
            return Served::Quit;
        }
        dispatch_(message);
        served = Served::Messages;
    }
    return served;
}

int msBeforeTimeOfDayJumps(const SYSTEMTIME& utcNow, const TIME_ZONE_INFORMATION& zone, int maxMs)
{
    const std::int64_t start = fileTimeUnits(utcNow);
    const auto localAt = [&zone](std::int64_t utcUnits) {
        const SYSTEMTIME utc = systemTimeOf(utcUnits);
        SYSTEMTIME local{};
        // If the conversion fails, local time is taken to equal UTC, an offset of zero.
        return SystemTimeToTzSpecificLocalTime(&zone, &utc, &local) ? fileTimeUnits(local) : utcUnits;
    };
    // Local time minus UTC, `ms` after the start, in file time units: one hour ahead is 3,600,000
    // * 10,000 = 36,000,000,000. A change in this value marks where summer time starts or ends.
    const auto offsetAfter = [&](int ms) -> long long {
        const std::int64_t utcUnits = start + ms * FileTimeUnitsPerMs;
        return localAt(utcUnits) - utcUnits;
    };
    return msBeforeTimeOfDayJumps(msOfDay(systemTimeOf(localAt(start))), maxMs, offsetAfter);
}
