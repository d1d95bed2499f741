#pragma once

#include <windows.h>

#include <string>

// What assistive technology is told of a system control beyond its window's text: its name and
// description through the accessibility property service (IAccPropServices), set on the control's
// client object. COM must be initialised on the thread. A system without the service tells the
// windows' own texts only. The program's own windows answer for themselves (AccessibleWindow.h).
namespace Accessibility {

void setName(HWND window, const std::string& name);
void setDescription(HWND window, const std::string& description);

} // namespace Accessibility
