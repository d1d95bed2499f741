#pragma once

#include "ControlDesign.h"
#include "FrontEnd.h"
#include "KeyCodes.h"
#include "PixelBuffer.h"
#include "Region.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A small window library without a toolkit, after the desktop GUI class library the game was
// designed on: a form owns its controls, each control holds its own properties and raises its
// events, and pushes every change to the peer a front-end made for it. Reading a property reads
// the control, never the screen: the caption of a label is where its text lives.

class TForm;

class TComponent
{
public:
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& name() const { return name_; }
    TForm& owner() const { return owner_; }

protected:
    TComponent(TForm& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

private:
    TForm& owner_;
    std::string name_;
};

// A control on the window's client area.
class TControl : public TComponent
{
public:
    bool isVisible() const { return visible_; }
    bool isHidden() const { return !visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Where it lies in the client area.
    Rect bounds() const { return bounds_; }
    // Whether the window made it: a hidden image is only a store of its picture.
    bool isOnWindow() const { return peer_ != nullptr; }

    // Nothing happens while the control is hidden. Hidden while it has the focus, the control hands
    // the focus to its window's client area first, so that the focus never falls between controls
    // nor passes along to another one, which a screen reader would then name.
    void setFocus();
    bool hasFocus() const;
    // Whether keys of its own (Space, Select) act on it when it has the focus.
    virtual bool takesKeysOfItsOwn() const { return true; }

    // What assistive technology tells of the control; the peer hears only of changes.
    const std::string& accessibleName() const { return accessibleName_; }
    const std::string& accessibleDescription() const { return accessibleDescription_; }
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);

protected:
    TControl(TForm& owner, std::string name, Rect bounds, bool visible);
    void attach(ControlPeer* peer);

private:
    ControlPeer* peer_ = nullptr;
    Rect bounds_;
    bool visible_;
    std::string accessibleName_;
    std::string accessibleDescription_;
};

class TLabel : public TControl
{
public:
    TLabel(TForm& owner, const LabelDesign& design);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // Has assistive technology speak these words now, whatever has the focus, where the label is
    // its window's message line (LabelDesign::messageLine); other labels say nothing.
    void announce(const std::string& words);

    // The background, seen where the label is opaque, and the text's colour.
    Rgb color() const { return color_; }
    Rgb fontColor() const { return fontColor_; }
    bool isTransparent() const { return transparent_; }
    void setColor(Rgb color);
    void setFontColor(Rgb color);
    void setTransparent(bool transparent);

    // A web address: a press and a release of the mouse's button on it are a click.
    bool isLink() const { return link_; }
    // A click on the label.
    void click();
    // Assistive technology's default action: a shown link is clicked, as by the mouse; other
    // labels have none.
    void activate();
    std::function<void()> onClick;

private:
    void pushLook();

    std::unique_ptr<LabelPeer> peer_;
    bool link_;
    std::string caption_;
    Rgb color_;
    Rgb fontColor_;
    bool transparent_;
};

class TButton : public TControl
{
public:
    TButton(TForm& owner, const ButtonDesign& design);

    const std::string& caption() const { return caption_; }
    bool takesKeysOfItsOwn() const override { return ownKeys_; }
    // Pressed by Enter in a dialog box.
    bool isDefault() const { return isDefault_; }
    // The button pressed, however: a click, a key, assistive technology, or the program.
    void click();
    std::function<void()> onClick;

private:
    std::unique_ptr<ControlPeer> peer_;
    std::string caption_;
    bool ownKeys_;
    bool isDefault_;
};

// The up-down stepper: its position moves between Min and Max in steps of Increment, without
// wrapping.
class TUpDown : public TControl
{
public:
    TUpDown(TForm& owner, const UpDownDesign& design);

    int Min;
    int Max;
    int Increment;

    int Position() const { return position_; }
    // Kept within Min and Max; raises no event.
    void setPosition(int position);
    // Whether one step up (+1) or down (-1) stays within Min and Max.
    bool canStep(int direction) const;

    // The user clicked an arrow: up (+1) or down (-1). The click event comes only when it moved
    // the position; a hidden stepper takes no clicks.
    void userStep(int direction);
    std::function<void()> onClick;

private:
    std::unique_ptr<ControlPeer> peer_;
    int position_;
};

// A picture the window keeps; shown, or never.
class TImage : public TControl
{
public:
    TImage(TForm& owner, const ImageDesign& design);

