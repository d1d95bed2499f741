#pragma once

#include "FrontEnd.h"
#include "Win32Shell.h"
#include "Win32WarningBox.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <vector>

class Win32Form;

// The Windows front-end: windows of our own classes for the forms, MessageBoxW, the browser through
// the Windows shell, and the one dispatch that every message loop of the program uses (the main
// loop, the clock's waits, the About box's modal loop), where a window's form sees its keys first.
class Win32FrontEnd : public FrontEnd
{
public:
    explicit Win32FrontEnd(HINSTANCE instance);
    ~Win32FrontEnd() override;

    HINSTANCE instance() const { return instance_; }

    std::unique_ptr<FormPeer> createForm(TForm& form, const FormDesign& design, TForm* owner) override;
    void showMessage(const std::string& caption, const std::string& text) override;
    void openInBrowser(const std::string& address) override;
    void openPageInBrowser(const std::string& file) override;
    std::string programFile() override;
    std::string folderSeparators() const override { return "\\/:"; }

    // One message of the thread's queue, in this order: a key for a window or its controls, while
    // that window is active and enabled, goes to its form, which says where it goes (the key hook,
    // a menu entry's shortcut, the system, or nowhere); what the system is to handle goes on to
    // the dialog keys (Tab among the shown buttons), then to the window it is for.
    void dispatch(MSG& message);
    // Serves messages until `done` is true; false when the program is asked to end first, whose
    // WM_QUIT is left in the queue for the main loop.
    bool runModalLoop(const bool& done);
    // The main loop: returns the exit code once the program is asked to end.
    int run();
    // A wait met WM_QUIT: the table is closing, and its running hand is given up.
    void quitting();

    // Called after each message served that may have changed what the windows show.
    void setStateObserver(std::function<void()> observer) { stateObserver_ = std::move(observer); }
    void stateMayHaveChanged();

    // A fault that reached the edge of the program's code: told in an error box, then play goes on.
    void reportFault(const char* what);
    // Runs the program's code where the system calls into it (the one dispatch, a window
    // procedure, a reader's action): a fault that comes out of it is reported and goes no further,
    // for the system's code cannot unwind it; `onFault` is the answer then.
    template <typename Answer, typename Code> Answer guarded(Answer onFault, Code&& code)
    {
        try {
            return code();
        } catch (const std::exception& fault) {
            reportFault(fault.what());
        } catch (...) {
            reportFault("An unknown fault");
        }
        return onFault;
    }
    // The window the player is using, which owns the boxes the program raises and the browser's
    // launch: the innermost window shown modally, else the table window while it shows; null
    // when none shows. A box disables its owner, so no window of ours takes input meanwhile.
    HWND boxOwner() const;

    // The table window, once made.
    Win32Form* table() const { return table_; }
    void forget(const Win32Form* form);
    // A window's modal showing, from its start to its end.
    void modalStarted(Win32Form* form) { modal_.push_back(form); }
    void modalEnded(const Win32Form* form);

private:
    Win32Form* formOf(HWND window) const;
    // A key that the table window's form took, or dropped, while the window is active and enabled.
    bool takenByForm(const MSG& message) const;

    HINSTANCE instance_;
    std::vector<Win32Form*> forms_;
    std::vector<Win32Form*> modal_;
    Win32Form* table_ = nullptr;
    Win32Shell shell_;
    Win32WarningBox warnings_;
    std::function<void()> stateObserver_;
    bool observing_ = false;
};
