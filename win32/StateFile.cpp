/*
 * Turns the table's labels, controls, flags and layout into name=value text and replaces a file
 * with it when that text differs from the last one written. StateFile::update() builds the whole
 * text through tableState() before it touches the disk, so an unchanged table costs no file
 * access. What was written is remembered only once the finished file has been moved into place, so
 * a failed write or move is tried again at the next update.
 */
#include "StateFile.h"

#include "MainForm.h"
#include "Win32Form.h"
#include "WideText.h"

#include <vector>

namespace {

void line(std::string& text, const std::string& name, const std::string& value)
{
    text += name + '=' + value + '\n';
}

std::string shown(const TControl* control)
{
    return control->isVisible() ? "shown" : "hidden";
}

std::string focusName(const Win32Form& window)
{
    HWND focused = GetFocus();
    if (focused == window.window())
        return "table";
    // GetFocus() answers null while no window of this thread has the focus; without the first
    // test, that null would match a control that has no window of its own.
    for (const Win32Form::Placed& placed : window.placed())
        if (placed.window && placed.window == focused)
            return placed.name;
    return "none";
}

} // namespace

std::wstring StateFile::pathFromEnvironment()
{
    const DWORD size = GetEnvironmentVariableW(L"GAPJACK_STATE_FILE", nullptr, 0);
    if (size == 0)
        return {};
    // The first call's size counts the terminating null and the second call's length does not: for
    // a four-character path, 5 and then 4, which trims the null away. If the variable grew in
    // between, the second call answers the size it needs, which is not below `size`, and the path
    // comes out empty.
    std::wstring path(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"GAPJACK_STATE_FILE", path.data(), size);
    path.resize(length < size ? length : 0);
    return path;
}

std::string tableState(const TForm1& table, const Win32Form& window)
{
    std::string text;
    for (const TLabel* label : {table.labMessage, table.labAnte, table.labAccount, table.Label1, table.Label2})
        line(text, label->name(), label->caption());
    for (const TControl* control : std::vector<const TControl*>{table.cmdAnteUp, table.cmdDouble, table.cmdStand, table.UpDown})
        line(text, control->name(), shown(control));
    line(text, "HandNo", std::to_string(table.HandNo));
    line(text, "Idle", table.Idle ? "true" : "false");
    line(text, "BlinkOn", table.BlinkOn ? "true" : "false");
    line(text, "focus", focusName(window));
    line(text, "dpi", std::to_string(window.dpi()));
    for (const Win32Form::Placed& placed : window.placed()) {
        RECT box = Win32Layout::deviceRect(placed.control->bounds(), window.dpi());
        if (placed.window) {
            // A control with a window reports where that window really is, turned from screen to
            // client coordinates; the rectangle computed from the design stands only for
            // windowless ones.
            GetWindowRect(placed.window, &box);
            MapWindowPoints(nullptr, window.window(), reinterpret_cast<POINT*>(&box), 2);
        }
        line(text, "rect." + placed.name,
             std::to_string(box.left) + ',' + std::to_string(box.top) + ',' + std::to_string(box.right - box.left) + ','
                 + std::to_string(box.bottom - box.top));
    }
    line(text, "blinkTicks", std::to_string(window.timerTicks()));
    return text;
}

void StateFile::update(const TForm1& table, const Win32Form& window)
{
    std::string text = tableState(table, window);
    if (text == written_)
        return;
    const std::wstring temporary = path_ + L".new";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    const bool wrote = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(file);
    if (wrote && MoveFileExW(temporary.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING))
        written_ = std::move(text);
    else
        DeleteFileW(temporary.c_str());
}
