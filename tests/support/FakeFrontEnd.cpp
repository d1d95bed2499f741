/*
 * Stands in for a windowing system so that forms can run without a screen. createForm makes a
 * window for a form, the window makes peers for its controls, and simulated keys, clicks and paint
 * requests go from the window straight into the form. The controls share their window's focus name
 * and its `heard` list, so focus moves and announcements are kept in one order. The front-end's
 * list of live windows is what showModal goes through to disable the others.
 */
#include "FakeFrontEnd.h"

#include "Controls.h"

#include <algorithm>

namespace {

// A control's peer: it keeps where the control lies, moves the window's focus, and tells the
// window what a screen reader would say of the control on a focus move: its accessible name, or
// where it has none its caption.
template <typename Base> class FakeControl : public Base
{
public:
    FakeControl(FakeWindow& window, std::string name, Rect bounds, bool shown, std::string caption = {})
        : window_(window), name_(std::move(name)), bounds_(bounds), shown_(shown), caption_(std::move(caption))
    {
    }

    void setShown(bool shown) override { shown_ = shown; }
    void setFocus() override
    {
        // A hidden control is disabled: it takes no focus.
        if (shown_)
            window_.moveFocus(name_, accessibleName_.empty() ? caption_ : accessibleName_);
    }
    // Focus is one name held by the window, so moving it to one control takes it from the last
    // without telling that one.
    bool hasFocus() const override { return window_.focus == name_; }
    void setAccessibleName(const std::string& name) override { accessibleName_ = name; }
    void setAccessibleDescription(const std::string&) override {}
    Rect bounds() const override { return bounds_; }

protected:
    FakeWindow& window_;

private:
    std::string name_;
    Rect bounds_;
    bool shown_;
    std::string caption_;
    std::string accessibleName_;
};

class FakeLabel : public FakeControl<LabelPeer>
{
public:
    using FakeControl::FakeControl;
    void setCaption(const std::string&) override {}
    void setLook(Rgb, Rgb, bool) override {}
    void announce(const std::string& words) override { window_.heard.push_back("notice " + words); }
};

class FakeImage : public FakeControl<ImagePeer>
{
public:
    using FakeControl::FakeControl;
    void setPicture(const PixelBuffer&) override {}
};

// Never fires by itself; a test that needs a tick calls the timer's tick() directly.
class FakeTimer : public TimerPeer
{
public:
    void setRunning(bool, int) override {}
};

} // namespace

// The pixel ratio is copied here, so a later change to the front-end's ratio leaves this window as
// it was.
FakeWindow::FakeWindow(FakeFrontEnd& frontEnd, TForm& form, const FormDesign& design)
    : form(form), ratio(frontEnd.ratio), client(design.clientSize), corner(design.firstPosition),
      frontEnd_(frontEnd), mainWindow_(design.kind == FormDesign::Kind::MainWindow)
{
}

FakeWindow::~FakeWindow()
{
    // The front-end holds plain pointers; without this a later showModal would write to a
    // destroyed window. The front-end must therefore outlive its windows.
    std::erase(frontEnd_.windows_, this);
}

void FakeWindow::setFocus()
{
    moveFocus("Table", form.accessibleName());
}

void FakeWindow::moveFocus(const std::string& to, const std::string& spokenName)
{
    // Setting the focus where it already is adds nothing to `heard`, so a repeated setFocus is not
    // heard twice.
    if (focus == to)
        return;
    focus = to;
    heard.push_back("focus " + to + (spokenName.empty() ? "" : ": " + spokenName));
}

bool FakeWindow::pressKey(int key, bool ctrl)
{
    const KeyModifiers held{.ctrl = ctrl};
    if (ctrl)
        keyDown(KeyCode::Control, held);
    // The answer comes from this press alone; where Ctrl's own press went is not reported.
    const bool consumed = keyDown(key, held) == TForm::KeyRoute::Hook;
    keyUp(key);
    if (ctrl)
        keyUp(KeyCode::Control);
    return consumed;
}

