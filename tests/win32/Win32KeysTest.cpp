// The form's cases of keys on the Windows front-end: each key posted as the keyboard sends it to
// the control with the focus, the modifiers in the thread's keyboard state, and served through the
// one dispatch of the program's message loops.
#include "ArrangedDeck.h"
#include "CardFaces.h"
#include "FakeClock.h"
#include "KeyCases.h"
#include "MainForm.h"
#include "Win32Form.h"
#include "Win32FrontEnd.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Any menu the system opens, the window menu among them, is closed as soon as it waits for input.
HHOOK menuCloser = nullptr;
LRESULT CALLBACK closeMenus(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_ENTERIDLE)
        EndMenu();
    return CallNextHookEx(menuCloser, code, wParam, lParam);
}

class Win32Keys : public testing::Test, public KeyStage
{
protected:
    void SetUp() override
    {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&controls);
        clock.serveEvents = [this] { serve(); };
        form = std::make_unique<TForm1>(frontEnd, clock, random, cards);
        ASSERT_TRUE(form->created());
        form->show();
        SetActiveWindow(static_cast<Win32Form&>(form->peer()).window());
        serve();
        menuCloser = SetWindowsHookExW(WH_CALLWNDPROC, closeMenus, nullptr, GetCurrentThreadId());
    }
    void TearDown() override
    {
        if (menuCloser)
            UnhookWindowsHookEx(menuCloser);
        holdModifiers({});
    }

    void serve()
    {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            frontEnd.dispatch(message);
    }

    static void holdModifiers(KeyModifiers held)
    {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = held.ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = held.shift ? 0x80 : 0;
        keys[VK_MENU] = held.alt ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    TForm1& table() override { return *form; }
    ArrangedDeck& tableDeck() override { return random; }
    std::optional<bool> press(int key, KeyModifiers held) override
    {
        // Key data as the keyboard sends it: the context bit for Alt, and the release's bits.
        const LPARAM alt = held.alt ? LPARAM(1) << 29 : 0;
        holdModifiers(held);
        HWND focus = GetFocus();
        PostMessageW(focus, held.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, WPARAM(key), 1 | alt);
        PostMessageW(focus, held.alt ? WM_SYSKEYUP : WM_KEYUP, WPARAM(key), LPARAM(0xC0000001) | alt);
        serve();
        holdModifiers({});
        // What a control does with a key is the system's own: which got one is not told here.
        return std::nullopt;
    }

    Win32FrontEnd frontEnd{GetModuleHandleW(nullptr)};
    FakeClock clock;
    ArrangedDeck random;
    CardFaces cards;
    std::unique_ptr<TForm1> form;
};

TEST_F(Win32Keys, EachKeyInEachStateBetweenHandsGoesWhereTheFormSendsIt)
{
    playKeyCases(*this);
}

} // namespace
