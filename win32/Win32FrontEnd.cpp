/*
 * Makes the form peers, keeps unowned pointers to them, and serves the thread's messages. Both
 * message loops here, run and runModalLoop, hand what they read to dispatch, which offers a key to
 * the form of its window before the dialog keys and the window procedure get it. The table and the
 * list of modal windows also decide which window owns an error box or a browser launch, so a form
 * has to be forgotten before it is destroyed.
 */
#include "Win32FrontEnd.h"

#include "Browser.h"
#include "Controls.h"
#include "ProgramFolder.h"
#include "Win32Form.h"
#include "WideText.h"

#include <algorithm>

// The shell and the warning box get a callback rather than a window, since no form exists yet;
// both callbacks hold this object's address.
Win32FrontEnd::Win32FrontEnd(HINSTANCE instance)
    : instance_(instance), shell_([this] { return boxOwner(); }), warnings_([this] { return boxOwner(); })
{
}

Win32FrontEnd::~Win32FrontEnd() = default;

std::unique_ptr<FormPeer> Win32FrontEnd::createForm(TForm& form, const FormDesign& design, TForm* owner)
{
    Win32Form* ownerPeer = owner ? dynamic_cast<Win32Form*>(&owner->peer()) : nullptr;
    auto peer = std::make_unique<Win32Form>(*this, form, design, ownerPeer);
    forms_.push_back(peer.get());
    // Only the first main window becomes the table; while it is registered, a later one leaves it
    // in place.
    if (design.kind == FormDesign::Kind::MainWindow && !table_)
        table_ = peer.get();
    return peer;
}

void Win32FrontEnd::forget(const Win32Form* form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    modalEnded(form);
    if (form == table_)
        table_ = nullptr;
}

void Win32FrontEnd::modalEnded(const Win32Form* form)
{
    // Removed by identity rather than popped, so modal windows may end in any order, and a second
    // call, such as the one from forget after the showing has ended, does nothing.
    modal_.erase(std::remove(modal_.begin(), modal_.end(), form), modal_.end());
}

HWND Win32FrontEnd::boxOwner() const
{
    if (!modal_.empty())
        return modal_.back()->window();
    return table_ && IsWindowVisible(table_->window()) ? table_->window() : nullptr;
}

void Win32FrontEnd::showMessage(const std::string& caption, const std::string& text)
{
    // No owner: the system centres the box on the screen.
    MessageBoxW(nullptr, wideFromUtf8(text).c_str(), wideFromUtf8(caption).c_str(), MB_OK);
}

void Win32FrontEnd::openInBrowser(const std::string& address)
{
    Browser::OpenInBrowser(address, shell_, warnings_);
}

void Win32FrontEnd::openPageInBrowser(const std::string& file)
{
    // File names cross the launcher's steps as UTF-8, as the program's file name comes.
    Browser::OpenInBrowser(file, shell_, warnings_);
}

std::string Win32FrontEnd::programFile()
{
    return ProgramFolder::programFile();
}

void Win32FrontEnd::reportFault(const char* what)
{
    MessageBoxW(boxOwner(), wideFromUtf8(what).c_str(), L"Gapjack", MB_OK | MB_ICONERROR);
}

Win32Form* Win32FrontEnd::formOf(HWND window) const
{
    if (!window)
        return nullptr;
    // GA_ROOT climbs from a control through its parents but not to an owner, so a dialog box's
    // button leads to the dialog box, not to the table.
    HWND top = GetAncestor(window, GA_ROOT);
    const auto found = std::find_if(forms_.begin(), forms_.end(), [top](const Win32Form* f) { return f->window() == top; });
    return found == forms_.end() ? nullptr : *found;
}

bool Win32FrontEnd::takenByForm(const MSG& message) const
{
    const bool press = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool release = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    if (!press && !release)
        return false;
    Win32Form* form = formOf(message.hwnd);
    if (!form || GetActiveWindow() != form->window() || !IsWindowEnabled(form->window()))
        return false;
    // The game's key codes are Windows' own virtual keys.
    const int key = int(message.wParam);
    if (release)
        return form->form().keyReleased(key) != TForm::KeyRoute::System;
    constexpr LPARAM AltHeld = LPARAM(1) << 29;
    const KeyModifiers held{.ctrl = GetKeyState(VK_CONTROL) < 0,
                            .alt = (message.lParam & AltHeld) != 0,
                            .shift = GetKeyState(VK_SHIFT) < 0};
    // The window's menus are the system's: its window procedure opens them.
    const TForm::KeyRoute route = form->form().keyPressed(key, held);
    return route != TForm::KeyRoute::System && route != TForm::KeyRoute::WindowMenus;
}

void Win32FrontEnd::dispatch(MSG& message)
{
    guarded(false, [&] {
        Win32Form* form = formOf(message.hwnd);
        if (takenByForm(message)) {
            // The key hook, a menu entry's shortcut, or nothing took it: the system never sees it.
        } else if (form && IsDialogMessageW(form->window(), &message)) {
        } else {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return true;
    });
    // Outside the guard, so the observer is told even when serving the message ended in a fault.
    stateMayHaveChanged();
}

bool Win32FrontEnd::runModalLoop(const bool& done)
{
    MSG message{};
    // The flag is read only between messages: it has to change while one is being served, or the
    // loop waits in GetMessageW for the next.
    while (!done) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // GetMessageW has taken WM_QUIT off the queue; posting it again with the same exit
            // code lets each outer loop end in turn.
            PostQuitMessage(int(message.wParam));
            return false;
        }
        if (got < 0)
            return false;
        dispatch(message);
    }
    return true;
}

int Win32FrontEnd::run()
{
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return int(message.wParam);
        if (got < 0)
            return 1;
        dispatch(message);
    }
}

void Win32FrontEnd::quitting()
{
    if (table_ && !table_->form().isClosed())
        table_->form().closeRequested();
}

void Win32FrontEnd::stateMayHaveChanged()
{
    // Writing the state serves no messages, but guard against a writer that would.
    if (!stateObserver_ || observing_)
        return;
    observing_ = true;
    // An exception is dropped here so that observing_ is reset; left set, it would silence every
    // later call.
    try {
        stateObserver_();
    } catch (...) {
    }
    observing_ = false;
}
