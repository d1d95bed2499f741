// The launcher's warnings in the system's message box, read while it shows and then dismissed.
#include "Win32WarningBox.h"

#include "WideText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownBox
{
    HWND owner = nullptr;
    std::string caption;
    std::string text;
    int buttons = 0;
};

ShownBox shown;
HHOOK hook = nullptr;

std::string windowText(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return utf8FromWide(text);
}

BOOL CALLBACK countShownButton(HWND child, LPARAM count)
{
    wchar_t windowClass[16] = {};
    GetClassNameW(child, windowClass, 16);
    // The box itself shows only after this, so the buttons' own styles say which are shown.
    if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) && lstrcmpiW(windowClass, L"Button") == 0)
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// Reads the box once it has set itself up, then presses OK.
LRESULT CALLBACK readAndDismiss(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        shown.owner = GetWindow(call->hwnd, GW_OWNER);
        shown.caption = windowText(call->hwnd);
        // The system's boxes show their text in the static control of this number.
        shown.text = windowText(GetDlgItem(call->hwnd, 0xFFFF));
        EnumChildWindows(call->hwnd, countShownButton, reinterpret_cast<LPARAM>(&shown.buttons));
        PostMessageW(call->hwnd, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

TEST(Win32WarningBoxTest, ShowsTheTextUnderTheCaptionWithOneButtonOverItsOwner)
{
    HWND table = CreateWindowExW(0, L"STATIC", L"Table", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(table);
    Win32WarningBox box([table] { return table; });

    hook = SetWindowsHookExW(WH_CALLWNDPROCRET, readAndDismiss, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(hook);
    box.warn("Could not locate your browser", "Browser not found");
    UnhookWindowsHookEx(hook);
    DestroyWindow(table);

    EXPECT_EQ(shown.owner, table);
    EXPECT_EQ(shown.caption, "Browser not found");
    EXPECT_EQ(shown.text, "Could not locate your browser");
    EXPECT_EQ(shown.buttons, 1);
}

} // namespace
