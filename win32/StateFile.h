#pragma once

#include <windows.h>

#include <string>

class TForm1;
class Win32Form;

// What the table shows, written to a file for the tests that play it through real key presses and
// clicks, and only for them: the program writes it where GAPJACK_STATE_FILE names a file, and
// nowhere when that is not set. UTF-8 lines of `name=value`, the file replaced whole each time it
// changes (written beside it under another name, then moved over it), so a reader never sees half.
class StateFile
{
public:
    // None when the variable is not set.
    static std::wstring pathFromEnvironment();

    explicit StateFile(std::wstring path) : path_(std::move(path)) {}
    // Writes the table's state when it differs from what was written last.
    void update(const TForm1& table, const Win32Form& window);

private:
    std::wstring path_;
    std::string written_;
};

// The lines: the labels' captions; the hand controls shown or hidden; HandNo, Idle and BlinkOn;
// which control has the focus; the window's dpi; every control's place in the client area in device
// pixels; the timer ticks served.
std::string tableState(const TForm1& table, const Win32Form& window);
