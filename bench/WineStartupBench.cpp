// Starts the game and the bare window in turn, many times, and prints the median time from
// starting each to its first painted frame on the screen: "startup_ms <game> <bare>".
// A frame counts as painted once a point of the client area that both paint last shows the
// account's red: the game's account label, the bare window's fill. The screen is read as the
// player sees it, so the time includes the frame's way to the display.
// Usage: WineStartupBench <game.exe> <bare.exe> [runs]
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Inside the account label, clear of its text, in client pixels at 96 dpi.
constexpr POINT WatchedPoint{219, 181};
constexpr COLORREF AccountRed = RGB(255, 0, 0);
constexpr DWORD BoundMs = 30000;

struct Search
{
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK findShown(HWND top, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(top, &process);
    if (process != search.process || !IsWindowVisible(top) || GetWindow(top, GW_OWNER))
        return TRUE;
    search.found = top;
    return FALSE;
}

double milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The time from starting the program to its first frame; negative when it never came.
double startUp(const std::wstring& program, int dpi)
{
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    LARGE_INTEGER begun, painted;
    QueryPerformanceCounter(&begun);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return -1;
    double result = -1;
    HDC screen = GetDC(nullptr);
    const DWORD deadline = GetTickCount() + BoundMs;
    Search search{started.dwProcessId};
    while (GetTickCount() < deadline && WaitForSingleObject(started.hProcess, 0) == WAIT_TIMEOUT) {
        if (!search.found)
            EnumWindows(findShown, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            POINT point{MulDiv(WatchedPoint.x, dpi, 96), MulDiv(WatchedPoint.y, dpi, 96)};
            ClientToScreen(search.found, &point);
            if (GetPixel(screen, point.x, point.y) == AccountRed) {
                QueryPerformanceCounter(&painted);
                result = milliseconds(begun, painted);
                break;
            }
        }
        Sleep(1);
    }
    ReleaseDC(nullptr, screen);
    TerminateProcess(started.hProcess, 0);
    WaitForSingleObject(started.hProcess, 5000);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main()
{
    SetProcessDPIAware();
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count < 3) {
        std::fprintf(stderr, "usage: WineStartupBench <game.exe> <bare.exe> [runs]\n");
        return 2;
    }
    const std::wstring game = arguments[1], bare = arguments[2];
    const int runs = count > 3 ? _wtoi(arguments[3]) : 20;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);

    // One unmeasured start of each fills the file cache, so neither pays for the disk alone.
    startUp(game, dpi);
    startUp(bare, dpi);
    std::vector<double> gameMs, bareMs;
    for (int run = 0; run < runs; ++run) {
        // Alternating keeps any drift of the machine's load from favouring one of them.
        const double gameRun = startUp(game, dpi);
        const double bareRun = startUp(bare, dpi);
        if (gameRun < 0 || bareRun < 0) {
            std::fprintf(stderr, "%s did not paint its first frame\n", gameRun < 0 ? "the game" : "the bare window");
            return 1;
        }
        gameMs.push_back(gameRun);
        bareMs.push_back(bareRun);
    }
    std::printf("startup_ms %.1f %.1f\n", median(gameMs), median(bareMs));
    return 0;
}
