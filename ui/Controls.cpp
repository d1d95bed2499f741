/*
 * Holds the state of a form and its controls, and passes changes to peers, the front-end's
 * counterparts. Events come in through methods such as userStep(), tick(), keyPressed() and
 * mouseReleased(), which check that state before a handler of the program runs. Keys take one
 * fixed order of routes, and const queries answer from the same rules without acting. Drawing is
 * kept on a canvas between paints, and the paint handler runs only for areas that neither the
 * program's own drawing nor the controls account for.
 */
#include "Controls.h"

#include <algorithm>
#include <utility>

// --- TControl

TControl::TControl(TForm& owner, std::string name, Rect bounds, bool visible)
    : TComponent(owner, std::move(name)), bounds_(bounds), visible_(visible)
{
}

// A null peer is allowed: the control then only keeps its state. Otherwise the peer's bounds
// replace the designed ones, since the front-end may have fitted the control to its text.
void TControl::attach(ControlPeer* peer)
{
    peer_ = peer;
    if (peer_)
        bounds_ = peer_->bounds();
}

void TControl::setVisible(bool visible)
{
    // The focus moves while the peer is still shown. Once hidden, it might no longer report the
    // focus, and the form would not get it.
    if (!visible && hasFocus())
        owner().setFocus();
    visible_ = visible;
    if (peer_)
        peer_->setShown(visible);
}

void TControl::setFocus()
{
    // A hidden control, or one without a peer, ignores the request and the focus stays where it
    // was.
    if (peer_ && visible_)
        peer_->setFocus();
}

bool TControl::hasFocus() const
{
    return peer_ && peer_->hasFocus();
}

void TControl::setAccessibleName(const std::string& name)
{
    if (name == accessibleName_)
        return;
    accessibleName_ = name;
    if (peer_)
        peer_->setAccessibleName(name);
}

void TControl::setAccessibleDescription(const std::string& description)
{
    if (description == accessibleDescription_)
        return;
    accessibleDescription_ = description;
    if (peer_)
        peer_->setAccessibleDescription(description);
}

// --- TLabel

TLabel::TLabel(TForm& owner, const LabelDesign& design)
    : TControl(owner, design.name, design.bounds, true), link_(design.link), caption_(design.caption),
      color_(design.colour.value_or(Rgb{})), fontColor_(design.fontColour.value_or(Rgb{})),
      transparent_(design.transparent)
{
    peer_ = owner.peer().createLabel(*this, design);
    attach(peer_.get());
}

void TLabel::setCaption(const std::string& caption)
{
    caption_ = caption;
    peer_->setCaption(caption);
}

void TLabel::announce(const std::string& words)
{
    peer_->announce(words);
}

void TLabel::setColor(Rgb color)
{
    color_ = color;
    pushLook();
}

void TLabel::setFontColor(Rgb color)
{
    fontColor_ = color;
    pushLook();
}

void TLabel::setTransparent(bool transparent)
{
    transparent_ = transparent;
    pushLook();
}

// The three values travel together, so a change of one sends the other two again as the fields
// hold them.
void TLabel::pushLook()
{
    peer_->setLook(color_, fontColor_, transparent_);
}

void TLabel::click()
{
    if (onClick)
        onClick();
}

// Unlike click(), which runs the handler in any state, this does nothing for a plain label or a
// hidden link.
void TLabel::activate()
{
    if (link_ && isVisible())
        click();
}

// --- TButton

TButton::TButton(TForm& owner, const ButtonDesign& design)
    : TControl(owner, design.name, design.bounds, design.shown), caption_(design.caption), ownKeys_(design.ownKeys),
      isDefault_(design.isDefault)
{
    peer_ = owner.peer().createButton(*this, design);
    attach(peer_.get());
}

void TButton::click()
{
    if (onClick)
        onClick();
}

// --- TUpDown

