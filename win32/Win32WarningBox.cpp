/*
 * Converts UTF-8 warnings to wide text and blocks in a system message box until dismissed.
 */
#include "Win32WarningBox.h"

#include "WideText.h"

Win32WarningBox::Win32WarningBox(std::function<HWND()> owner) : owner_(std::move(owner))
{
}

void Win32WarningBox::warn(const std::string& text, const std::string& caption)
{
    // Calling an empty std::function would throw, hence the test.
    HWND owner = owner_ ? owner_() : nullptr;
    MessageBoxW(owner, wideFromUtf8(text).c_str(), wideFromUtf8(caption).c_str(), MB_OK | MB_ICONWARNING);
}
