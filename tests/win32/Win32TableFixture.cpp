/*
 * Builds the table window on a clock whose waits empty the thread's message queue, so code that
 * waits in the middle of a test still receives its messages.
 */
#include "Win32TableFixture.h"

#include "Win32Form.h"

#include <commctrl.h>

Win32TableFixture::Win32TableFixture()
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    clock.serveEvents = [this] { serve(); };
    form = std::make_unique<TForm1>(frontEnd, clock, random, cards);
}

Win32TableFixture::~Win32TableFixture()
{
    // Cleared before the members are destroyed, so a wait made while the form goes finds no
    // callback here.
    clock.onWait = nullptr;
}

void Win32TableFixture::serve()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        frontEnd.dispatch(message);
}

HWND Win32TableFixture::window() const
{
    return static_cast<Win32Form&>(form->peer()).window();
}

HWND Win32TableFixture::windowOf(const std::string& name) const
{
    for (const Win32Form::Placed& placed : static_cast<Win32Form&>(form->peer()).placed())
        if (placed.name == name && placed.window)
            return placed.window;
    return window();
}
