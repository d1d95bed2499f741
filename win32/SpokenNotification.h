#pragma once

#include <windows.h>

#include <string>

// Has screen readers speak words now, whatever has the focus: UI Automation's notification, which
// Narrator, NVDA and JAWS read on Windows 10 from 1709 on. The function is looked up when first
// needed, for a system without it (an older Windows, or Wine) must still load the program; there the
// message line's live region carries the words alone.
namespace SpokenNotification {

void raise(HWND window, const std::string& words);

} // namespace SpokenNotification
