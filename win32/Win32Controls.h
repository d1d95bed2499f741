#pragma once

#include "FrontEnd.h"

#include <windows.h>

#include <optional>
#include <string>

class AccessibleWindow;
class TLabel;
class TUpDown;
class Win32Form;

// A label the window draws itself over its surface (DrawTextW), as the labels of the library the
// table was designed on do: transparent ones show the table through them, and a changed caption is
// drawn over the surface afresh, so no old text stays behind. Assistive technology sees it as a part
// of its window's object: static text with its name (or its caption), a link that a reader's default
// action clicks as the mouse does, or the message line, a status bar that holds the last
// announcement as its name and the line in words as its value.
class WindowlessLabel : public LabelPeer
{
public:
    WindowlessLabel(Win32Form& form, TLabel& label, const LabelDesign& design);
    ~WindowlessLabel() override;

    void setShown(bool shown) override;
    void setFocus() override {}
    bool hasFocus() const override { return false; }
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string&) override {}
    Rect bounds() const override { return bounds_; }
    void setCaption(const std::string& caption) override;
    void setLook(Rgb colour, Rgb fontColour, bool transparent) override;
    void announce(const std::string& words) override;

    void draw(HDC dc, int dpi);

private:
    UINT format() const;
    Rect fitted();
    void tellName();

    Win32Form& form_;
    LabelDesign design_;
    std::wstring caption_;
    std::string accessibleName_;
    long part_;
    // None: the window's own, which may be the desktop's colours and change with its theme.
    std::optional<Rgb> colour_;
    std::optional<Rgb> fontColour_;
    bool transparent_;
    bool shown_ = true;
    Rect bounds_;
};

// An image the window draws itself, its picture's logical pixels scaled to the screen.
class WindowlessImage : public ImagePeer
{
public:
    WindowlessImage(Win32Form& form, const ImageDesign& design);
    ~WindowlessImage() override;

    void setShown(bool shown) override;
    void setFocus() override {}
    bool hasFocus() const override { return false; }
    void setAccessibleName(const std::string&) override {}
    void setAccessibleDescription(const std::string&) override {}
    Rect bounds() const override { return design_.bounds; }
    void setPicture(const PixelBuffer& picture) override;

    void draw(HDC dc, int dpi) const;

private:
    Win32Form& form_;
    ImageDesign design_;
    PixelBuffer picture_;
    bool shown_;
};

// A button or the stepper: a child window. Hidden, it is disabled as well.
class ChildControl : public ControlPeer
{
public:
    ChildControl(Win32Form& form, HWND window, Rect bounds) : form_(form), window_(window), bounds_(bounds) {}

    void setShown(bool shown) override;
    void setFocus() override;
    bool hasFocus() const override { return GetFocus() == window_; }
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;
    Rect bounds() const override { return bounds_; }

private:
    Win32Form& form_;
    HWND window_;
    Rect bounds_;
};

// The stepper: the system's up-down control, whose object for assistive technology is the
// program's own: a spin button with its name, its two arrows as push buttons named for what they
// do, each pressed through it as by a click.
class StepperControl : public ChildControl
{
public:
    StepperControl(Win32Form& form, HWND window, const UpDownDesign& design, TUpDown& upDown);
    ~StepperControl() override;
    StepperControl(const StepperControl&) = delete;
    StepperControl& operator=(const StepperControl&) = delete;

    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;

private:
    AccessibleWindow* accessible_;
};

// A GDI colour.
COLORREF colourRef(Rgb colour);
// How GDI reads a picture's pixels: 32 bits, top row first.
BITMAPINFO bitmapInfoOf(const PixelBuffer& picture);
