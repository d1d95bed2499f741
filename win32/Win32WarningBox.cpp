#include "Win32WarningBox.h"

#include "WideText.h"

Win32WarningBox::Win32WarningBox(HWND owner) : owner_(owner)
{
}

void Win32WarningBox::setOwner(HWND owner)
{
    owner_ = owner;
}

void Win32WarningBox::warn(const std::string& text, const std::string& caption)
{
    MessageBoxW(owner_, wideFromUtf8(text).c_str(), wideFromUtf8(caption).c_str(), MB_OK | MB_ICONWARNING);
}
