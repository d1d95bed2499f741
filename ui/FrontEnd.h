#pragma once

#include "ControlDesign.h"
#include "Geometry.h"
#include "PixelBuffer.h"

#include <memory>
#include <string>
#include <vector>

class TButton;
class TControl;
class TForm;
class TImage;
class TLabel;
class TMainMenu;
class TTimer;
class TUpDown;

// What a front-end supplies for the toolkit-free windows: a peer for each window and control,
// which shows what the neutral object holds and passes the user's actions back to it, and the few
// services only the system gives. The neutral side calls down only through these; the front-end
// calls up through the public entries of TForm and the controls (click, userStep, tick, and the
// window's paint, expose, close, key and mouse entries). A front-end translates what its system
// reports into those entries and carries out what they answer; it decides none of the table's rules.

// Texts are UTF-8 throughout, file names the system's own bytes.

class ControlPeer
{
public:
    virtual ~ControlPeer() = default;
    // A hidden control is disabled as well: no focus, no keys, no action offered to assistive
    // technology.
    virtual void setShown(bool shown) = 0;
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;
    virtual void setAccessibleName(const std::string& name) = 0;
    virtual void setAccessibleDescription(const std::string& description) = 0;
    // Where the control lies in the client area once made: a label may have fitted its text.
    virtual Rect bounds() const = 0;
};

class LabelPeer : public ControlPeer
{
public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setLook(Rgb colour, Rgb fontColour, bool transparent) = 0;
    // A message line's announcement (LabelDesign::messageLine); other labels have none to make.
    virtual void announce(const std::string& /*words*/) {}
};

class ImagePeer : public ControlPeer
{
public:
    virtual void setPicture(const PixelBuffer& picture) = 0;
};

class TimerPeer
{
public:
    virtual ~TimerPeer() = default;
    virtual void setRunning(bool running, int intervalMs) = 0;
};

class FormPeer
{
public:
    virtual ~FormPeer() = default;

    // The controls, made in the order of these calls; a hidden image has no peer.
    virtual std::unique_ptr<LabelPeer> createLabel(TLabel& label, const LabelDesign& design) = 0;
    virtual std::unique_ptr<ControlPeer> createButton(TButton& button, const ButtonDesign& design) = 0;
    virtual std::unique_ptr<ControlPeer> createUpDown(TUpDown& upDown, const UpDownDesign& design) = 0;
    virtual std::unique_ptr<ImagePeer> createImage(TImage& image, const ImageDesign& design) = 0;
    virtual std::unique_ptr<TimerPeer> createTimer(TTimer& timer) = 0;
    virtual void createMenu(const TMainMenu& menu) = 0;
    // Tab moves among these, in this order, wherever they are shown.
    virtual void setTabOrder(const std::vector<TControl*>& controls) = 0;

    // The screen's device pixels per logical pixel, where the window is or will be shown.
    virtual double devicePixelRatio() const = 0;
    // Something was drawn on the client area's surface here: put it on the screen soon.
    virtual void canvasChanged(Rect logical) = 0;
    // The client area itself takes the focus, and what it tells assistive technology.
    virtual void setFocus() = 0;
    virtual void setAccessibleName(const std::string& name) = 0;
    virtual void setAccessibleDescription(const std::string& description) = 0;

    virtual Rect frameGeometry() const = 0; // the outer frame on the screen
    virtual Size windowSize() const = 0;    // inside the frame: the menu bar and the client area
    virtual Size clientSize() const = 0;
    virtual void moveFrame(Point corner) = 0;
    virtual bool isVisible() const = 0;
    virtual void show() = 0;
    // Returns once the window is shown no more.
    virtual void showModal() = 0;
    // Closes the window as its close button does: the form's close entry runs.
    virtual void close() = 0;
};

class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    // A window's peer; `owner` is the window it belongs to, if any (a dialog's main window).
    virtual std::unique_ptr<FormPeer> createForm(TForm& form, const FormDesign& design, TForm* owner) = 0;

    // A modal box with one OK, centred on the screen; returns once the player has dismissed it.
    virtual void showMessage(const std::string& caption, const std::string& text) = 0;
    // Opens a web address in the default browser.
    virtual void openInBrowser(const std::string& address) = 0;
    // Opens a local page, named as the system names files, in the default browser.
    virtual void openPageInBrowser(const std::string& file) = 0;
    // The running program's file, as the system names it; empty where that is not known.
    virtual std::string programFile() = 0;
    // The characters that end a folder's name in a file name: "/" here, "\\/:" on Windows.
    virtual std::string folderSeparators() const = 0;

    // The game in progress (KeptGame.h), where only this window's next run finds it: a page's own
    // tab, which a reload or the browser's discarding of the tab leaves, and nothing else reads.
    // An empty record clears it. A desktop window's game ends with its program, and keeps nothing.
    virtual void keepGame(const std::vector<int>& /*record*/) {}
    // What an earlier run kept, as it comes back: untrusted. Empty when nothing was kept.
    virtual std::vector<int> keptGame() { return {}; }
};
