// The one dispatch of every message loop: a key goes to the window's form first, which hands it to
// the key hook, then to the menu's shortcuts; what the form leaves to the system goes on to the
// dialog keys, then to the window. Played with keys posted to a real window.
#include "Controls.h"
#include "KeyCodes.h"
#include "TableLayout.h"
#include "Win32Form.h"
#include "Win32FrontEnd.h"
#include "Win32Layout.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The table's menu, its hand buttons Ante Up and Stand, both shown, and the ante's stepper, with a
// key hook that consumes what the test says and records every key it is asked about.
class HookedWindow : public TForm
{
public:
    explicit HookedWindow(FrontEnd& frontEnd) : TForm(frontEnd, TableLayout::Form)
    {
        message = add<TLabel>(TableLayout::labMessage);
        anteUp = add<TButton>(TableLayout::cmdAnteUp);
        stand = add<TButton>(TableLayout::cmdStand);
        stand->show();
        add<TUpDown>(TableLayout::UpDown);
        ok = add<TButton>(ButtonDesign{.name = "Button1", .bounds = {216, 212, 91, 26}, .caption = "OK"});
        setTabOrder({anteUp, stand, ok});
        menu = addMenu("MainMenu1", TableLayout::Menus);
        anteUp->onClick = [this] { ++anteUps; };
        find<TMenuItem>("Howtoplay1")->onClick = [this] { ++helpChosen; };
        find<TMenuItem>("New1")->onClick = [this] { ++newGames; };
        onShortCut = [this](int key) {
            asked.push_back(key);
            return consume && !(gameKeysOnly && !isGameKey(key));
        };
    }

    static bool isGameKey(int key)
    {
        for (int gameKey : {KeyCode::Enter, KeyCode::Shift, KeyCode::Space, KeyCode::PageUp, KeyCode::PageDown,
                            KeyCode::Up, KeyCode::Down})
            if (key == gameKey)
                return true;
        return false;
    }

    TLabel* message;
    TButton* anteUp;
    TButton* stand;
    TButton* ok; // a button that takes keys of its own
    TMainMenu* menu;
    bool consume = true;
    // As the table's own hook: keys other than the game's are passed on.
    bool gameKeysOnly = false;
    std::vector<int> asked;
    int anteUps = 0;
    int helpChosen = 0;
    int newGames = 0;
};

class Win32DispatchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&controls);
        window.show();
        SetActiveWindow(table());
    }

    HWND table() { return peer().window(); }
    Win32Form& peer() { return static_cast<Win32Form&>(window.peer()); }
    HWND button(const char* name)
    {
        for (const Win32Form::Placed& placed : peer().placed())
            if (placed.name == name)
                return placed.window;
        return nullptr;
    }
    // Posts a key press to the window with the focus, and serves the queue through the dispatch.
    void press(UINT key, UINT message = WM_KEYDOWN, LPARAM data = 1)
    {
        PostMessageW(GetFocus(), message, key, data);
        serve();
    }
    void serve()
    {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            frontEnd.dispatch(message);
    }

    Win32FrontEnd frontEnd{GetModuleHandleW(nullptr)};
    HookedWindow window{frontEnd};
};

// Space holds a button down that gets it: only a button that takes keys of its own, and only a
// Space the hook passed on. A hand button's release of Space would press it: it never gets one.
TEST_F(Win32DispatchTest, AKeyTheHookConsumesNeverReachesTheFocusedButton)
{
    ASSERT_EQ(GetActiveWindow(), table());
    for (const char* name : {"cmdAnteUp", "Button1"}) {
        for (const bool consumed : {true, false}) {
            SCOPED_TRACE(std::string(name) + (consumed ? ", consumed" : ", passed on"));
            SetFocus(button(name));
            window.consume = consumed;
            window.asked.clear();
            press(VK_SPACE);
            EXPECT_EQ(window.asked, std::vector<int>{KeyCode::Space});
            const bool down = SendMessageW(button(name), BM_GETSTATE, 0, 0) & BST_PUSHED;
            EXPECT_EQ(down, !consumed && window.find<TButton>(name)->takesKeysOfItsOwn());
            SendMessageW(button(name), BM_SETSTATE, FALSE, 0);
        }
    }
    SetFocus(button("cmdAnteUp"));
    SendMessageW(button("cmdAnteUp"), BM_SETSTATE, TRUE, 0);
    press(VK_SPACE, WM_KEYUP);
    EXPECT_EQ(window.anteUps, 0);
}

