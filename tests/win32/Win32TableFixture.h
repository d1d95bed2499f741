#pragma once

#include "ArrangedDeck.h"
#include "CardFaces.h"
#include "FakeClock.h"
#include "MainForm.h"
#include "Win32FrontEnd.h"

#include <windows.h>

#include <memory>
#include <string>

// The table window on the Windows front-end, with a clock and a deck the test controls and the real
// card library. The clock's waits serve the thread's messages through the program's one dispatch.
class Win32TableFixture
{
public:
    Win32TableFixture();
    ~Win32TableFixture();

    // Every message the thread has, through the dispatch every loop of the program uses; the
    // window's paint comes once the rest are served.
    void serve();
    HWND window() const;
    // The window's child for a control, or the window itself where the control has none.
    HWND windowOf(const std::string& name) const;

    Win32FrontEnd frontEnd{GetModuleHandleW(nullptr)};
    FakeClock clock;
    ArrangedDeck random;
    CardFaces cards;
    std::unique_ptr<TForm1> form;
};
