/*
 * Runs a top-level window, either the table or a dialog box: its frame, child controls, menu,
 * timers, focus, painting and messages. Windows calls windowProcedure, which finds the form and
 * passes the message through handle() to respond(), and from there clicks, ticks and mouse events
 * go on to the neutral objects. Layouts are kept in logical pixels and turned into device pixels
 * with dpi_, so a change of scale recomputes sizes, places and fonts from the same designs. Labels
 * and images have no window of their own; paint() draws them over the background or the table's
 * surface.
 */
#include "Win32Form.h"

#include "AccessibleWindow.h"
#include "Controls.h"
#include "Placement.h"
#include "Win32Controls.h"
#include "Win32FrontEnd.h"
#include "WideText.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

using Win32Layout::deviceRect;
using Win32Layout::scaled;

namespace {

// Menu ids share the commands_ map with the button ids taken from nextId_, so the two ranges must
// not overlap.
constexpr WORD FirstMenuId = 100;
constexpr UINT_PTR FirstTimerId = 1;

// Looks a function up at run time, so the program still starts on a Windows that lacks it.
// GetModuleHandleW only finds a module already loaded and takes no reference, so nothing is
// released here. Callers must expect null.
template <typename Function> Function systemFunction(const wchar_t* module, const char* name)
{
    HMODULE library = GetModuleHandleW(module);
    return library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

int systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : Win32Layout::BaseDpi;
}

// The outer frame around a client area of `client` device pixels.
RECT frameAround(RECT client, DWORD style, bool menu, DWORD exStyle, int dpi)
{
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    // Looked up once and kept for the life of the process. The older call is the fallback, and it
    // reckons the frame at the system's scale rather than at `dpi`.
    static const auto adjustForDpi = systemFunction<AdjustForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (!adjustForDpi || !adjustForDpi(&client, style, menu, exStyle, UINT(dpi)))
        AdjustWindowRectEx(&client, style, menu, exStyle);
    // The corner has moved up and left of the client's, often to negative coordinates, so callers
    // use only the differences between the edges.
    return client;
}

// Turns edges into corner and size: left 10 and right 110 become x 10 and width 100.
Rect rectOf(const RECT& r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The first icon among the program's resources, whatever its name.
HICON programIcon(HINSTANCE instance, int size)
{
    const wchar_t* found = nullptr;
    EnumResourceNamesW(
        instance, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) -> BOOL {
            *reinterpret_cast<const wchar_t**>(first) = name;
            // Stopping at the first name makes EnumResourceNamesW itself report failure, so
            // success is judged by `found` and not by its result.
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&found));
    if (!found)
        return nullptr;
    return static_cast<HICON>(LoadImageW(instance, found, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

// Ties a window to its form: the `this` given to CreateWindowExW arrives with WM_NCCREATE and is
// kept in the window's user data. Until the constructor has stored window_, and again once the
// destructor has cleared it, messages take the default handling, so no handler meets a half-built
// or half-destroyed form.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created->lpCreateParams));
    }
    auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form || !form->window())
        return DefWindowProcW(window, message, wParam, lParam);
    return form->handle(message, wParam, lParam);
}

// A window class is registered once per process, so a second form of the same kind finds it and
// returns early. No background brush is set, because paint() fills the surface itself.
void registerClass(HINSTANCE instance, const wchar_t* name)
{
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, name, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = programIcon(instance, GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = programIcon(instance, GetSystemMetrics(SM_CXSMICON));
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

} // namespace

// The scale of the screen the window is on. Without a window, without the system function, or when
// that function answers 0, the system-wide scale stands in.
int dpiOf(HWND window)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = systemFunction<DpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (window && dpiForWindow)
        if (const UINT dpi = dpiForWindow(window))
            return int(dpi);
    return systemDpi();
}

// The window is made with no size and given one afterwards, because its scale is known for certain
// only once it exists. The order at the end matters: dpi_ first, then the client area computed
// from it, then the place, which depends on the finished outer size.
Win32Form::Win32Form(Win32FrontEnd& frontEnd, TForm& form, const FormDesign& design, Win32Form* owner)
    : LoopingFormPeer(form, design.kind == FormDesign::Kind::Dialog), frontEnd_(frontEnd), form_(form), design_(design),
      owner_(owner)
{
    const bool dialog = isDialog();
    // A dialog box's frame is sizeable, with the system menu and the close button only; its
    // controls keep their places.
    style_ = dialog ? WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN
                    : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    exStyle_ = dialog ? WS_EX_DLGMODALFRAME : 0;
    const wchar_t* className = dialog ? DialogClass : TableClass;
    registerClass(frontEnd.instance(), className);
    dpi_ = systemDpi();
    window_ = CreateWindowExW(exStyle_, className, wideFromUtf8(design.caption).c_str(), style_, CW_USEDEFAULT,
                              CW_USEDEFAULT, 0, 0, owner ? owner->window() : nullptr, nullptr, frontEnd.instance(),
                              this);
    if (!window_)
        throw std::runtime_error("The window \"" + std::string(design.name) + "\" could not be made");
    // The table says nothing of itself, for it holds the focus only while cards are dealt; a dialog
    // box is named by its title.
    accessible_ = new AccessibleWindow(window_, dialog ? ROLE_SYSTEM_DIALOG : ROLE_SYSTEM_PANE, true, frontEnd_);
    if (dialog)
        accessible_->setName(design.caption);
    dpi_ = dpiOf(window_);
    fitClientArea();
    placeFrame(design.firstPosition);
}

// The order is deliberate. The accessible object is disconnected while the window still exists,
// and only this form's reference is released, since a screen reader may hold others. window_ is
// cleared before DestroyWindow, so messages sent during destruction no longer reach respond().
// Fonts and the brush go last, when no child window can still be using them.
Win32Form::~Win32Form()
{
    frontEnd_.forget(this);
    if (AccessibleWindow* accessible = std::exchange(accessible_, nullptr)) {
        accessible->disconnect();
        accessible->Release();
    }
    HWND window = std::exchange(window_, nullptr);
    if (window)
        DestroyWindow(window);
    if (menu_ && !IsMenu(menu_))
        menu_ = nullptr;
    for (auto& [design, font] : fonts_)
        DeleteObject(font);
    if (background_)
        DeleteObject(background_);
}

// --- Creation

std::unique_ptr<LabelPeer> Win32Form::createLabel(TLabel& label, const LabelDesign& design)
{
    auto peer = std::make_unique<WindowlessLabel>(*this, label, design);
    labels_.push_back(peer.get());
    placed_.push_back({design.name, nullptr, &label});
    return peer;
}

// The click handler keeps a reference to `button`, which must therefore outlive every click this
// window can deliver. A button designed as hidden starts disabled too, so neither Tab nor a key
// reaches it. Its logical bounds and font are remembered in children_ for layoutChildren() to
// apply again at another scale.
std::unique_ptr<ControlPeer> Win32Form::createButton(TButton& button, const ButtonDesign& design)
{
    const WORD id = nextId_++;
    DWORD style = WS_CHILD | WS_TABSTOP | (design.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    style |= design.shown ? WS_VISIBLE : WS_DISABLED;
    const RECT box = deviceRect(design.bounds, dpi_);
    HWND control = CreateWindowExW(0, L"BUTTON", wideFromUtf8(design.caption).c_str(), style, box.left, box.top,
                                   box.right - box.left, box.bottom - box.top, window_,
                                   reinterpret_cast<HMENU>(UINT_PTR(id)), frontEnd_.instance(), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font(design.font)), FALSE);
    commands_[id] = [&button] { button.click(); };
    children_.push_back({control, design.bounds, design.font});
    placed_.push_back({design.name, control, &button});
    return std::make_unique<ChildControl>(*this, control, design.bounds);
}

std::unique_ptr<ControlPeer> Win32Form::createUpDown(TUpDown& upDown, const UpDownDesign& design)
{
    const WORD id = nextId_++;
    const RECT box = deviceRect(design.bounds, dpi_);
    HWND control = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, box.left, box.top,
                                   box.right - box.left, box.bottom - box.top, window_,
                                   reinterpret_cast<HMENU>(UINT_PTR(id)), frontEnd_.instance(), nullptr);
    // The stepper's own position stays in the middle of a wide range, so both arrows always work:
    // the neutral stepper holds the position and its limits, and every arrow click is its to judge.
    SendMessageW(control, UDM_SETRANGE32, 0, 100);
    SendMessageW(control, UDM_SETPOS32, 0, 50);
    // Some stepper implementations size themselves on creation: the layout's size holds.
    SetWindowPos(control, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // WM_NOTIFY finds the neutral stepper by this window handle, and WM_NEXTDLGCTL uses the same
    // map to keep the focus off steppers.
    steppers_[control] = &upDown;
    children_.push_back({control, design.bounds, nullptr});
    placed_.push_back({design.name, control, &upDown});
    return std::make_unique<StepperControl>(*this, control, design, upDown);
}

std::unique_ptr<ImagePeer> Win32Form::createImage(TImage& image, const ImageDesign& design)
{
    auto peer = std::make_unique<WindowlessImage>(*this, design);
    images_.push_back(peer.get());
    // The null window marks a control that Windows does not know, which setTabOrder() skips.
    placed_.push_back({design.name, nullptr, &image});
    return peer;
}

// Handles one timer of the window, known by its id. The form's timers_ map leads a WM_TIMER back
// to the TTimer, so the peer must go before the form does.
class Win32Form::TimerPeerImpl : public TimerPeer
{
public:
    TimerPeerImpl(Win32Form& form, UINT_PTR id) : form_(form), id_(id) {}
    ~TimerPeerImpl() override
    {
        if (form_.window_)
            KillTimer(form_.window_, id_);
        // KillTimer does not remove a WM_TIMER already in the queue. With the entry gone,
        // respond() finds no timer for it and does nothing.
        form_.timers_.erase(id_);
    }
    void setRunning(bool running, int intervalMs) override
    {
        // SetTimer with an id already in use replaces that timer, so calling this while it runs
        // restarts the wait with the new interval. An interval of 0 or less becomes 1 millisecond.
        if (running)
            SetTimer(form_.window_, id_, UINT(std::max(intervalMs, 1)), nullptr);
        else
            KillTimer(form_.window_, id_);
    }

private:
    Win32Form& form_;
    UINT_PTR id_;
};

std::unique_ptr<TimerPeer> Win32Form::createTimer(TTimer& timer)
{
    const UINT_PTR id = FirstTimerId + timers_.size();
    timers_[id] = &timer;
    return std::make_unique<TimerPeerImpl>(*this, id);
}

// Walks titles and entries in step with the list from menuCommands: `command` moves on for each
// entry that is not a separator, so that list must hold the same entries in the same order. Each
// handler keeps a pointer to its entry, and the menu's items must live as long as the window can
// send their commands.
void Win32Form::createMenu(const TMainMenu& menu)
{
    menu_ = CreateMenu();
    const auto commands = Win32Layout::menuCommands(menu, FirstMenuId);
    auto command = commands.begin();
    for (TMenuItem* title : menu.items()) {
        HMENU column = CreatePopupMenu();
        for (TMenuItem* entry : title->items()) {
            if (entry->isSeparator()) {
                AppendMenuW(column, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            AppendMenuW(column, MF_STRING, command->id, Win32Layout::menuText(*entry).c_str());
            commands_[command->id] = [entry] { entry->click(); };
            ++command;
        }
        AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(column), wideFromUtf8(title->caption()).c_str());
    }
    SetMenu(window_, menu_);
    // The menu bar takes its height from the client area, so the window has to grow to give it
    // back, and the taller frame is then placed anew.
    fitClientArea();
    placeFrame(design_.firstPosition);
}

// Puts each child window directly behind the one before it: for A, B, C, B goes after A and then C
// after B. The first keeps its place, and controls without a window are passed over.
void Win32Form::setTabOrder(const std::vector<TControl*>& controls)
{
    HWND previous = nullptr;
    for (const TControl* control : controls) {
        const auto found = std::find_if(placed_.begin(), placed_.end(),
                                        [control](const Placed& p) { return p.control == control; });
        if (found == placed_.end() || !found->window)
            continue;
        // Tab follows the order of the child windows.
        if (previous)
            SetWindowPos(found->window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = found->window;
    }
}

// --- Geometry

void Win32Form::fitClientArea()
{
    const RECT client{0, 0, scaled(design_.clientSize.width, dpi_), scaled(design_.clientSize.height, dpi_)};
    const RECT frame = frameAround(client, style_, menu_ != nullptr, exStyle_, dpi_);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps onto a second row takes more than the frame's sum allowed for.
    RECT got{};
    GetClientRect(window_, &got);
    // The difference between the client area wanted and the one obtained is added to the outer
    // size. If 600 rows were wanted and a second menu row left 580, tooShort is 20 and the window
    // grows by 20. A negative difference shrinks it.
    const int tooShort = client.bottom - got.bottom;
    const int tooNarrow = client.right - got.right;
    if (tooShort != 0 || tooNarrow != 0) {
        RECT outer{};
        GetWindowRect(window_, &outer);
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + tooNarrow, outer.bottom - outer.top + tooShort,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Takes a logical corner, unlike moveFrame(), which takes device pixels. The table's corner is
// adjusted using the window's size and the work area of the nearest monitor, so the size must be
// final by now. A dialog box goes exactly where asked.
void Win32Form::placeFrame(Point logicalCorner)
{
    RECT outer{};
    GetWindowRect(window_, &outer);
    const Point wanted{scaled(logicalCorner.x, dpi_), scaled(logicalCorner.y, dpi_)};
    Point corner = wanted;
    if (!isDialog()) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromPoint({wanted.x, wanted.y}, MONITOR_DEFAULTTONEAREST), &monitor);
        corner = frameCornerOnScreen(wanted, rectOf(outer).size(), rectOf(monitor.rcWork));
    }
    SetWindowPos(window_, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Device pixels per logical pixel: 1.5 when dpi_ is one and a half times BaseDpi.
double Win32Form::devicePixelRatio() const
{
    return double(dpi_) / Win32Layout::BaseDpi;
}

// A dialog box is measured on its owner's scale, so that its geometry and the owner's can be
// compared even when the two windows are on screens of different scales.
int Win32Form::placingDpi() const
{
    return owner_ ? owner_->dpi() : dpi_;
}

Rect Win32Form::frameGeometry() const
{
    RECT outer{};
    GetWindowRect(window_, &outer);
    return Win32Layout::frameAtDpi(outer, dpi_, placingDpi());
}

// The outer size less the borders and caption. The frame around an empty rectangle is exactly
// those borders, and it is asked for without a menu, so the height of a menu bar stays part of the
// result.
Size Win32Form::windowSize() const
{
    RECT outer{};
    GetWindowRect(window_, &outer);
    const RECT borders = frameAround(RECT{}, style_, false, exStyle_, dpi_);
    const RECT inside{0, 0, (outer.right - outer.left) - (borders.right - borders.left),
                      (outer.bottom - outer.top) - (borders.bottom - borders.top)};
    return Win32Layout::frameAtDpi(inside, dpi_, placingDpi()).size();
}

Size Win32Form::clientSize() const
{
    return design_.clientSize;
}

void Win32Form::moveFrame(Point corner)
{
    // Moved onto a screen of another scale, the window keeps this corner (dpiChanged).
    movingFrame_ = true;
    SetWindowPos(window_, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    movingFrame_ = false;
}

// --- Showing and closing

bool Win32Form::isVisible() const
{
    return IsWindowVisible(window_);
}

void Win32Form::show()
{
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    UpdateWindow(window_);
}

// For a dialog box this returns only after modalDone_ has become true; for the table it just shows
// the window and returns. modalDone_ must be reset before the loop starts, or a box shown a second
// time would end at once. The owner is disabled meanwhile, so it takes no mouse or keyboard input.
void Win32Form::showModal()
{
    if (!isDialog()) {
        show();
        return;
    }
    HWND ownerWindow = owner_ ? owner_->window() : nullptr;
    modalDone_ = false;
    if (ownerWindow)
        EnableWindow(ownerWindow, FALSE);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    restoreFocus();
    // The boxes raised meanwhile are this window's, for it is the one in use.
    frontEnd_.modalStarted(this);
    frontEnd_.runModalLoop(modalDone_);
    frontEnd_.modalEnded(this);
    // The owner is enabled before the box goes, so that the system hands the activation back to it.
    if (ownerWindow)
        EnableWindow(ownerWindow, TRUE);
    ShowWindow(window_, SW_HIDE);
    if (ownerWindow)
        SetActiveWindow(ownerWindow);
}

// PostQuitMessage puts WM_QUIT in the thread's queue, so the message loop ends after the current
// handler has returned.
void Win32Form::tableClosed()
{
    ShowWindow(window_, SW_HIDE);
    PostQuitMessage(0);
}

// --- Focus and accessibility

void Win32Form::focus(HWND target)
{
    // The wish is kept even when it cannot be met yet. An inactive window, or one disabled beneath
    // a dialog box, must not take the focus, and WM_ACTIVATE fulfils the wish later through
    // restoreFocus().
    focusWanted_ = target;
    if (GetActiveWindow() == window_ && IsWindowEnabled(window_))
        restoreFocus();
}

void Win32Form::restoreFocus()
{
    HWND target = focusWanted_;
    // A hidden or disabled window cannot usefully hold the focus, so the form takes it instead and
    // keys still arrive. focusWanted_ is left as it was, and the control gets the focus back once
    // it can be used again.
    if (!target || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = window_;
    SetFocus(target);
}

void Win32Form::setFocus()
{
    focus(window_);
}

void Win32Form::setAccessibleName(const std::string& name)
{
    accessible_->setName(name);
}

void Win32Form::setAccessibleDescription(const std::string& description)
{
    accessible_->setDescription(description);
}

// --- Drawing

HFONT Win32Form::font(const FontDesign* design)
{
    // A control without a font of its own uses the form's, and a form without one uses the
    // system's stock font. The stock font never enters fonts_, so it is not deleted with the
    // others.
    if (!design)
        design = design_.font;
    if (!design)
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The cache is keyed by the design's address, so a FontDesign must stay in place and unchanged
    // while the form lives. A new entry starts as null and is filled here. The height depends on
    // dpi_, which is why dpiChanged() empties the cache.
    HFONT& font = fonts_[design];
    if (!font)
        font = CreateFontW(Win32Layout::fontHeight(*design, dpi_), 0, 0, 0, design->bold ? FW_BOLD : FW_NORMAL,
                           design->italic, design->underline, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                           wideFromUtf8(design->face).c_str());
    return font;
}

HBRUSH Win32Form::backgroundBrush()
{
    // The system owns this brush, so it is not stored in background_, which the destructor
    // deletes.
    if (design_.background == FormDesign::Background::ButtonFace)
        return GetSysColorBrush(COLOR_BTNFACE);
    if (!background_)
        background_ = CreateSolidBrush(colourRef(design_.colour));
    return background_;
}

COLORREF Win32Form::textColour() const
{
    if (design_.background == FormDesign::Background::ButtonFace)
        return GetSysColor(COLOR_WINDOWTEXT);
    return colourRef(design_.fontColour);
}

// Only marks the area; the drawing comes with the next WM_PAINT. Without a window there is nothing
// to mark.
void Win32Form::invalidate(Rect logical)
{
    if (!window_)
        return;
    const RECT box = deviceRect(logical, dpi_);
    InvalidateRect(window_, &box, FALSE);
}

void Win32Form::canvasChanged(Rect logical)
{
    invalidate(logical);
}

// labels_ holds bare pointers that paint() and its drawing loop follow, so a label must be taken
// out before it is destroyed. A pointer not in the list changes nothing.
void Win32Form::forgetLabel(const WindowlessLabel* label)
{
    labels_.erase(std::remove(labels_.begin(), labels_.end(), label), labels_.end());
}

void Win32Form::forgetImage(const WindowlessImage* image)
{
    images_.erase(std::remove(images_.begin(), images_.end(), image), images_.end());
}

namespace {

// A GDI region, deleted however its owner's scope ends.
struct RegionHandle
{
    // GetUpdateRgn copies into a region that must already exist, hence the empty one made here.
    HRGN handle = CreateRectRgn(0, 0, 0, 0);
    RegionHandle() = default;
    RegionHandle(const RegionHandle&) = delete;
    RegionHandle& operator=(const RegionHandle&) = delete;
    ~RegionHandle()
    {
        if (handle)
            DeleteObject(handle);
    }
};

// BeginPaint and its EndPaint, which validates the window even when the paint fails: a fault then
// costs one paint, not a WM_PAINT for ever.
class PaintScope
{
public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC dc() const { return dc_; }
    const RECT& dirty() const { return paint_.rcPaint; }

private:
    HWND window_;
    // Must be declared before dc_. Members are initialised in this order, and BeginPaint, called
    // to initialise dc_, fills this structure; the other way round, the braces would wipe what it
    // wrote.
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// The logical pixels wholly inside a region of device pixels. A pixel that the system asks for only
// in part is put on the screen from the surface all the same.
Region logicalRegionWithin(HRGN device, int dpi)
{
    // The first GetRegionData call asks for the size in bytes, the second fills the buffer. If
    // either fails the region is empty. At twice BaseDpi, device columns 1 up to but not including
    // 5 wholly contain only logical column 1, which covers device columns 2 and 3.
    Region region;
    const DWORD size = GetRegionData(device, 0, nullptr);
    if (size == 0)
        return region;
    std::vector<char> data(size);
    auto* rects = reinterpret_cast<RGNDATA*>(data.data());
    if (!GetRegionData(device, size, rects))
        return region;
    const auto* first = reinterpret_cast<const RECT*>(rects->Buffer);
    for (DWORD i = 0; i < rects->rdh.nCount; ++i)
        region.add(Win32Layout::logicalRectWithin(first[i], dpi));
    return region;
}

} // namespace

void Win32Form::paint()
{
    // What needs painting, as the system says before BeginPaint validates it. The form decides what
    // it means: its own drawing, a control's repaint, or the table uncovered.
    const RegionHandle update;
    // Both an error and NULLREGION, an empty region, count as no update, and the form is then
    // handed an empty Region.
    const bool someUpdate = update.handle && GetUpdateRgn(window_, update.handle, FALSE) > NULLREGION;
    const PaintScope paint(window_);
    HDC dc = paint.dc();
    if (isDialog()) {
        FillRect(dc, &paint.dirty(), backgroundBrush());
    } else {
        const PixelBuffer& canvas = form_.paintRequested(someUpdate ? logicalRegionWithin(update.handle, dpi_) : Region());
        const BITMAPINFO info = bitmapInfoOf(canvas);
        // Copies the canvas one to one from the client's top left corner, so it must already be in
        // device pixels. The device context from BeginPaint clips the copy to the part that needs
        // painting.
        SetDIBitsToDevice(dc, 0, 0, DWORD(canvas.width()), DWORD(canvas.height()), 0, 0, 0, UINT(canvas.height()),
                          canvas.bits(), &info, DIB_RGB_COLORS);
    }
    // Images and then labels go over the background, each in order of creation, so a label stays
    // readable where it overlaps an image.
    for (const WindowlessImage* image : images_)
        image->draw(dc, dpi_);
    for (WindowlessLabel* label : labels_)
        label->draw(dc, dpi_);
}

// --- Messages

void Win32Form::dpiChanged(int dpi, const RECT* suggested)
{
    // Everything below computes with dpi_, so it changes first. The old fonts are set aside, which
    // makes font() create new ones, and are deleted only after layoutChildren() has given the
    // controls their replacements.
    dpi_ = dpi;
    std::map<const FontDesign*, HFONT> old;
    old.swap(fonts_);
    if (suggested && !movingFrame_)
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The suggested rectangle is only a scaled outer frame. Borders and menu do not grow in exact
    // proportion, so the client area is fitted again from the design.
    fitClientArea();
    layoutChildren();
    for (auto& [design, font] : old)
        DeleteObject(font);
    form_.exposed();
    InvalidateRect(window_, nullptr, FALSE);
}

void Win32Form::layoutChildren()
{
    for (const Child& child : children_) {
        const RECT box = deviceRect(child.bounds, dpi_);
        MoveWindow(child.window, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
        // With neither a font of its own nor one from the form, the control keeps what it has: the
        // stock font is the same at every scale.
        if (child.font || design_.font)
            SendMessageW(child.window, WM_SETFONT, reinterpret_cast<WPARAM>(font(child.font)), TRUE);
    }
}

Point Win32Form::logicalPoint(LPARAM clientPoint) const
{
    // The macros read the coordinates as signed, since a point may lie left of or above the client
    // area. Multiplying before the integer division keeps precision: at twice BaseDpi, device x
    // 101 becomes 50.
    return {GET_X_LPARAM(clientPoint) * Win32Layout::BaseDpi / dpi_, GET_Y_LPARAM(clientPoint) * Win32Layout::BaseDpi / dpi_};
}

bool Win32Form::command(WORD id, WORD code)
{
    // Menu entries and button clicks, both of code 0; nothing else of a child.
    if (code != BN_CLICKED)
        return false;
    // An unknown id gives false, which lets WM_COMMAND go on to its test for IDCANCEL and then to
    // the default handling.
    const auto found = commands_.find(id);
    if (found == commands_.end())
        return false;
    // The handler may run a whole hand: a copy, for the map may not be touched meanwhile, but
    // the function object must outlive the call.
    const std::function<void()> handler = found->second;
    handler();
    return true;
}

LRESULT Win32Form::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows calls this procedure, and a C++ exception must not travel out through the system's
    // own frames, so every message runs inside the front end's guard.
    return frontEnd_.guarded(LRESULT(0), [&] { return respond(message, wParam, lParam); });
}

LRESULT Win32Form::respond(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        // The paint covers every pixel.
        return 1;
    case WM_GETOBJECT:
        // Zero means the request was not for an object this window provides, and the default
        // handling answers it.
        if (const LRESULT answer = accessible_ ? accessible_->answer(wParam, lParam) : 0)
            return answer;
        break;
    case WM_CLOSE:
        closeRequested();
        return 0;
    case WM_COMMAND:
        if (command(LOWORD(wParam), HIWORD(wParam)))
            return 0;
        if (isDialog() && (LOWORD(wParam) == IDCANCEL)) {
            // Escape closes the box, as its OK button does.
            closeRequested();
            return 0;
        }
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == UDN_DELTAPOS) {
            const auto stepper = steppers_.find(header->hwndFrom);
            if (stepper != steppers_.end()) {
                // Holding an arrow down can make the control report larger deltas, but only the
                // sign is used: a delta of 5 is still one step up.
                const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
                TUpDown* upDown = stepper->second;
                upDown->userStep(delta > 0 ? +1 : -1);
            }
            // The native position never moves.
            return TRUE;
        }
        break;
    }
    case WM_TIMER: {
        const auto timer = timers_.find(wParam);
        if (timer == timers_.end())
            break;
        ++timerTicks_;
        timer->second->tick();
        frontEnd_.stateMayHaveChanged();
        return 0;
    }
    case DM_GETDEFID:
        // The dialog keys ask this when Enter is pressed, to learn which button to click. Zero
        // says there is no default button.
        if (isDialog()) {
            for (const Child& child : children_)
                if (GetWindowLongW(child.window, GWL_STYLE) & BS_DEFPUSHBUTTON)
                    return MAKELRESULT(GetDlgCtrlID(child.window), DC_HASDEFID);
        }
        return 0;
    case WM_NEXTDLGCTL: {
        // Tab and the arrows, from the dialog keys; a window that is no dialog box moves the
        // focus itself. Never onto a stepper, where it would not show: the stepper's keys are
        // the table's own, through the key hook.
        HWND next = lParam ? reinterpret_cast<HWND>(wParam)
                           : GetNextDlgTabItem(window_, GetFocus() == window_ ? nullptr : GetFocus(), wParam != 0);
        // A nonzero lParam means wParam is the window to focus; otherwise wParam only tells
        // backwards from forwards. When the form itself has the focus, the search starts from no
        // control and so takes the first or last one.
        if (next && next != window_ && !steppers_.count(next)) {
            focusWanted_ = next;
            SetFocus(next);
        }
        return 0;
    }
    case WM_ACTIVATE:
        // On losing activation the focused child is remembered, and on gaining it the focus goes
        // back there. A nonzero high word means the window is minimised, when there is nothing to
        // focus. The default handling is left out because it would set the focus to the form
        // itself.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focused = GetFocus();
            if (focused && (focused == window_ || IsChild(window_, focused)))
                focusWanted_ = focused;
        } else if (!HIWORD(wParam)) {
            restoreFocus();
        }
        return 0;
    case WM_SETCURSOR:
        // wParam is the window under the pointer, so the hand appears over links on the form's own
        // surface and not over a child control. TRUE stops the default handling from setting the
        // arrow again.
        if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == window_) {
            POINT at{};
            GetCursorPos(&at);
            ScreenToClient(window_, &at);
            if (form_.linkAt(logicalPoint(MAKELPARAM(at.x, at.y)))) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
        }
        break;
    case WM_LBUTTONDOWN:
        form_.mousePressed(logicalPoint(lParam));
        break;
    case WM_LBUTTONUP:
        form_.mouseReleased(logicalPoint(lParam));
        break;
    case WM_CTLCOLORBTN:
        // Around a button's rounded corners the window's own background shows.
        return reinterpret_cast<LRESULT>(backgroundBrush());
    case WM_SIZE:
        // minimised_ tells a real restoration from other size messages, such as those
        // fitClientArea() causes, which need no full repaint.
        if (wParam == SIZE_MINIMIZED) {
            minimised_ = true;
        } else if (minimised_) {
            // Restored from its icon: painted afresh, as after any exposure.
            minimised_ = false;
            form_.exposed();
            InvalidateRect(window_, nullptr, FALSE);
        }
        return 0;
    case WM_DPICHANGED:
        dpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