// F1 and Ctrl+N, the modifier as the thread's keyboard state holds it.
TEST_F(Win32DispatchTest, AKeyPassedOnReachesTheMenusShortcutThenTheDialogKeys)
{
    window.consume = false;
    SetFocus(button("cmdAnteUp"));
    press(VK_F1);
    EXPECT_EQ(window.helpChosen, 1);
    EXPECT_EQ(window.asked, std::vector<int>{KeyCode::F1});

    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    press('N');
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(window.newGames, 1);
    press('N');
    EXPECT_EQ(window.newGames, 1) << "N without Ctrl";

    press(VK_TAB);
    EXPECT_EQ(GetFocus(), button("cmdStand"));
}

TEST_F(Win32DispatchTest, AConsumedShortcutKeyReachesNoMenu)
{
    window.consume = true;
    press(VK_F1);
    EXPECT_EQ(window.helpChosen, 0);
}

TEST_F(Win32DispatchTest, ADisabledWindowsKeysPassTheHookBy)
{
    EnableWindow(table(), FALSE);
    PostMessageW(table(), WM_KEYDOWN, VK_RETURN, 1);
    serve();
    EnableWindow(table(), TRUE);
    EXPECT_TRUE(window.asked.empty());
}

// The arrows that the hook passes on (Down at the least ante, Up at the stake limit, Left, Right)
// move the focus among the shown buttons as on the Linux desktop, never onto the stepper, where it
// would not show.
TEST_F(Win32DispatchTest, ArrowKeysPassedOnNeverTakeTheFocusToTheStepper)
{
    window.consume = false;
    window.ok->hide();
    for (const bool standShown : {false, true}) {
        SCOPED_TRACE(standShown ? "Ante Up and Stand" : "Ante Up alone");
        window.stand->setVisible(standShown);
        SetFocus(button("cmdAnteUp"));
        for (const UINT key : {VK_DOWN, VK_RIGHT, VK_UP, VK_LEFT, VK_DOWN}) {
            press(key);
            EXPECT_NE(GetFocus(), button("UpDown")) << key;
            if (!standShown) {
                EXPECT_EQ(GetFocus(), button("cmdAnteUp")) << key;
            }
        }
    }
}

// Keys with Alt: Alt+Space opens the window menu; and a key that the hook consumed, which the
// window never sees, leaves no menu mode behind once Alt is released: the system delivers the
// release of Alt as Alt pressed alone (WM_SYSKEYUP, which enters the menu bar) only when no other
// key came between, and here one did. A running hand would otherwise wait there until Escape;
// the desktop tests show the same with real keys.
struct MenuModes
{
    int entered = 0;    // the menu mode, in the menu bar or the window menu
    int windowMenu = 0; // the window menu opened
};
MenuModes menuModes;
HHOOK menuHook = nullptr;

LRESULT CALLBACK recordMenuModes(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION) {
        if (call->message == WM_INITMENUPOPUP && HIWORD(call->lParam))
            ++menuModes.windowMenu;
        else if (call->message == WM_ENTERMENULOOP)
            ++menuModes.entered;
        else if (call->message == WM_ENTERIDLE)
            EndMenu();
    }
    return CallNextHookEx(menuHook, code, wParam, lParam);
}

