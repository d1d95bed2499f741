#include "GameMain.h"

#include "GameProgram.h"
#include "MainForm.h"
#include "StateFile.h"
#include "Win32Clock.h"
#include "Win32Form.h"
#include "Win32FrontEnd.h"
#include "WideText.h"

#include <commctrl.h>
#include <objbase.h>

#include <exception>
#include <memory>

namespace {

// Crisp at every scale: the manifest asks for per-monitor awareness already; these calls are for a
// system that reads no manifest's setting, each tried where the one before is missing or refused.
void becomeDpiAware()
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    if (auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")))) {
        if (setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) || setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE))
            return;
    }
    if (HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        using SetAwareness = HRESULT(WINAPI*)(int);
        constexpr int PerMonitorDpiAware = 2;
        auto setAwareness = reinterpret_cast<SetAwareness>(reinterpret_cast<void*>(GetProcAddress(shcore, "SetProcessDpiAwareness")));
        if (setAwareness && SUCCEEDED(setAwareness(PerMonitorDpiAware)))
            return;
    }
    SetProcessDPIAware();
}

int runGame(HINSTANCE instance, RandomSource* deck)
{
    Win32FrontEnd frontEnd(instance);
    Win32Clock clock([&frontEnd](MSG& message) { frontEnd.dispatch(message); }, [&frontEnd] { frontEnd.quitting(); });
    GameProgram program = deck ? GameProgram(frontEnd, clock, *deck) : GameProgram(frontEnd, clock);
    if (!program.started())
        return 1;

    std::unique_ptr<StateFile> state;
    if (const std::wstring path = StateFile::pathFromEnvironment(); !path.empty()) {
        state = std::make_unique<StateFile>(path);
        frontEnd.setStateObserver([&] {
            if (frontEnd.table())
                state->update(program.table(), *frontEnd.table());
        });
    }
    program.table().show();
    frontEnd.stateMayHaveChanged();
    const int code = frontEnd.run();
    // The windows go after this, and the state file before them.
    frontEnd.setStateObserver({});
    return code;
}

} // namespace

int runGapjack(HINSTANCE instance, RandomSource* deck)
{
    // Whatever a system component loads by name comes from System32, never from the program's
    // folder, where anyone who could write there could plant it. CardFaces.dll is loaded by its
    // full name beside the program.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    becomeDpiAware();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    // The shell and the accessibility service are COM objects of this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    int code = 1;
    try {
        code = runGame(instance, deck);
    } catch (const std::exception& fault) {
        MessageBoxW(nullptr, wideFromUtf8(fault.what()).c_str(), L"Gapjack", MB_OK | MB_ICONERROR);
    } catch (...) {
        MessageBoxW(nullptr, L"An unknown fault", L"Gapjack", MB_OK | MB_ICONERROR);
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return code;
}
