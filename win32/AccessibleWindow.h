#pragma once

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

class Win32FrontEnd;

// A window's client area as assistive technology sees it, answered by the window itself to
// WM_GETOBJECT: a role and a name of its own, the parts that the window draws without windows of
// their own as simple children (child ids 1, 2, … in the order they were added), and the child
// windows after them, each as the system tells it. A part's changes are told with events that
// carry its child id, so that a screen reader knows which part changed. What it does not answer of
// the window itself (moving to the frame's other parts, selection, help, a keyboard shortcut), the
// system's standard object for the client area answers, as it would for any window; a child
// window's own object answers for that window. The parts' actions run guarded as the window
// procedures are, and every out pointer is cleared when a call fails.
//
// Made with one reference, which its owner lets go once it has disconnected it.
class AccessibleWindow final : public IAccessible
{
public:
    // Where a part lies in the client area, in device pixels, asked for at each query.
    using Place = std::function<RECT()>;

    AccessibleWindow(HWND window, long role, bool focusable, Win32FrontEnd& frontEnd);
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    // The window's own name and description; empty ones say nothing.
    void setName(const std::string& name);
    void setDescription(const std::string& description);

    // A part, shown or not; answers its child id.
    long addPart(long role, Place place, bool shown = true);
    void setPartName(long id, const std::string& name);
    void setPartValue(long id, const std::string& value);
    void setPartShown(long id, bool shown);
    // What a reader's default action ("press" on a button, "jump" on a link) does on the part, and
    // the word it gives the action.
    void setPartAction(long id, const std::string& word, std::function<void()> action);
    // The part's words are news: a live region's change, which screen readers speak whatever has the focus.
    void liveRegionChanged(long part);
    // The part's control is gone: it tells nothing more.
    void forgetPart(long id);

    // WM_GETOBJECT's answer: this object for the client area, 0 (the system's own) for the rest.
    LRESULT answer(WPARAM flags, LPARAM objectId);
    // The window is going: the clients' references are let go, and their calls fail from now on.
    void disconnect();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: none of it; clients call IAccessible's methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~AccessibleWindow();

    struct Part
    {
        long role;
        Place place;
        bool shown;
        std::wstring name;
        std::wstring value;
        std::wstring actionWord;
        std::function<void()> action;
    };

    // What a child id names: the window itself, a part, a child window, or nothing of ours.
    struct Target
    {
        enum Kind { Self, OfPart, OfWindow, None } kind;
        Part* part = nullptr;
        HWND window = nullptr;
    };
    Target target(const VARIANT& child);
    Part* part(long id);
    // Changes a text, and tells of it where it changed.
    void changeText(std::wstring& text, const std::string& to, DWORD event, long child);
    // A text of the window (the standard object's where it has none of its own), of a part, or of
    // a child window as its own object tells it.
    using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    HRESULT textOf(const VARIANT& child, const std::wstring* own, std::wstring Part::*ofPart, BSTR* answer,
                   TextGetter getter);
    // A text set by a client: the standard object's for the window, a child window's own for it.
    using TextSetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR);
    HRESULT putText(const VARIANT& child, BSTR text, TextSetter setter);
    // A call that the standard object takes for the window and a child window's own object for
    // it; the parts, which can be neither selected nor focused and whose texts are the program's
    // own, take none.
    template <typename Call> HRESULT askAnyButAPart(const VARIANT& child, Call call);
    // The system's standard object for the client area, made at its first use.
    IAccessible* standard();
    std::vector<HWND> childWindows() const;
    long childCount() const;
    RECT screenRect(RECT client) const;
    void tell(DWORD event, long part) const;

    LONG references_ = 1;
    HWND window_;
    Win32FrontEnd& frontEnd_;
    IAccessible* standard_ = nullptr;
    long role_;
    bool focusable_;
    std::wstring name_;
    std::wstring description_;
    std::vector<Part> parts_;
};
