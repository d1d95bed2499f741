// A screen reader's ears on Wine's desktop, for the desktop tests: it hears the events of
// assistive technology as a screen reader on Windows does (a hook out of context, each event's
// object read with AccessibleObjectFromEvent) and writes what they say, one a line in UTF-8, into
// the file named by the first argument, as they come. A GUI program, for a console one would take
// the X focus.
//
//   ScreenReaderListener OUTPUT listen PID
// writes "listening" once its hooks are set, then every event of that process until it ends:
//   <event>\t<object>\t<child id>\t<role>\t<name>\t<value>\t<description>
// where event is focus, name, value, description, show, hide, live (a live region changed) or
// alert, and object is client, window or the object id's number.
//
//   ScreenReaderListener OUTPUT tree CLASS [CHILD_CLASS]
// writes the client object of the shown top-level window of that class, or of its first child
// window of the second class, and everything under it, a line each, indented by two blanks a
// level: <role>\t<name>\t<value>\t<states>.
//
//   ScreenReaderListener OUTPUT press CLASS CHILD_CLASS CHILD_ID
// does the default action of that child of the client object of that window (of the top-level
// window itself where CHILD_CLASS is "-"), as a reader's user does, and writes "pressed" or
// "refused".
#include "WideText.h"

#include <windows.h>

#include <oleacc.h>
#include <shellapi.h>

#include <deque>
#include <string>
#include <vector>

namespace {

HANDLE output = INVALID_HANDLE_VALUE;

void writeLine(const std::string& line)
{
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(output, text.data(), DWORD(text.size()), &written, nullptr);
}

// Tabs and line ends inside a text would break the line's fields.
std::string field(BSTR text)
{
    std::string field = text ? utf8FromWide(std::wstring_view(text, SysStringLen(text))) : std::string();
    for (char& c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return field;
}

struct Said
{
    std::string role, name, value, description;
    long state = 0;
};

Said said(IAccessible* object, long id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    Said said;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4) {
        wchar_t text[128] = {};
        said.role = utf8FromWide(std::wstring_view(text, GetRoleTextW(DWORD(role.lVal), text, 128)));
    }
    VariantClear(&role);
    BSTR text = nullptr;
    if (object->get_accName(child, &text) == S_OK)
        said.name = field(text);
    SysFreeString(text);
    text = nullptr;
    if (object->get_accValue(child, &text) == S_OK)
        said.value = field(text);
    SysFreeString(text);
    text = nullptr;
    if (object->get_accDescription(child, &text) == S_OK)
        said.description = field(text);
    SysFreeString(text);
    VARIANT state;
    VariantInit(&state);
    if (SUCCEEDED(object->get_accState(child, &state)) && state.vt == VT_I4)
        said.state = state.lVal;
    VariantClear(&state);
    return said;
}

const char* eventName(DWORD event)
{
    switch (event) {
    case EVENT_OBJECT_FOCUS:
        return "focus";
    case EVENT_OBJECT_NAMECHANGE:
        return "name";
    case EVENT_OBJECT_VALUECHANGE:
        return "value";
    case EVENT_OBJECT_DESCRIPTIONCHANGE:
        return "description";
    case EVENT_OBJECT_SHOW:
        return "show";
    case EVENT_OBJECT_HIDE:
        return "hide";
    case EVENT_OBJECT_LIVEREGIONCHANGED:
        return "live";
    case EVENT_SYSTEM_ALERT:
        return "alert";
    default:
        return nullptr;
    }
}

std::string objectName(LONG object)
{
    if (object == OBJID_CLIENT)
        return "client";
    if (object == OBJID_WINDOW)
        return "window";
    return std::to_string(object);
}

struct Event
{
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
std::deque<Event> events;
DWORD listenedPid = 0;

// Reading an event's object waits for the program's answer, and the wait lets the next events in:
// they queue behind it, so that the lines keep the order the events were raised in, as a screen
// reader's queue keeps it.
void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (eventName(event) && pid == listenedPid)
        events.push_back({event, window, object, child});
}

void tell(const Event& heard)
{
    std::string line = std::string(eventName(heard.event)) + '\t' + objectName(heard.object) + '\t' +
                       std::to_string(heard.child);
    IAccessible* accessible = nullptr;
    VARIANT self;
    VariantInit(&self);
    if (SUCCEEDED(AccessibleObjectFromEvent(heard.window, DWORD(heard.object), DWORD(heard.child), &accessible, &self)) &&
        accessible) {
        const Said what = said(accessible, self.vt == VT_I4 ? self.lVal : CHILDID_SELF);
        line += '\t' + what.role + '\t' + what.name + '\t' + what.value + '\t' + what.description;
        accessible->Release();
    } else {
        line += "\t(no object)\t\t\t";
    }
    VariantClear(&self);
    writeLine(line);
}

void tellQueued()
{
    static bool telling = false;
    if (telling)
        return;
    telling = true;
    while (!events.empty()) {
        const Event next = events.front();
        events.pop_front();
        tell(next);
    }
    telling = false;
}

// Under Wine 8 a hook for one process hears nothing: the hooks take every process's events, and
// the callback keeps the listened one's.
int listen(DWORD pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process)
        return 2;
    listenedPid = pid;
    const DWORD flags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
    HWINEVENTHOOK system = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, heard, 0, 0, flags);
    HWINEVENTHOOK objects =
        SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, heard, 0, 0, flags);
    if (!system || !objects)
        return 3;
    writeLine("listening");
    while (MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        tellQueued();
    }
    UnhookWinEvent(objects);
    UnhookWinEvent(system);
    CloseHandle(process);
    return 0;
}