TUpDown::TUpDown(TForm& owner, const UpDownDesign& design)
    : TControl(owner, design.name, design.bounds, true), Min(design.min), Max(design.max),
      Increment(design.increment), position_(design.position)
{
    peer_ = owner.peer().createUpDown(*this, design);
    attach(peer_.get());
    // Must follow attach(): the name is passed on only to an attached peer, and a later call with
    // the same name would return early and send nothing.
    setAccessibleName(design.accessibleName);
}

void TUpDown::setPosition(int position)
{
    // The inner max keeps the bounds in order, as std::clamp is undefined when the upper one is
    // below the lower. With Min 5 and Max 3 the range becomes 5 to 5. The handler is not called
    // for a position set this way.
    position_ = std::clamp(position, Min, std::max(Min, Max));
}

// A step must land wholly inside the range and is never shortened to fit. With Min 0, Max 100,
// Increment 10 and position 95, a step up would give 105 and is refused, while a step down gives
// 85.
bool TUpDown::canStep(int direction) const
{
    const int next = position_ + direction * Increment;
    return next >= Min && next <= Max;
}

void TUpDown::userStep(int direction)
{
    // Hidden, the stepper is disabled as well.
    if (isHidden() || !canStep(direction))
        return;
    // Moved before the handler runs, so that onClick reads the new position.
    position_ += direction * Increment;
    if (onClick)
        onClick();
}

// --- TImage

TImage::TImage(TForm& owner, const ImageDesign& design) : TControl(owner, design.name, design.bounds, design.shown)
{
    // An image designed hidden gets no peer, so attach() receives null and the designed bounds
    // stay. A later setVisible(true) changes only the flag, and setPicture() only stores the
    // picture.
    if (design.shown)
        peer_ = owner.peer().createImage(*this, design);
    attach(peer_.get());
}

void TImage::setPicture(PixelBuffer picture)
{
    picture_ = std::move(picture);
    if (peer_)
        peer_->setPicture(picture_);
}

// --- TTimer

TTimer::TTimer(TForm& owner, std::string name, int intervalMs) : TComponent(owner, std::move(name)), interval_(intervalMs)
{
    peer_ = owner.peer().createTimer(*this);
}

void TTimer::start()
{
    active_ = true;
    peer_->setRunning(true, interval_);
}

void TTimer::stop()
{
    active_ = false;
    peer_->setRunning(false, interval_);
}

// Checks active_ again, so a tick delivered after stop() does not reach the handler.
void TTimer::tick()
{
    if (active_ && onTimer)
        onTimer();
}

// --- TMenuItem

TMenuItem::TMenuItem(TForm& owner, const MenuItemDesign& design)
    : TComponent(owner, design.name), caption_(design.caption), shortCut_(design.shortCut)
{
}

// Letters come back as capitals, so "&Deal" and "&deal" both give the code of D. A caption with no
// mark, with the mark at its end, or with anything but an ASCII letter or digit after it gives
// Other.
int TMenuItem::letterKey() const
{
    const std::size_t marked = caption_.find('&');
    if (marked == std::string::npos || marked + 1 >= caption_.size())
        return KeyCode::Other;
    const char letter = caption_[marked + 1];
    if (letter >= 'a' && letter <= 'z')
        return KeyCode::letter(char(letter - 'a' + 'A'));
    return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ? letter : KeyCode::Other;
}

void TMenuItem::click()
{
    if (onClick)
        onClick();
}

// --- TForm

TForm::TForm(FrontEnd& frontEnd, const FormDesign& design, TForm* owner)
    : frontEnd_(frontEnd), name_(design.name), peer_(frontEnd.createForm(*this, design, owner)),
      isDialog_(design.kind == FormDesign::Kind::Dialog)
{
}

TForm::~TForm() = default;

// Searches in the order of adding, so the first of two equal names wins. The pointer stays the
// form's own, and is null when nothing matches.
TComponent* TForm::findComponent(std::string_view name) const
{
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [name](const auto& component) { return component->name() == name; });
    return found == components_.end() ? nullptr : found->get();
}

