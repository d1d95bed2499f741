#pragma once

#include <windows.h>

#include <string>

// What assistive technology is told of a window beyond what the system knows of it: names and
// descriptions through the accessibility property service (IAccPropServices), set on the window's
// client object. COM must be initialised on the thread. A system without the service tells the
// windows' own texts only.
namespace Accessibility {

void setName(HWND window, const std::string& name);
void setDescription(HWND window, const std::string& description);
// The name of a part of a control that the system tells as a child of it: a stepper's arrows.
void setPartName(HWND window, long part, const std::string& name);
// The words of the news just shown: the window's value, with the event that says it changed, which
// screen readers speak whatever has the focus.
void announce(HWND window, const std::string& words);

} // namespace Accessibility
