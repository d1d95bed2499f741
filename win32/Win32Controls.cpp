/*
 * Draws the form's windowless labels and images, and wraps the controls that have windows of their
 * own, keeping both in step with what assistive technology is told. Setters on the windowless ones
 * store the new state and invalidate their bounds; the drawing happens later, when draw() is
 * called with a device context and scale. Each label is also a part of the form's accessible
 * object, found by the id in part_. The stepper has an accessible object of its own, shared by
 * reference count between the control and its window's subclass procedure.
 */
#include "Win32Controls.h"

#include "Accessibility.h"
#include "AccessibleWindow.h"
#include "Controls.h"
#include "SpokenNotification.h"
#include "Win32Form.h"
#include "Win32Layout.h"
#include "WideText.h"

#include <commctrl.h>

using Win32Layout::deviceRect;

COLORREF colourRef(Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

BITMAPINFO bitmapInfoOf(const PixelBuffer& picture)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width();
    // A negative height tells GDI that the rows run from top to bottom; a positive one would show
    // the picture upside down.
    info.bmiHeader.biHeight = -picture.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// --- WindowlessLabel

namespace {

long labelRole(const LabelDesign& design)
{
    if (design.messageLine)
        return ROLE_SYSTEM_STATUSBAR;
    return design.link ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT;
}

} // namespace

WindowlessLabel::WindowlessLabel(Win32Form& form, TLabel& label, const LabelDesign& design)
    : form_(form), design_(design), caption_(wideFromUtf8(design.caption)),
      colour_(design.colour), fontColour_(design.fontColour),
      transparent_(design.transparent), bounds_(design.bounds)
{
    // Measuring needs the design and caption set above, and runs once: later captions leave
    // bounds_ as it is. The part's place reads bounds_ and the dpi at each query, so it follows a
    // change of scale.
    bounds_ = fitted();
    part_ = form.accessible().addPart(labelRole(design), [this] { return deviceRect(bounds_, form_.dpi()); });
    if (design.link)
        form.accessible().setPartAction(part_, "Jump", [&label] { label.activate(); });
    tellName();
}

WindowlessLabel::~WindowlessLabel()
{
    // The part's place and action refer to this label and its TLabel, so the part must be
    // forgotten before they go.
    form_.accessible().forgetPart(part_);
    form_.forgetLabel(this);
}

// The message line's name is its last announcement; another label's is its accessible name, or
// else its caption.
void WindowlessLabel::tellName()
{
    if (!design_.messageLine)
        form_.accessible().setPartName(part_, accessibleName_.empty() ? utf8FromWide(caption_) : accessibleName_);
}

void WindowlessLabel::setAccessibleName(const std::string& name)
{
    accessibleName_ = name;
    // The message line's part name is taken by its announcements, so the accessible name is told
    // as the part's value.
    if (design_.messageLine)
        form_.accessible().setPartValue(part_, name);
    else
        tellName();
}

// A label that fits its text measures it once, at the screen's present scale.
Rect WindowlessLabel::fitted()
{
    if (!design_.autoSize && !design_.fitHeight)
        return design_.bounds;
    HDC dc = GetDC(form_.window());
    const int dpi = form_.dpi();
    HGDIOBJ before = SelectObject(dc, form_.font(design_.font));
    RECT box = deviceRect(design_.bounds, dpi);
    // Room enough that the design's width does not limit the text; DT_CALCRECT then brings the
    // right edge back to what the text needs.
    if (design_.autoSize)
        box.right = box.left + 0x7fff;
    DrawTextW(dc, caption_.c_str(), int(caption_.size()), &box, format() | DT_CALCRECT);
    SelectObject(dc, before);
    ReleaseDC(form_.window(), dc);
    Rect fit = Win32Layout::logicalRect(box, dpi);
    // Only the measured size is wanted. The corner is taken from the design again, since
    // converting to device pixels and back may round it, and so is the width where only the height
    // is fitted.
    fit.left = design_.bounds.left;
    fit.top = design_.bounds.top;
    if (!design_.autoSize)
        fit.width = design_.bounds.width;
    return fit;
}

UINT WindowlessLabel::format() const
{
    UINT format = DT_NOPREFIX;
    format |= design_.across == Across::Centre ? DT_CENTER : design_.across == Across::Right ? DT_RIGHT : DT_LEFT;
    // DT_VCENTER works only together with DT_SINGLELINE, so a wrapped text starts at the top
    // whatever design_.down says.
    if (design_.wordWrap)
        format |= DT_WORDBREAK;
    else
        format |= DT_SINGLELINE | (design_.down == Down::Centre ? DT_VCENTER : DT_TOP);
    return format;
}

void WindowlessLabel::setShown(bool shown)
{
    shown_ = shown;
    form_.invalidate(bounds_);
    form_.accessible().setPartShown(part_, shown);
}

void WindowlessLabel::setCaption(const std::string& caption)
{
    caption_ = wideFromUtf8(caption);
    form_.invalidate(bounds_);
    tellName();
}

void WindowlessLabel::setLook(Rgb colour, Rgb fontColour, bool transparent)
{
    colour_ = colour;
    fontColour_ = fontColour;
    transparent_ = transparent;
    form_.invalidate(bounds_);
}

// The words go out twice over: as a live region's change, which every reader that listens to the
// window's events hears (Wine's too), and as a notification, for the readers of UI Automation.
void WindowlessLabel::announce(const std::string& words)
{
    if (!design_.messageLine)
        return;
    form_.accessible().setPartName(part_, words);
    form_.accessible().liveRegionChanged(part_);
    SpokenNotification::raise(form_.window(), words);
}

void WindowlessLabel::draw(HDC dc, int dpi)
{
    if (!shown_)
        return;
    RECT box = deviceRect(bounds_, dpi);
    if (!transparent_) {
        // A label without a colour of its own is filled with the form's brush, which is the form's
        // to keep; only a brush made here is deleted.
        HBRUSH fill = colour_ ? CreateSolidBrush(colourRef(*colour_)) : nullptr;
        FillRect(dc, &box, fill ? fill : form_.backgroundBrush());
        if (fill)
            DeleteObject(fill);
    }
    HGDIOBJ before = SelectObject(dc, form_.font(design_.font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, fontColour_ ? colourRef(*fontColour_) : form_.textColour());
    // A text fitted at one scale may come out a pixel wider at another: it is never cut off.
    const UINT noClip = design_.autoSize || design_.fitHeight ? DT_NOCLIP : 0;
    DrawTextW(dc, caption_.c_str(), int(caption_.size()), &box, format() | noClip);
    SelectObject(dc, before);
}

// --- WindowlessImage

WindowlessImage::WindowlessImage(Win32Form& form, const ImageDesign& design)
    : form_(form), design_(design), shown_(design.shown)
{
}

WindowlessImage::~WindowlessImage()
{
    form_.forgetImage(this);
}

void WindowlessImage::setShown(bool shown)
{
    shown_ = shown;
    form_.invalidate(design_.bounds);
}

void WindowlessImage::setPicture(const PixelBuffer& picture)
{
    picture_ = picture;
    form_.invalidate(design_.bounds);
}

void WindowlessImage::draw(HDC dc, int dpi) const
{
    if (!shown_ || picture_.isNull())
        return;
    const BITMAPINFO info = bitmapInfoOf(picture_);
    const RECT box = deviceRect(design_.bounds, dpi);
    // Whole blocks of pixels, as the starfield and the cards scale theirs.
    SetStretchBltMode(dc, COLORONCOLOR);
    // The size comes from the picture, not from the design's bounds, which give only the corner.
    // Dividing by the ratio gives logical units: 200 pixels at ratio 2 are 100 units, drawn 200
    // device pixels wide at twice BaseDpi. The 0.5 rounds to the nearest pixel.
    const int width = int(picture_.width() / picture_.ratio() * dpi / Win32Layout::BaseDpi + 0.5);
    const int height = int(picture_.height() / picture_.ratio() * dpi / Win32Layout::BaseDpi + 0.5);
    StretchDIBits(dc, box.left, box.top, width, height, 0, 0, picture_.width(), picture_.height(), picture_.bits(),
                  &info, DIB_RGB_COLORS, SRCCOPY);
}

// --- ChildControl

void ChildControl::setShown(bool shown)
{
    // SW_SHOWNA shows the window without activating it. A hidden control is disabled too, so that
    // it takes no keyboard or mouse input.
    ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
    EnableWindow(window_, shown);
}

void ChildControl::setFocus()
{
    form_.focus(window_);
}

void ChildControl::setAccessibleName(const std::string& name)
{
    Accessibility::setName(window_, name);
}

void ChildControl::setAccessibleDescription(const std::string& description)
{
    Accessibility::setDescription(window_, description);
}

// --- StepperControl

namespace {

constexpr UINT_PTR StepperSubclass = 1;

// The stepper's window answers assistive technology with the program's object until it goes.
LRESULT CALLBACK stepperProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* accessible = reinterpret_cast<AccessibleWindow*>(data);
    if (message == WM_GETOBJECT) {
        // An answer of 0 means the request is not for the client area, and it falls through to the
        // default handling.
        if (const LRESULT answer = accessible->answer(wParam, lParam))
            return answer;
    } else if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message the window gets, so the subclass is removed here and
        // its reference let go. The object may be gone after Release(), and nothing below uses it.
        RemoveWindowSubclass(window, stepperProcedure, StepperSubclass);
        accessible->disconnect();
        accessible->Release();
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// An arrow's half of the stepper, the upper one first.
RECT arrowHalf(HWND stepper, bool upper)
{
    RECT box{};
    GetClientRect(stepper, &box);
    // Both halves share the middle edge: in a box 25 pixels high, the upper runs from 0 to 12 and
    // the lower from 12 to 25.
    const LONG middle = (box.top + box.bottom) / 2;
    (upper ? box.bottom : box.top) = middle;
    return box;
}

} // namespace

StepperControl::StepperControl(Win32Form& form, HWND window, const UpDownDesign& design, TUpDown& upDown)
    : ChildControl(form, window, design.bounds),
      accessible_(new AccessibleWindow(window, ROLE_SYSTEM_SPINBUTTON, false, form.frontEnd()))
{
    const long up = accessible_->addPart(ROLE_SYSTEM_PUSHBUTTON, [window] { return arrowHalf(window, true); });
    const long down = accessible_->addPart(ROLE_SYSTEM_PUSHBUTTON, [window] { return arrowHalf(window, false); });
    accessible_->setPartName(up, design.upAccessibleName);
    accessible_->setPartName(down, design.downAccessibleName);
    accessible_->setPartAction(up, "Press", [&upDown] { upDown.userStep(+1); });
    accessible_->setPartAction(down, "Press", [&upDown] { upDown.userStep(-1); });
    // The object starts with one reference, the control's; this second one is for the subclass
    // procedure, which releases it at WM_NCDESTROY. It is taken before the subclass is installed,
    // and given back if that fails, since the procedure will then never run.
    accessible_->AddRef();
    if (!SetWindowSubclass(window, stepperProcedure, StepperSubclass, reinterpret_cast<DWORD_PTR>(accessible_)))
        accessible_->Release();
}

// The stepper itself goes with the window; what it told of its control goes now.
StepperControl::~StepperControl()
{
    // The parts' actions refer to the TUpDown, so clients are cut off before the control goes. The
    // subclass's reference may keep the object alive after this, and whichever of control and
    // window goes second calls disconnect() again.
    accessible_->disconnect();
    accessible_->Release();
}

void StepperControl::setAccessibleName(const std::string& name)
{
    accessible_->setName(name);
}

void StepperControl::setAccessibleDescription(const std::string& description)
{
    accessible_->setDescription(description);
}
