#pragma once

#include "FrontEnd.h"
#include "LoopingFormPeer.h"
#include "Win32Layout.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AccessibleWindow;
class TForm;
class Win32FrontEnd;
class WindowlessLabel;
class WindowlessImage;

// The peer of a neutral window on a top-level window of ours: the table window (class
// "GapjackTable": fixed frame, menu bar, minimise button) or a dialog box ("GapjackAbout":
// sizeable frame, close button only, owned by the table window, shown modally). The client area
// shows the form's surface; the labels and images are drawn by the window itself over it, in
// creation order, and the buttons and the stepper are child windows, which WS_CLIPCHILDREN keeps
// out of that drawing.
class Win32Form : public LoopingFormPeer
{
public:
    static constexpr wchar_t TableClass[] = L"GapjackTable";
    static constexpr wchar_t DialogClass[] = L"GapjackAbout";

    Win32Form(Win32FrontEnd& frontEnd, TForm& form, const FormDesign& design, Win32Form* owner);
    ~Win32Form() override;
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;

    HWND window() const { return window_; }
    TForm& form() const { return form_; }
    Win32FrontEnd& frontEnd() const { return frontEnd_; }
    bool isDialog() const { return design_.kind == FormDesign::Kind::Dialog; }
    int dpi() const { return dpi_; }
    // What assistive technology sees of the client area, the labels drawn on it among its parts.
    AccessibleWindow& accessible() const { return *accessible_; }

    std::unique_ptr<LabelPeer> createLabel(TLabel& label, const LabelDesign& design) override;
    std::unique_ptr<ControlPeer> createButton(TButton& button, const ButtonDesign& design) override;
    std::unique_ptr<ControlPeer> createUpDown(TUpDown& upDown, const UpDownDesign& design) override;
    std::unique_ptr<ImagePeer> createImage(TImage& image, const ImageDesign& design) override;
    std::unique_ptr<TimerPeer> createTimer(TTimer& timer) override;
    void createMenu(const TMainMenu& menu) override;
    void setTabOrder(const std::vector<TControl*>& controls) override;

    double devicePixelRatio() const override;
    void canvasChanged(Rect logical) override;
    void setFocus() override;
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;

    // Frames are measured in the screen's device pixels, as Windows places windows, so that a
    // dialog box is placed on its owner exactly whatever the scales of their screens; a dialog
    // box's size is the one it takes on its owner's screen, where it is placed.
    Rect frameGeometry() const override;
    Size windowSize() const override;
    Size clientSize() const override;
    void moveFrame(Point corner) override;
    bool isVisible() const override;
    void show() override;
    void showModal() override;

    // What the controls need of their window.
    HFONT font(const FontDesign* design);
    // The window's background and the colour of text on it: a dialog box's are the desktop's
    // button face and window text, so that they follow its theme, a high-contrast one too.
    HBRUSH backgroundBrush();
    COLORREF textColour() const;
    void invalidate(Rect logical);
    // Where the focus goes when the window is next active; now, where it is active.
    void focus(HWND target);
    void forgetLabel(const WindowlessLabel* label);
    void forgetImage(const WindowlessImage* image);
    // The controls by their windows, and every control's name and place, for the state file.
    struct Placed
    {
        std::string name;
        HWND window; // null for what the window draws itself
        const TControl* control;
    };
    const std::vector<Placed>& placed() const { return placed_; }
    unsigned timerTicks() const { return timerTicks_; }

    // The window procedure's work; every exception is caught before it reaches the system.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Timer;
    friend struct Timer;
    class TimerPeerImpl;

    // The window procedure's work, inside the guard.
    LRESULT respond(UINT message, WPARAM wParam, LPARAM lParam);
    void placeFrame(Point logicalCorner);
    // The DPI of the screen where the window is placed: its owner's, for a dialog box.
    int placingDpi() const;
    void fitClientArea();
    void paint();
    void drawLabels(HDC dc, const RECT& dirty);
    void drawImages(HDC dc);
    void dpiChanged(int dpi, const RECT* suggested);
    void layoutChildren();
    void tableClosed() override;
    bool command(WORD id, WORD code);
    // A point of the client area in the layout's pixels.
    Point logicalPoint(LPARAM clientPoint) const;
    void restoreFocus();

    Win32FrontEnd& frontEnd_;
    TForm& form_;
    const FormDesign design_;
    Win32Form* owner_;
    HWND window_ = nullptr;
    AccessibleWindow* accessible_ = nullptr;
    DWORD style_;
    DWORD exStyle_;
    int dpi_;
    HMENU menu_ = nullptr;
    bool movingFrame_ = false;
    HWND focusWanted_ = nullptr;
    unsigned timerTicks_ = 0;

    std::vector<WindowlessLabel*> labels_;
    std::vector<WindowlessImage*> images_;
    struct Child
    {
        HWND window;
        Rect bounds;
        const FontDesign* font;
    };
    std::vector<Child> children_;
    std::map<WORD, std::function<void()>> commands_;
    std::map<HWND, TUpDown*> steppers_;
    std::map<UINT_PTR, TTimer*> timers_;
    std::vector<Placed> placed_;
    bool minimised_ = false;
    // Fonts at the present dpi, by design; made again when it changes.
    std::map<const FontDesign*, HFONT> fonts_;
    HBRUSH background_ = nullptr;
    WORD nextId_ = 1000;
};

// The DPI of a window, or of the system where the window's own is not known.
int dpiOf(HWND window);
