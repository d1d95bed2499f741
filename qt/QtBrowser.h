#pragma once

#include <string>

// The browser launcher on the Linux desktop: its steps on the desktop's shell (GioShell.h), its
// warnings in Qt's message boxes over the active window. `target` is a web address or a local
// page's path, in UTF-8.
void openInDesktopBrowser(const std::string& target);