TForm::KeyRoute FakeWindow::keyDown(int key, KeyModifiers held)
{
    return enabled ? form.keyPressed(key, held) : TForm::KeyRoute::Dropped;
}

void FakeWindow::keyUp(int key)
{
    if (enabled)
        form.keyReleased(key);
}

void FakeWindow::click(Point at)
{
    if (!enabled)
        return;
    form.mousePressed(at);
    form.mouseReleased(at);
}

const PixelBuffer& FakeWindow::repaint()
{
    return repaint(Rect{0, 0, client.width, client.height});
}

const PixelBuffer& FakeWindow::repaint(const Region& region)
{
    return form.paintRequested(region);
}

std::unique_ptr<LabelPeer> FakeWindow::createLabel(TLabel&, const LabelDesign& design)
{
    // No caption is passed, so a label without an accessible name is heard by its control name
    // alone.
    return std::make_unique<FakeLabel>(*this, design.name, design.bounds, true);
}

std::unique_ptr<ControlPeer> FakeWindow::createButton(TButton&, const ButtonDesign& design)
{
    return std::make_unique<FakeControl<ControlPeer>>(*this, design.name, design.bounds, design.shown, design.caption);
}

std::unique_ptr<ControlPeer> FakeWindow::createUpDown(TUpDown&, const UpDownDesign& design)
{
    return std::make_unique<FakeControl<ControlPeer>>(*this, design.name, design.bounds, true);
}

std::unique_ptr<ImagePeer> FakeWindow::createImage(TImage&, const ImageDesign& design)
{
    return std::make_unique<FakeImage>(*this, design.name, design.bounds, design.shown);
}

std::unique_ptr<TimerPeer> FakeWindow::createTimer(TTimer&)
{
    return std::make_unique<FakeTimer>();
}

void FakeWindow::setTabOrder(const std::vector<TControl*>& controls)
{
    tabOrder.clear();
    for (const TControl* control : controls)
        tabOrder.push_back(control->name());
}

Size FakeWindow::windowSize() const
{
    // A client area 200 high gives 222 for a main window. The form's kind decides, whether or not
    // createMenu has been called.
    return {client.width, client.height + (mainWindow_ ? MenuBarHeight : 0)};
}

Rect FakeWindow::frameGeometry() const
{
    const Size inside = windowSize();
    return {corner.x, corner.y, inside.width + frameExtra.width, inside.height + frameExtra.height};
}

void FakeWindow::show()
{
    visible = true;
    // The margins stay after close(), so from the first show on the frame is 8 wider and 31 higher
    // than the window.
    frameExtra = ShownFrameExtra;
}

void FakeWindow::showModal()
{
    show();
    // Remembers just the windows this call disabled. With one modal box opened from another, the
    // inner one must not enable what the outer one still holds disabled.
    std::vector<FakeWindow*> disabled;
    for (FakeWindow* other : frontEnd_.windows_) {
        if (other != this && other->enabled) {
            other->enabled = false;
            disabled.push_back(other);
        }
    }
    if (frontEnd_.whileModal)
        frontEnd_.whileModal(form);
    // The callback may have closed the window itself; the form must not get a second close
    // request.
    if (visible)
        close();
    for (FakeWindow* other : disabled)
        other->enabled = true;
}

void FakeWindow::close()
{
    // The form is asked while the window still counts as visible, and the window is hidden
    // whatever the form does.
    form.closeRequested();
    visible = false;
}

std::unique_ptr<FormPeer> FakeFrontEnd::createForm(TForm& form, const FormDesign& design, TForm*)
{
    auto window = std::make_unique<FakeWindow>(*this, form, design);
    // The caller owns the window; this pointer is taken out again by the window's destructor.
    windows_.push_back(window.get());
    return window;
}

void FakeFrontEnd::showMessage(const std::string& caption, const std::string& text)
{
    messages.push_back({caption, text});
}

FakeWindow& fakeWindow(const TForm& form)
{
    // A form whose peer is of another kind makes this cast throw std::bad_cast.
    return dynamic_cast<FakeWindow&>(form.peer());
}
