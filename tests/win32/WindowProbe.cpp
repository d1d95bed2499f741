// Tells the desktop tests what the windows on Wine's desktop are, as Windows sees them: every
// top-level window, then each of its child windows, one a line in UTF-8 in the file named by the
// first argument. Fields are separated by tabs, each "name=value":
//   top    hwnd, pid, class, text, visible, enabled, rect (screen), client (its origin on the screen
//          and its size), xid (the X window that shows it, 0 for none), owner
//   child  hwnd, parent, class, text, visible, rect (in its top-level window's client area)
// Rects are "x,y,w,h" in device pixels. A GUI program, for a console one would take the X focus.
//
//   WindowProbe OUTPUT repaint CLASS BOUND_MS
// invalidates the whole of the shown window of that class, as the system does when something
// uncovers it, and writes "painted <ms>" once its owner has painted it (its update region is
// empty), or "unpainted" when that has not happened within the bound.
#include "ReplaceFile.h"
#include "WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string clean(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

std::string textOf(HWND window)
{
    // WM_GETTEXT reaches windows of other processes too; a window that hangs is not waited for.
    wchar_t text[512] = {};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &length))
        return "";
    return clean(utf8FromWide(std::wstring_view(text, length)));
}

std::string classOf(HWND window)
{
    wchar_t name[256] = {};
    return utf8FromWide(std::wstring_view(name, GetClassNameW(window, name, 256)));
}

std::string rectText(int x, int y, int w, int h)
{
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h);
}

std::string handleText(HWND window)
{
    return std::to_string(reinterpret_cast<UINT_PTR>(window));
}

struct Listing
{
    std::string lines;
    HWND top = nullptr;
};

BOOL CALLBACK listChild(HWND child, LPARAM data)
{
    auto& listing = *reinterpret_cast<Listing*>(data);
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, listing.top, reinterpret_cast<POINT*>(&rect), 2);
    listing.lines += "child\thwnd=" + handleText(child) + "\tparent=" + handleText(GetParent(child))
        + "\tclass=" + classOf(child) + "\ttext=" + textOf(child)
        + "\tvisible=" + (IsWindowVisible(child) ? "1" : "0")
        + "\trect=" + rectText(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top) + "\n";
    return TRUE;
}

BOOL CALLBACK listTop(HWND top, LPARAM data)
{
    auto& listing = *reinterpret_cast<Listing*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(top, &pid);
    RECT rect{}, client{};
    GetWindowRect(top, &rect);
    GetClientRect(top, &client);
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    // Wine's X11 driver keeps the X window of a top-level window in this property.
    const auto xid = reinterpret_cast<UINT_PTR>(GetPropW(top, L"__wine_x11_whole_window"));
    listing.lines += "top\thwnd=" + handleText(top) + "\tpid=" + std::to_string(pid) + "\tclass=" + classOf(top)
        + "\ttext=" + textOf(top) + "\tvisible=" + (IsWindowVisible(top) ? "1" : "0")
        + "\tenabled=" + (IsWindowEnabled(top) ? "1" : "0")
        + "\trect=" + rectText(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)
        + "\tclient=" + rectText(origin.x, origin.y, client.right, client.bottom) + "\txid=" + std::to_string(xid)
        + "\towner=" + handleText(GetWindow(top, GW_OWNER)) + "\n";
    listing.top = top;
    EnumChildWindows(top, listChild, data);
    return TRUE;
}

bool isShownOfClass(HWND window, const wchar_t* name)
{
    wchar_t found[256] = {};
    GetClassNameW(window, found, 256);
    return IsWindowVisible(window) && lstrcmpW(found, name) == 0;
}

struct Search
{
    const wchar_t* className;
    HWND found = nullptr;
};

BOOL CALLBACK findShown(HWND top, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    if (!isShownOfClass(top, search.className))
        return TRUE;
    search.found = top;
    return FALSE;
}

std::string repaint(const wchar_t* className, DWORD boundMs)
{
    Search search{className};
    EnumWindows(findShown, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return "no window\n";
    const DWORD start = GetTickCount();
    RedrawWindow(search.found, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    RECT pending{};
    while (GetUpdateRect(search.found, &pending, FALSE)) {
        if (GetTickCount() - start > boundMs)
            return "unpainted\n";
        Sleep(5);
    }
    return "painted " + std::to_string(GetTickCount() - start) + "\n";
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Device pixels, as the game sees them, whatever the system's DPI.
    SetProcessDPIAware();
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || (count != 2 && !(count == 5 && lstrcmpW(arguments[2], L"repaint") == 0)))
        return 2;
    const std::wstring output = arguments[1];
    Listing listing;
    if (count == 5)
        listing.lines = repaint(arguments[3], static_cast<DWORD>(_wtoi(arguments[4])));
    else
        EnumWindows(listTop, reinterpret_cast<LPARAM>(&listing));
    LocalFree(arguments);

    return replaceFile(output, listing.lines) ? 0 : 1;
}
