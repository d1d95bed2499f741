#pragma once

#include "Browser.h"

#include <windows.h>

#include <functional>

// The launcher's warnings in the system's message box, with the warning icon and one OK button
// (MB_OK | MB_ICONWARNING), owned by the window the player is using when the box comes (the About
// box while it shows, else the table window): the box disables it, and the About box's own
// showing has disabled the table, so every other window of the program takes no input until the
// box is dismissed, while their messages, the timer's among them, go on being served.
class Win32WarningBox : public Browser::WarningBox
{
public:
    // `owner` answers the box's owner each time a box comes; none: the box has no owner.
    explicit Win32WarningBox(std::function<HWND()> owner = {});

    void warn(const std::string& text, const std::string& caption) override;

private:
    std::function<HWND()> owner_;
};