void TForm::placed(TComponent& component)
{
    // Repaints that the controls cause behind themselves never call for the paint event.
    if (const auto* control = dynamic_cast<TControl*>(&component); control && control->isOnWindow())
        controlsRegion_.add(control->bounds());
}

TMainMenu* TForm::addMenu(std::string name, const std::vector<MenuDesign>& menus)
{
    TMainMenu* bar = add<TMainMenu>(std::move(name));
    for (const MenuDesign& menu : menus) {
        TMenuItem* title = add<TMenuItem>(menu.title);
        bar->items_.push_back(title);
        for (const MenuItemDesign& entry : menu.entries)
            title->items_.push_back(add<TMenuItem>(entry));
    }
    // The peer gets the bar only when its titles and entries are complete. The form owns the items
    // through add(); the menu lists merely point to them.
    peer_->createMenu(*bar);
    menu_ = bar;
    return bar;
}

void TForm::show()
{
    closed_ = false;
    peer_->show();
}

void TForm::showModal()
{
    closed_ = false;
    peer_->showModal();
}

void TForm::close()
{
    peer_->close();
}

void TForm::closeRequested()
{
    // The handler runs while the form still counts as open.
    if (onClose)
        onClose();
    closed_ = true;
}

void TForm::setAccessibleName(const std::string& name)
{
    if (name == accessibleName_)
        return;
    accessibleName_ = name;
    peer_->setAccessibleName(name);
}

void TForm::setAccessibleDescription(const std::string& description)
{
    if (description == accessibleDescription_)
        return;
    accessibleDescription_ = description;
    peer_->setAccessibleDescription(description);
}

// Makes a new canvas when there is none or the window's pixel ratio has changed; a client area of
// 400 by 300 at ratio 1.5 needs 600 by 450 device pixels. The new one holds none of the earlier
// drawing, so it is marked stale and the next paintRequested() redraws it.
PixelBuffer& TForm::canvas()
{
    const double ratio = peer_->devicePixelRatio();
    if (!canvas_.isNull() && canvas_.ratio() == ratio)
        return canvas_;
    const Size logical = peer_->clientSize();
    canvas_ = PixelBuffer(devicePixels(logical.width, ratio), devicePixels(logical.height, ratio), ratio);
    canvasStale_ = true;
    return canvas_;
}

void TForm::canvasChanged(Rect logical)
{
    // What the paint event draws is on the screen with the paint itself.
    if (painting_)
        return;
    // Remembered so that the repaint this causes is served from the canvas, without running
    // onPaint over what was just drawn.
    drawnSincePaint_.add(logical);
    peer_->canvasChanged(logical);
}

void TForm::paint()
{
    canvas();
    // Cleared after canvas(), which may set it, and before onPaint, so an exposed() call during
    // the handler still leads to another paint.
    canvasStale_ = false;
    painting_ = true;
    // Resets the flag even when onPaint throws. Left set, it would make canvasChanged() ignore all
    // later drawing.
    struct PaintEnds
    {
        bool& painting;
        ~PaintEnds() { painting = false; }
    } paintEnds{painting_};
    if (onPaint)
        onPaint();
}

// Takes the program's own drawing and the controls' areas from the region, and runs onPaint if
// anything remains. For a strip 100 wide, with 60 drawn through canvasChanged() and a button over
// the other 40, nothing remains and the canvas is returned as it is.
const PixelBuffer& TForm::paintRequested(const Region& region)
{
    canvas();
    if (canvasStale_ || !(region - drawnSincePaint_ - controlsRegion_).isEmpty())
        paint();
    // Only the served part is struck off, so drawing elsewhere still waits for its own repaint.
    drawnSincePaint_.subtract(region);
    return canvas_;
}

void TForm::exposed()
{
    canvasStale_ = true;
}