    const PixelBuffer& picture() const { return picture_; }
    void setPicture(PixelBuffer picture);

private:
    std::unique_ptr<ImagePeer> peer_;
    PixelBuffer picture_;
};

class TTimer : public TComponent
{
public:
    TTimer(TForm& owner, std::string name, int intervalMs);

    bool isActive() const { return active_; }
    int interval() const { return interval_; }
    void start();
    void stop();

    // The interval has passed while running.
    void tick();
    std::function<void()> onTimer;

private:
    std::unique_ptr<TimerPeer> peer_;
    int interval_;
    bool active_ = false;
};

class TMenuItem : public TComponent
{
public:
    TMenuItem(TForm& owner, const MenuItemDesign& design);

    const std::string& caption() const { return caption_; }
    bool isSeparator() const { return caption_ == "-"; }
    ShortCut shortCut() const { return shortCut_; }
    // The key code of the letter marked with "&" in the caption, or Other for none.
    int letterKey() const;
    // The entries of a menu of the menu bar.
    const std::vector<TMenuItem*>& items() const { return items_; }

    // The entry chosen, by the mouse, its letter or its shortcut.
    void click();
    std::function<void()> onClick;

private:
    friend class TForm;
    std::string caption_;
    ShortCut shortCut_;
    std::vector<TMenuItem*> items_;
};

// The menu bar: its menus, left to right.
class TMainMenu : public TComponent
{
public:
    TMainMenu(TForm& owner, std::string name) : TComponent(owner, std::move(name)) {}

    const std::vector<TMenuItem*>& items() const { return items_; }

private:
    friend class TForm;
    std::vector<TMenuItem*> items_;
};

// A window. Its client area is a surface of pixels that the program may draw on at any moment;
// what it draws shows at once. When the window system needs the client area painted beyond what
// the program drew since the last paint (and beyond the controls, which paint themselves), the
// paint event redraws the whole surface.
class TForm
{
public:
    TForm(FrontEnd& frontEnd, const FormDesign& design, TForm* owner = nullptr);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const std::string& name() const { return name_; }
    FrontEnd& frontEnd() const { return frontEnd_; }
    FormPeer& peer() const { return *peer_; }

    // Any component of the window by its name; null for none.
    TComponent* findComponent(std::string_view name) const;
    template <typename Component> Component* find(std::string_view name) const
    {
        return dynamic_cast<Component*>(findComponent(name));
    }

    bool isVisible() const { return peer_->isVisible(); }
    void show();
    // Shows the window and returns once it is closed.
    void showModal();
    void close();
    // Whether the window was closed since it was last shown.
    bool isClosed() const { return closed_; }
    Rect frameGeometry() const { return peer_->frameGeometry(); }
    Size windowSize() const { return peer_->windowSize(); }
    Size clientSize() const { return peer_->clientSize(); }
    void moveFrame(Point corner) { peer_->moveFrame(corner); }

    // The client area takes the focus; what it tells assistive technology.
    void setFocus() { peer_->setFocus(); }
    const std::string& accessibleName() const { return accessibleName_; }
    const std::string& accessibleDescription() const { return accessibleDescription_; }
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);

    // The client area's surface, at the screen's present pixel ratio.
    PixelBuffer& canvas();
    // The program drew on the canvas here (logical pixels).
    void canvasChanged(Rect logical);
    // Runs the paint event now, which draws the whole surface afresh.
    void paint();
    bool isPainting() const { return painting_; }

