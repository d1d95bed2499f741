#pragma once

#include "Browser.h"

#include <windows.h>

// The launcher's warnings in the system's message box, with the warning icon and one OK button
// (MB_OK | MB_ICONWARNING), owned by the table window: that window takes no input until the box
// is dismissed, while its messages, the timer's among them, go on being served.
class Win32WarningBox : public Browser::WarningBox
{
public:
    explicit Win32WarningBox(HWND owner = nullptr);
    void setOwner(HWND owner);

    void warn(const std::string& text, const std::string& caption) override;

private:
    HWND owner_;
};