TForm::KeyRoute TForm::keyPressed(int key, KeyModifiers held)
{
    // Noted before any route is chosen, so keyReleased() can judge the press even when the hook
    // takes it.
    notePress(key, held);
    // Alt+Space opens the window's own menu; no button takes it.
    if (key == KeyCode::Space && held.alt)
        return KeyRoute::WindowMenus;
    if (onShortCut && onShortCut(key))
        return KeyRoute::Hook;
    const KeyRoute route = routePastHook(key, held);
    if (route == KeyRoute::MenuEntry)
        menuEntryFor(key, held)->click();
    return route;
}

// Foretells the route of keyPressed() without acting. It asks onShortCutQuery where the press runs
// onShortCut, so the two must agree on which keys they take.
TForm::KeyRoute TForm::keyRoute(int key, KeyModifiers held) const
{
    if (key == KeyCode::Space && held.alt)
        return KeyRoute::WindowMenus;
    return wouldTakeKey(key, held) ? KeyRoute::Hook : routePastHook(key, held);
}

TForm::KeyRoute TForm::routePastHook(int key, KeyModifiers held) const
{
    if (menuEntryFor(key, held))
        return KeyRoute::MenuEntry;
    // With Alt, a letter opens a menu of the bar.
    if (held.alt)
        return KeyRoute::WindowMenus;
    // Tab and the arrows move the focus, from any control.
    if (key == KeyCode::Tab || (key >= KeyCode::Left && key <= KeyCode::Down))
        return KeyRoute::System;
    // Comes after the test for Tab and the arrows: on a control that takes no keys of its own,
    // Space is dropped but Tab still moves the focus. With no control focused, the key is left to
    // the system.
    const TControl* focused = focusedControl();
    return focused && !focused->takesKeysOfItsOwn() ? KeyRoute::Dropped : KeyRoute::System;
}

bool TForm::wouldTakeKey(int key, KeyModifiers held) const
{
    if (key == KeyCode::Space && held.alt)
        return false;
    return onShortCutQuery && onShortCutQuery(key);
}

TForm::StandardKey TForm::standardKey(int key, KeyModifiers held) const
{
    if (held.ctrl || held.alt || keyRoute(key, held) != KeyRoute::System)
        return StandardKey::None;
    if (key == KeyCode::Tab)
        return held.shift ? StandardKey::FocusPrevious : StandardKey::FocusNext;
    // Shift has a meaning only with Tab, handled above, so Shift+Enter presses nothing.
    if (held.shift)
        return StandardKey::None;
    switch (key) {
    case KeyCode::Left:
    case KeyCode::Up:
        return StandardKey::FocusPrevious;
    case KeyCode::Right:
    case KeyCode::Down:
        return StandardKey::FocusNext;
    case KeyCode::Space: {
        const auto* button = dynamic_cast<const TButton*>(focusedControl());
        return button && button->takesKeysOfItsOwn() ? StandardKey::PressFocused : StandardKey::None;
    }
    case KeyCode::Enter:
        // The first visible default button in the order of adding is the one that counts, and only
        // in a dialog.
        for (const auto& component : components_) {
            const auto* button = dynamic_cast<const TButton*>(component.get());
            if (isDialog_ && button && button->isDefault() && button->isVisible())
                return StandardKey::PressDefault;
        }
        return StandardKey::None;
    case KeyCode::Escape:
        return isDialog_ ? StandardKey::CloseBox : StandardKey::None;
    default:
        return StandardKey::None;
    }
}

bool TForm::opensMenuOfBar(int key, KeyModifiers held) const
{
    // Other is refused because a title without a usable letter reports it too, and would match
    // every unknown key.
    if (!menu_ || !held.alt || held.ctrl || held.shift || key == KeyCode::Other)
        return false;
    const auto& titles = menu_->items();
    return std::any_of(titles.begin(), titles.end(), [key](const TMenuItem* title) { return title->letterKey() == key; });
}