    // Entries of the window system.
    // The client area must be painted where `region` says: answers the surface to put there.
    const PixelBuffer& paintRequested(const Region& region);
    // The window shows again, uncovered or restored: it is painted afresh at its next paint.
    void exposed();
    // The close button, Alt+F4 or close(): the close event runs and the window closes.
    void closeRequested();
    // Keys, by their codes (KeyCodes.h), as a front-end reports them while the window is active
    // and enabled and no menu of it holds the keyboard. A press goes to the key hook first; what
    // the hook passes on, the menu entry whose shortcut it is takes. The answer says where it went,
    // or where the front-end is to send it: to the window's menus (a key with Alt: the menu bar's
    // letters, Alt+Space the window menu), to the system (the focused control's own keys, Tab and
    // the arrows moving the focus), or nowhere, as any key but those at a button that takes no
    // keys of its own.
    enum class KeyRoute { Hook, MenuEntry, WindowMenus, System, Dropped };
    KeyRoute keyPressed(int key, KeyModifiers held);
    // Where keyPressed would send the key now, without acting: for a front-end whose system asks
    // before the key is served whether to keep it from the focused control.
    KeyRoute keyRoute(int key, KeyModifiers held) const;
    // Whether the key hook would take the key, without acting.
    bool wouldTakeKey(int key, KeyModifiers held) const;
    // What a window system does among the window's own controls with a key the form leaves to it
    // (route System), with neither Ctrl nor Alt held: Tab and Shift+Tab, and the arrows alone,
    // move the focus; Space alone presses the focused button that takes keys of its own; in a
    // dialog box Enter alone presses the shown default button and Escape alone closes the box.
    enum class StandardKey { None, FocusNext, FocusPrevious, PressFocused, PressDefault, CloseBox };
    StandardKey standardKey(int key, KeyModifiers held) const;
    // Whether Alt with the key opens a menu of the bar: the menu's letter, without Ctrl or Shift.
    // Alt+Space, the window's own menu, is not one.
    bool opensMenuOfBar(int key, KeyModifiers held) const;
    // Whether the window acts on the key pressed now, without acting: the key hook's keys, the menu
    // entries' shortcuts, Alt with a letter of the menu bar and the standard keys. A front-end that
    // shares the keyboard with a host (the browser around the page) leaves it every other key.
    bool actsOnKey(int key, KeyModifiers held) const;
    // A key released: to the key hook when it plays the key released alone (pressed with no other
    // key held, and none pressed before its release, as Alt alone opens the menu bar), else to the
    // system or nowhere: a button that takes no keys of its own gets no release but the modifier
    // keys', for its release of Space would press it while the mouse holds it down.
    KeyRoute keyReleased(int key);
    // Where keyReleased would send the key now, without acting.
    KeyRoute releaseRoute(int key) const;
    // The control with the focus, if one has it.
    TControl* focusedControl() const;

    // The mouse's left button pressed or released at a point of the client area: a press and a
    // release on the same shown link label are its click.
    void mousePressed(Point at);
    void mouseReleased(Point at);
    // The shown link label at a point of the client area, if any: the pointer shows a hand there.
    TLabel* linkAt(Point at) const;

    // Events.
    std::function<void()> onPaint;
    std::function<void()> onClose;
    std::function<bool(int key)> onShortCut;
    std::function<bool(int key)> onShortCutQuery;
    // A key released alone: whether the hook acted on it, or would.
    std::function<bool(int key)> onKeyUpAlone;
    std::function<bool(int key)> onKeyUpAloneQuery;

protected:
    // Makes a control of this window, in creation order.
    template <typename Component, typename... Args> Component* add(Args&&... args)
    {
        auto component = std::make_unique<Component>(*this, std::forward<Args>(args)...);
        Component* made = component.get();
        components_.push_back(std::move(component));
        placed(*made);
        return made;
    }
    // Makes the menu bar and shows it on the window.
    TMainMenu* addMenu(std::string name, const std::vector<MenuDesign>& menus);
    void setTabOrder(const std::vector<TControl*>& controls) { peer_->setTabOrder(controls); }

private:
    void placed(TComponent& component);

    // The menu entry whose shortcut a key with these modifiers is, if any.
    TMenuItem* menuEntryFor(int key, KeyModifiers held) const;
    // Where a key goes that the key hook has not taken.
    KeyRoute routePastHook(int key, KeyModifiers held) const;
    KeyRoute releasePastHook(int key) const;
    // A press keeps or spoils the key held alone.
    void notePress(int key, KeyModifiers held);

    FrontEnd& frontEnd_;
    std::string name_;
    std::unique_ptr<FormPeer> peer_;
    std::vector<std::unique_ptr<TComponent>> components_;
    TMainMenu* menu_ = nullptr;
    TLabel* pressedLink_ = nullptr;
    bool closed_ = false;
    bool isDialog_;
    // The key pressed last with no other key held, until it is released; spoiled by a second key
    // pressed meanwhile, which the modifiers held with it tell.
    static constexpr int NoKeyAlone = -1;
    static constexpr int KeysTogether = -2;
    int keyAlone_ = NoKeyAlone;
    std::string accessibleName_;
    std::string accessibleDescription_;

    PixelBuffer canvas_;
    bool canvasStale_ = true;
    bool painting_ = false;
    // What the program drew since the last paint, and where the controls lie: a paint request
    // within these needs no paint event.
    Region drawnSincePaint_;
    Region controlsRegion_;
};