TEST_F(Win32DispatchTest, AltKeysOpenTheWindowMenuAndLeaveNoMenuModeBehind)
{
    // Key data as the keyboard sends it: Alt held, and a release.
    constexpr LPARAM WithAlt = 0x20000001;
    constexpr LPARAM Released = LPARAM(0xC0000001);
    struct Key
    {
        UINT message;
        UINT key;
    };
    const Key altDown{WM_SYSKEYDOWN, VK_MENU}, altAloneUp{WM_SYSKEYUP, VK_MENU}, altUp{WM_KEYUP, VK_MENU};
    struct Case
    {
        const char* what;
        std::vector<Key> keys;
        int entered;
        int windowMenu;
    };
    const Case cases[] = {
        {"Alt alone", {altDown, altAloneUp}, 1, 0},
        {"Alt+Space", {altDown, {WM_SYSKEYDOWN, VK_SPACE}, {WM_SYSKEYUP, VK_SPACE}, altUp}, 1, 1},
        {"Alt+Enter, Alt released first", {altDown, {WM_SYSKEYDOWN, VK_RETURN}, altUp, {WM_KEYUP, VK_RETURN}}, 0, 0},
        {"Alt+Enter, Enter released first", {altDown, {WM_SYSKEYDOWN, VK_RETURN}, {WM_SYSKEYUP, VK_RETURN}, altUp}, 0, 0},
        {"Alt+Shift", {altDown, {WM_SYSKEYDOWN, VK_SHIFT}, altUp, {WM_KEYUP, VK_SHIFT}}, 0, 0},
    };
    window.consume = true;
    window.gameKeysOnly = true;
    menuHook = SetWindowsHookExW(WH_CALLWNDPROC, recordMenuModes, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(menuHook);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menuModes = {};
        SetFocus(button("cmdAnteUp"));
        for (const Key& key : c.keys) {
            const bool release = key.message == WM_KEYUP || key.message == WM_SYSKEYUP;
            const bool alt = key.message == WM_SYSKEYDOWN || key.message == WM_SYSKEYUP;
            press(key.key, key.message, (release ? Released : 1) | (alt ? WithAlt : 0));
        }
        EXPECT_EQ(menuModes.entered, c.entered);
        EXPECT_EQ(menuModes.windowMenu, c.windowMenu);
    }
    UnhookWindowsHookEx(menuHook);
}

// The form decides what a paint request means, whoever made it: what the program drew, and what the
// controls repaint behind themselves (a caption changed, a button hidden), go on the screen as they
// are; what the system asks beyond them, the table uncovered, is painted afresh from the hand.
TEST_F(Win32DispatchTest, OnlyWhatTheSystemAsksBeyondTheControlsIsPaintedAfresh)
{
    int paints = 0;
    window.onPaint = [&paints] { ++paints; };
    UpdateWindow(table());
    paints = 0;

    window.message->setCaption("Place ante to deal");
    window.canvasChanged({24, 24, 71, 96});
    window.stand->hide();
    UpdateWindow(table());
    EXPECT_EQ(paints, 0);

    const RECT slot = Win32Layout::deviceRect({24, 24, 77, 108}, peer().dpi());
    InvalidateRect(table(), &slot, FALSE);
    UpdateWindow(table());
    EXPECT_EQ(paints, 1);
}

// Dismisses every message box of this thread as it opens, counting them.
int boxesDismissed = 0;
HHOOK boxHook = nullptr;
LRESULT CALLBACK dismissBox(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        ++boxesDismissed;
        PostMessageW(call->hwnd, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

// A paint that fails is told once, and the window is painted all the same: no paint request stays
// behind to fail again and again.
TEST_F(Win32DispatchTest, APaintThatFailsIsToldOnceAndAskedNoMore)
{
    UpdateWindow(table());
    window.onPaint = [] { throw std::runtime_error("The table could not be drawn"); };
    boxHook = SetWindowsHookExW(WH_CALLWNDPROCRET, dismissBox, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(boxHook);
    boxesDismissed = 0;
    window.exposed();
    InvalidateRect(table(), nullptr, FALSE);
    serve();
    serve();
    UnhookWindowsHookEx(boxHook);
    EXPECT_EQ(boxesDismissed, 1);
    EXPECT_FALSE(GetUpdateRect(table(), nullptr, FALSE));
}

TEST_F(Win32DispatchTest, TheMenuShowsItsShortcuts)
{
    const auto commands = Win32Layout::menuCommands(*window.menu, 100);
    EXPECT_EQ(Win32Layout::menuText(*commands[0].item), L"Start &Again\tCtrl+N");
    EXPECT_EQ(Win32Layout::menuText(*commands[2].item), L"&Contents\tF1");
    EXPECT_EQ(Win32Layout::menuText(*commands[3].item), L"&About...");
}

} // namespace