bool TForm::actsOnKey(int key, KeyModifiers held) const
{
    switch (keyRoute(key, held)) {
    case KeyRoute::Hook:
    case KeyRoute::MenuEntry:
        return true;
    case KeyRoute::WindowMenus:
        // Alt+Space gives false here, since no title's letter can be Space.
        return opensMenuOfBar(key, held);
    case KeyRoute::System:
        return standardKey(key, held) != StandardKey::None;
    case KeyRoute::Dropped:
        return false;
    }
    return false;
}

void TForm::notePress(int key, KeyModifiers held)
{
    // A modifier key may be reported as held with its own press; any other modifier is a second
    // key. A key pressed with none starts afresh, its own repeats included: which keys went up
    // before it does not matter, so a front-end need report only the releases the hook acts on.
    const bool othersHeld = (held.ctrl && key != KeyCode::Control) || (held.alt && key != KeyCode::Alt)
                            || (held.shift && key != KeyCode::Shift);
    // Control pressed by itself is stored even if reported as held. A letter pressed while Ctrl is
    // down stores KeysTogether instead, so Ctrl's later release does not count as alone.
    keyAlone_ = othersHeld ? KeysTogether : key;
}

TForm::KeyRoute TForm::keyReleased(int key)
{
    // Taken before the hook acts: a hand it plays serves further keys in its waits. Another key's
    // release leaves it: a key pressed while it is held is a second key, which held modifiers tell.
    const bool alone = keyAlone_ == key;
    if (alone)
        keyAlone_ = NoKeyAlone;
    if (alone && onKeyUpAlone && onKeyUpAlone(key))
        return KeyRoute::Hook;
    return releasePastHook(key);
}

// Leaves keyAlone_ untouched, so it must be asked before keyReleased(), which uses it up.
TForm::KeyRoute TForm::releaseRoute(int key) const
{
    if (keyAlone_ == key && onKeyUpAloneQuery && onKeyUpAloneQuery(key))
        return KeyRoute::Hook;
    return releasePastHook(key);
}

TForm::KeyRoute TForm::releasePastHook(int key) const
{
    // The modifier keys' releases are the system's always: Alt's alone opens the menu bar.
    if (key == KeyCode::Shift || key == KeyCode::Control || key == KeyCode::Alt)
        return KeyRoute::System;
    const TControl* focused = focusedControl();
    return focused && !focused->takesKeysOfItsOwn() ? KeyRoute::Dropped : KeyRoute::System;
}

TMenuItem* TForm::menuEntryFor(int key, KeyModifiers held) const
{
    if (!menu_ || key == KeyCode::Other || held.alt || held.shift)
        return nullptr;
    for (TMenuItem* title : menu_->items()) {
        for (TMenuItem* entry : title->items()) {
            // Key and Ctrl must both match: an entry for plain F1 is not found while Ctrl is held.
            if (entry->shortCut() == ShortCut{key, held.ctrl})
                return entry;
        }
    }
    return nullptr;
}

TControl* TForm::focusedControl() const
{
    for (const auto& component : components_) {
        if (auto* control = dynamic_cast<TControl*>(component.get()); control && control->hasFocus())
            return control;
    }
    return nullptr;
}

TLabel* TForm::linkAt(Point at) const
{
    for (const auto& component : components_) {
        auto* label = dynamic_cast<TLabel*>(component.get());
        if (label && label->isLink() && label->isVisible() && label->bounds().contains(at))
            return label;
    }
    return nullptr;
}

void TForm::mousePressed(Point at)
{
    pressedLink_ = linkAt(at);
}

void TForm::mouseReleased(Point at)
{
    TLabel* link = linkAt(at);
    const bool pressedHere = link && link == pressedLink_;
    // Forgotten before the handler runs and whatever the outcome, so each press allows one click
    // at most. A press on one link released on another, or off it, clicks neither.
    pressedLink_ = nullptr;
    if (pressedHere)
        link->click();
}
