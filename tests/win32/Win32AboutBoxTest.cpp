// The About box on Windows over a table window: the boxes raised from it, and its frame.
#include "About.h"
#include "Controls.h"
#include "TableLayout.h"
#include "Win32Form.h"
#include "Win32FrontEnd.h"
#include "Win32Layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using Win32Layout::scaled;

// What a message box found when it came, read as it sets itself up; then it is dismissed.
struct SeenBox
{
    HWND owner;
    bool tableEnabled;
    bool aboutEnabled;
};
std::vector<SeenBox> seen;
HWND tableWindow = nullptr;
HWND aboutWindow = nullptr;
HHOOK hook = nullptr;

LRESULT CALLBACK readAndDismiss(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        seen.push_back({GetWindow(call->hwnd, GW_OWNER), IsWindowEnabled(tableWindow) != FALSE,
                        IsWindowEnabled(aboutWindow) != FALSE});
        PostMessageW(call->hwnd, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

class Win32AboutBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        tableWindow = windowOf(table);
        aboutWindow = windowOf(about);
        table.show();
    }

    static HWND windowOf(TForm& form) { return static_cast<Win32Form&>(form.peer()).window(); }
    int dpi() { return static_cast<Win32Form&>(about.peer()).dpi(); }
    RECT deviceBounds(const TControl& control) { return Win32Layout::deviceRect(control.bounds(), dpi()); }

    // Queues a click on the box's web address, served once the box shows.
    void queueClickOnLink()
    {
        const RECT link = deviceBounds(*about.Label3);
        const LPARAM at = MAKELPARAM((link.left + link.right) / 2, (link.top + link.bottom) / 2);
        PostMessageW(aboutWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(aboutWindow, WM_LBUTTONUP, 0, at);
    }

    Win32FrontEnd frontEnd{GetModuleHandleW(nullptr)};
    TForm table{frontEnd, TableLayout::Form};
    TfrmAbout about{frontEnd, &table};
};

// A box owned by the disabled table would leave the About box live: its link could start a second
// launch, and its OK would seem dead until the box was found.
TEST_F(Win32AboutBoxTest, BoxesRaisedFromTheBoxAreItsOwnAndEveryWindowWaitsForThem)
{
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"the browser launcher's warning",
         [] { SetEnvironmentVariableW(L"GAPJACK_TEST_BROWSER", L"C:\\no such folder\\browser.exe"); }},
        {"a fault reported", [this] { about.Label3->onClick = [] { throw std::runtime_error("A fault"); }; }},
    };
    hook = SetWindowsHookExW(WH_CALLWNDPROCRET, readAndDismiss, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(hook);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        c.prepare();
        queueClickOnLink();
        // Served by the box's own loop once it shows; the About box closes after the box.
        PostMessageW(aboutWindow, WM_CLOSE, 0, 0);
        about.showCentredOn(table);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].owner, aboutWindow);
        EXPECT_FALSE(seen[0].aboutEnabled);
        EXPECT_FALSE(seen[0].tableEnabled);
        EXPECT_TRUE(IsWindowEnabled(tableWindow));
    }
    UnhookWindowsHookEx(hook);
    SetEnvironmentVariableW(L"GAPJACK_TEST_BROWSER", nullptr);
}

TEST_F(Win32AboutBoxTest, TheFrameIsSizeableAndTheControlsKeepTheirPlaces)
{
    const LONG style = GetWindowLongW(aboutWindow, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

    RECT client{};
    GetClientRect(aboutWindow, &client);
    EXPECT_EQ(client.right, scaled(299, dpi()));
    EXPECT_EQ(client.bottom, scaled(157, dpi()));
    if (dpi() == Win32Layout::BaseDpi) {
        // Wine's sizeable frame is the one the box was designed with.
        RECT outer{};
        GetWindowRect(aboutWindow, &outer);
        EXPECT_EQ(outer.right - outer.left, 307);
        EXPECT_EQ(outer.bottom - outer.top, 184);
    }

    HWND ok = FindWindowExW(aboutWindow, nullptr, L"BUTTON", nullptr);
    ASSERT_TRUE(ok);
    auto placeOf = [](HWND control) {
        RECT box{};
        GetWindowRect(control, &box);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
        return box;
    };
    const RECT before = placeOf(ok);
    RECT outer{};
    GetWindowRect(aboutWindow, &outer);
    SetWindowPos(aboutWindow, nullptr, 0, 0, outer.right - outer.left + 120, outer.bottom - outer.top + 80,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(aboutWindow, &client);
    EXPECT_EQ(client.right, scaled(299, dpi()) + 120);
    const RECT after = placeOf(ok);
    EXPECT_TRUE(EqualRect(&before, &after));
}

} // namespace
