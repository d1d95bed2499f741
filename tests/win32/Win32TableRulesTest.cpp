// The table window's rules on the Windows front-end, the same cases as on the test front-end: keys
// posted as the keyboard sends them to the control with the focus, the modifiers in the thread's
// keyboard state; the mouse's button pressed and released on the window; controls hidden with the
// focus. All served through the one dispatch of the program's message loops.
#include "KeyCases.h"
#include "PointerAndFocusCases.h"
#include "Win32TableFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

class Win32TableRules : public testing::Test, public KeyStage, protected Win32TableFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form->created());
        form->show();
        SetActiveWindow(window());
        serve();
        menuCloser = SetWindowsHookExW(WH_CALLWNDPROC, closeMenus, nullptr, GetCurrentThreadId());
    }
    void TearDown() override
    {
        if (menuCloser)
            UnhookWindowsHookEx(menuCloser);
        holdModifiers({});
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
    // As the keyboard sends keys: the modifiers' state as each message arrives, WM_SYS* while Alt
    // is held (Alt's own release after another key is a plain WM_KEYUP), the context bit for Alt,
    // the previous state's bit on a repeat and a release.
    std::optional<bool> keyDown(int key, KeyModifiers held, bool repeat) override
    {
        holdModifiers(held);
        const bool system = held.alt && !held.ctrl;
        post(system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | (held.alt ? AltBit : 0) | (repeat ? WasDownBit : 0));
        // What a control does with a key is the system's own: which got one is not told here.
        return std::nullopt;
    }
    void keyUp(int key, KeyModifiers held) override
    {
        const KeyModifiers after = heldAfter(held, key, false);
        holdModifiers(after);
        const bool system = after.alt && !after.ctrl;
        post(system ? WM_SYSKEYUP : WM_KEYUP, key, LPARAM(0xC0000001) | (after.alt ? AltBit : 0));
    }
    void post(UINT message, int key, LPARAM data)
    {
        PostMessageW(GetFocus(), message, WPARAM(key), data);
        serve();
    }
    static constexpr LPARAM AltBit = LPARAM(1) << 29;
    static constexpr LPARAM WasDownBit = LPARAM(1) << 30;

    LPARAM devicePoint(Point logical) const
    {
        const double ratio = form->canvas().ratio();
        return MAKELPARAM(devicePixels(logical.x, ratio), devicePixels(logical.y, ratio));
    }

};

TEST_F(Win32TableRules, EachKeyInEachStateBetweenHandsGoesWhereTheFormSendsIt)
{
    playKeyCases(*this);
}

TEST_F(Win32TableRules, TheWebAddressIsClickedByAPressAndAReleaseOnIt)
{
    playLinkCases(*form, [this](Point press, Point release) {
        PostMessageW(window(), WM_LBUTTONDOWN, MK_LBUTTON, devicePoint(press));
        PostMessageW(window(), WM_LBUTTONUP, 0, devicePoint(release));
        serve();
    });
}

TEST_F(Win32TableRules, AControlHiddenWithTheFocusHandsItToTheTable)
{
    playHideCases(*form, [this] {
        for (const char* name : {"cmdAnteUp", "cmdDouble", "cmdStand"})
            if (GetFocus() == windowOf(name))
                return std::string(name);
        return std::string(GetFocus() == window() ? "Table" : "elsewhere");
    });
}

} // namespace
