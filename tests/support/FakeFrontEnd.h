#pragma once

#include "Controls.h"
#include "Region.h"

#include <functional>
#include <string>
#include <vector>

class FakeFrontEnd;

// A window without a screen: it records what the neutral side asks of it, and lets a test act as
// the window system would (a paint request, an exposure, the close button). It shows nothing.
class FakeWindow : public FormPeer
{
public:
    FakeWindow(FakeFrontEnd& frontEnd, TForm& form, const FormDesign& design);
    ~FakeWindow() override;

    // As the window system asks: the whole client area painted, or a part of it.
    const PixelBuffer& repaint();
    const PixelBuffer& repaint(const Region& region);
    // A key pressed and released on the window, by its key code, with Ctrl held down around it when
    // asked, as a front-end reports each to the form. A window under a modal box takes no keys.
    // Answers whether the key hook consumed the key's press.
    bool pressKey(int key, bool ctrl = false);
    // One key's press or release; a press answers where the form sent it.
    TForm::KeyRoute keyDown(int key, KeyModifiers held);
    void keyUp(int key);
    // A click of the mouse's left button at a point of the client area.
    void click(Point at);

    TForm& form;
    double ratio;
    Size client;
    Point corner;
    // The frame's margins around the window: none known before the window was first shown.
    Size frameExtra{};
    bool visible = false;
    bool enabled = true; // false while a modal box is up over it
    // The name of the control with the focus; "Table" for the client area, "" for none.
    std::string focus;
    // What a screen reader would say, in order: "focus <control>: <its name>" (or "focus Table")
    // at each move of the focus, and "notice <words>" at each announcement of the message line.
    std::vector<std::string> heard;
    std::vector<Rect> changed; // what the program drew, as it told the window
    std::vector<std::string> tabOrder;
    const TMainMenu* menu = nullptr;
    // Every window's frame gets these margins once shown: a title bar and thin sides.
    static constexpr Size ShownFrameExtra{8, 31};
    // The menu bar's height, for a main window.
    static constexpr int MenuBarHeight = 22;

    std::unique_ptr<LabelPeer> createLabel(TLabel& label, const LabelDesign& design) override;
    std::unique_ptr<ControlPeer> createButton(TButton& button, const ButtonDesign& design) override;
    std::unique_ptr<ControlPeer> createUpDown(TUpDown& upDown, const UpDownDesign& design) override;
    std::unique_ptr<ImagePeer> createImage(TImage& image, const ImageDesign& design) override;
    std::unique_ptr<TimerPeer> createTimer(TTimer& timer) override;
    void createMenu(const TMainMenu& bar) override { menu = &bar; }
    void setTabOrder(const std::vector<TControl*>& controls) override;

    double devicePixelRatio() const override { return ratio; }
    void canvasChanged(Rect logical) override { changed.push_back(logical); }
    void setFocus() override;
    // The focus moves to a control, or to the client area ("Table"); a move is heard.
    void moveFocus(const std::string& to, const std::string& spokenName);
    void setAccessibleName(const std::string&) override {}
    void setAccessibleDescription(const std::string&) override {}

    Rect frameGeometry() const override;
    Size windowSize() const override;
    Size clientSize() const override { return client; }
    void moveFrame(Point to) override { corner = to; }
    bool isVisible() const override { return visible; }
    void show() override;
    void showModal() override;
    void close() override;

private:
    FakeFrontEnd& frontEnd_;
    bool mainWindow_;
};

class FakeFrontEnd : public FrontEnd
{
public:
    std::unique_ptr<FormPeer> createForm(TForm& form, const FormDesign& design, TForm* owner) override;
    void showMessage(const std::string& caption, const std::string& text) override;
    void openInBrowser(const std::string& address) override { addresses.push_back(address); }
    void openPageInBrowser(const std::string& file) override { pages.push_back(file); }
    std::string programFile() override { return programFileName; }
    std::string folderSeparators() const override { return "/"; }
    void keepGame(const std::vector<int>& record) override { kept = record; }
    std::vector<int> keptGame() override { return kept; }

    // The game kept, as a page's tab keeps it across a reload.
    std::vector<int> kept;
    // The windows made from now on are on a screen of this pixel ratio.
    double ratio = 1.0;
    struct Message
    {
        std::string caption;
        std::string text;
        friend bool operator==(const Message&, const Message&) = default;
    };
    std::vector<Message> messages;
    std::vector<std::string> addresses;
    std::vector<std::string> pages;
    std::string programFileName = "/usr/lib/gapjack/gapjack";
    // Runs while a window is shown modally, with the windows under it disabled; what is still
    // shown afterwards is closed as by its title bar.
    std::function<void(TForm&)> whileModal;

private:
    friend class FakeWindow;
    std::vector<FakeWindow*> windows_;
};

// The fake window that shows a form made on a FakeFrontEnd.
FakeWindow& fakeWindow(const TForm& form);