std::string stateWords(long state)
{
    static const std::pair<long, const char*> words[] = {
        {STATE_SYSTEM_INVISIBLE, "invisible"}, {STATE_SYSTEM_UNAVAILABLE, "unavailable"},
        {STATE_SYSTEM_FOCUSABLE, "focusable"}, {STATE_SYSTEM_FOCUSED, "focused"},
        {STATE_SYSTEM_READONLY, "read-only"},  {STATE_SYSTEM_LINKED, "linked"},
    };
    std::string text;
    for (const auto& [bit, word] : words)
        if (state & bit)
            text += (text.empty() ? "" : " ") + std::string(word);
    return text;
}

void writeTree(IAccessible* object, long child, int depth)
{
    const Said what = said(object, child);
    writeLine(std::string(2 * depth, ' ') + what.role + '\t' + what.name + '\t' + what.value + '\t' +
              stateWords(what.state));
    if (child != CHILDID_SELF || depth > 4)
        return;
    LONG count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0)
        return;
    std::vector<VARIANT> children(count);
    LONG got = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got)))
        return;
    for (LONG i = 0; i < got; ++i) {
        VARIANT& each = children[i];
        if (each.vt == VT_I4) {
            writeTree(object, each.lVal, depth + 1);
        } else if (each.vt == VT_DISPATCH && each.pdispVal) {
            IAccessible* inner = nullptr;
            if (SUCCEEDED(each.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&inner)))) {
                writeTree(inner, CHILDID_SELF, depth + 1);
                inner->Release();
            }
        }
        VariantClear(&each);
    }
}

// The client object of the shown top-level window of a class, or of its first child window of
// another class.
IAccessible* clientObject(const wchar_t* className, const wchar_t* childClass)
{
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, className, nullptr)) && !IsWindowVisible(window)) {
    }
    if (window && childClass)
        window = FindWindowExW(window, nullptr, childClass, nullptr);
    IAccessible* client = nullptr;
    if (!window ||
        FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&client))))
        return nullptr;
    return client;
}

int tree(const wchar_t* className, const wchar_t* childClass)
{
    IAccessible* client = clientObject(className, childClass);
    if (!client)
        return 2;
    writeTree(client, CHILDID_SELF, 0);
    client->Release();
    return 0;
}

int press(const wchar_t* className, const wchar_t* childClass, long id)
{
    IAccessible* client = clientObject(className, childClass);
    if (!client)
        return 2;
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    writeLine(client->accDoDefaultAction(child) == S_OK ? "pressed" : "refused");
    client->Release();
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count < 4)
        return 1;
    output = CreateFileW(arguments[1], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE)
        return 1;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring mode = arguments[2];
    int code = 1;
    if (mode == L"listen")
        code = listen(DWORD(_wtoi(arguments[3])));
    else if (mode == L"tree")
        code = tree(arguments[3], count > 4 ? arguments[4] : nullptr);
    else if (mode == L"press" && count > 5)
        code = press(arguments[3], std::wstring(arguments[4]) == L"-" ? nullptr : arguments[4], _wtol(arguments[5]));
    CoUninitialize();
    CloseHandle(output);
    LocalFree(arguments);
    return code;
}
