/*
 * Answers accessibility clients for a window that draws its own contents. The owner registers
 * parts and changes their texts and visibility, and such a change raises an event; clients then
 * ask through IAccessible with a child id. target() turns that id into the window itself, a part
 * or a child window, and the getters answer from the stored data, ask the system's standard
 * object, or forward to the child window's own object. Ids count the parts first, then the child
 * windows. After disconnect() the object may live on in clients' references, but window_ is null
 * and questions about the window fail.
 */
#include "AccessibleWindow.h"

#include "WideText.h"
#include "Win32FrontEnd.h"

#include <utility>

namespace {

VARIANT childVariant(long id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A text answer: an empty one is no text at all.
HRESULT textAnswer(const std::wstring& text, BSTR* answer)
{
    if (!answer)
        return E_POINTER;
    *answer = text.empty() ? nullptr : SysAllocString(text.c_str());
    return text.empty() ? S_FALSE : (*answer ? S_OK : E_OUTOFMEMORY);
}

// Another object's answer for itself: the standard object's, or a child window's own.
template <typename Call> HRESULT ask(IAccessible* object, Call call)
{
    // The child id is CHILDID_SELF because the caller's id means nothing to the other object.
    return object ? call(object, childVariant(CHILDID_SELF)) : E_FAIL;
}

// A child window's own object, which answers for it.
template <typename Call> HRESULT forward(HWND window, Call call)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_WINDOW), __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return E_FAIL;
    const HRESULT result = ask(object, call);
    // The reference was taken for this one question, so it is given back here, unlike in
    // windowAnswer.
    object->Release();
    return result;
}

// A child window's object as a VARIANT answer.
HRESULT windowAnswer(HWND window, VARIANT* answer)
{
    IDispatch* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_WINDOW), IID_IDispatch, reinterpret_cast<void**>(&object))))
        return E_FAIL;
    // The reference passes to the caller with the VARIANT, so nothing is released here.
    answer->vt = VT_DISPATCH;
    answer->pdispVal = object;
    return S_OK;
}

// Right and bottom edges lie outside: a box from 0 to 10 holds 9 but not 10, so adjoining boxes
// share no pixel and an empty box holds none.
bool contains(const RECT& box, POINT at)
{
    return at.x >= box.left && at.x < box.right && at.y >= box.top && at.y < box.bottom;
}

} // namespace

AccessibleWindow::AccessibleWindow(HWND window, long role, bool focusable, Win32FrontEnd& frontEnd)
    : window_(window), frontEnd_(frontEnd), role_(role), focusable_(focusable)
{
}

AccessibleWindow::~AccessibleWindow()
{
    if (standard_)
        standard_->Release();
}

// --- The owner's side

void AccessibleWindow::changeText(std::wstring& text, const std::string& to, DWORD event, long child)
{
    std::wstring wide = wideFromUtf8(to);
    // Setting the same text again raises no event, so clients are not made to repeat it.
    if (wide == text)
        return;
    text = std::move(wide);
    tell(event, child);
}

// Ids start at 1, as 0 is CHILDID_SELF: id 1 is parts_[0]. The pointer is into the vector, so it
// holds only until parts are added or cleared.
AccessibleWindow::Part* AccessibleWindow::part(long id)
{
    return id >= 1 && id <= long(parts_.size()) ? &parts_[id - 1] : nullptr;
}

void AccessibleWindow::setName(const std::string& name)
{
    changeText(name_, name, EVENT_OBJECT_NAMECHANGE, CHILDID_SELF);
}

void AccessibleWindow::setDescription(const std::string& description)
{
    changeText(description_, description, EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF);
}

// The new size is the new id, so the first part gets 1. A later part pushes the child windows' ids
// up by one: with 3 parts the first window is 4, with 4 parts it is 5.
long AccessibleWindow::addPart(long role, Place place, bool shown)
{
    parts_.push_back({role, std::move(place), shown, {}, {}, {}, {}});
    return long(parts_.size());
}

void AccessibleWindow::setPartName(long id, const std::string& name)
{
    if (Part* changed = part(id))
        changeText(changed->name, name, EVENT_OBJECT_NAMECHANGE, id);
}

void AccessibleWindow::setPartValue(long id, const std::string& value)
{
    if (Part* changed = part(id))
        changeText(changed->value, value, EVENT_OBJECT_VALUECHANGE, id);
}

void AccessibleWindow::setPartShown(long id, bool shown)
{
    Part* changed = part(id);
    if (!changed || changed->shown == shown)
        return;
    changed->shown = shown;
    tell(shown ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, id);
}

// The word is what get_accDefaultAction answers, the action what accDoDefaultAction runs; an empty
// action makes the latter refuse. No event is raised.
void AccessibleWindow::setPartAction(long id, const std::string& word, std::function<void()> action)
{
    if (Part* changed = part(id)) {
        changed->actionWord = wideFromUtf8(word);
        changed->action = std::move(action);
    }
}

void AccessibleWindow::liveRegionChanged(long part)
{
    tell(EVENT_OBJECT_LIVEREGIONCHANGED, part);
}

// Empties the slot instead of erasing it. It still counts in childCount(), but being unshown and
// without a place it is passed over by the hit test and has no location.
void AccessibleWindow::forgetPart(long id)
{
    // The ids of the parts after it stay what the clients know them as.
    if (Part* gone = part(id))
        *gone = {ROLE_SYSTEM_STATICTEXT, {}, false, {}, {}, {}, {}};
}

LRESULT AccessibleWindow::answer(WPARAM flags, LPARAM objectId)
{
    // The id may arrive widened to 64 bits, so only its low 32 are compared: 0xFFFFFFFC becomes
    // -4, which is OBJID_CLIENT.
    if (!window_ || static_cast<LONG>(static_cast<DWORD>(objectId)) != OBJID_CLIENT)
        return 0;
    // A failure is a negative code: the system's own object answers then.
    const LRESULT reference = LresultFromObject(__uuidof(IAccessible), flags, this);
    return reference > 0 ? reference : 0;
}

// Cuts the object off from its window, once; a second call finds window_ null and returns.
// Clearing parts_ also drops the owner's place and action functions.
void AccessibleWindow::disconnect()
{
    if (!window_)
        return;
    window_ = nullptr;
    parts_.clear();
    // The pointer is emptied before the release, so neither a nested call nor the destructor can
    // release it twice.
    if (IAccessible* standard = std::exchange(standard_, nullptr))
        standard->Release();
    // Ends the connections of clients in other processes, whose references could otherwise outlast
    // the window.
    CoDisconnectObject(this, 0);
}

void AccessibleWindow::tell(DWORD event, long part) const
{
    if (window_)
        NotifyWinEvent(event, window_, OBJID_CLIENT, part);
}

// --- Finding what a child id names

IAccessible* AccessibleWindow::standard()
{
    // Created on first need and kept until disconnect() or the destructor. Callers borrow the
    // pointer and do not release it; null, for a missing window or a failed creation, becomes
    // E_FAIL in ask().
    if (!standard_ && window_ &&
        FAILED(CreateStdAccessibleObject(window_, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard_))))
        standard_ = nullptr;
    return standard_;
}

// Direct children from the top of the stacking order down, hidden ones included. The list is read
// afresh on each call, so a window's id changes when the windows are restacked.
std::vector<HWND> AccessibleWindow::childWindows() const
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

long AccessibleWindow::childCount() const
{
    return long(parts_.size() + childWindows().size());
}

// Resolves a client's child id. With 3 parts and 2 child windows, 0 is the window itself, 1 to 3
// are parts, 4 and 5 are windows (index 0 and 1), and 6 is nothing. A null window_ gives None, so
// code past that check can rely on window_.
AccessibleWindow::Target AccessibleWindow::target(const VARIANT& child)
{
    if (!window_ || child.vt != VT_I4)
        return {Target::None};
    const long id = child.lVal;
    if (id == CHILDID_SELF)
        return {Target::Self};
    if (Part* found = part(id))
        return {Target::OfPart, found};
    const std::vector<HWND> windows = childWindows();
    const long index = id - long(parts_.size()) - 1;
    if (index >= 0 && index < long(windows.size()))
        return {Target::OfWindow, nullptr, windows[index]};
    return {Target::None};
}

RECT AccessibleWindow::screenRect(RECT client) const
{
    MapWindowPoints(window_, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// --- IUnknown and IDispatch

HRESULT AccessibleWindow::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleWindow::AddRef()
{
    return ULONG(InterlockedIncrement(&references_));
}

ULONG AccessibleWindow::Release()
{
    // The count is copied out because the member no longer exists once the object has deleted
    // itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return ULONG(left);
}

// The four IDispatch methods offer no type information and no calls by name, so clients must call
// the IAccessible methods directly.
HRESULT AccessibleWindow::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleWindow::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT AccessibleWindow::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids)
{
    for (UINT i = 0; ids && i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    return E_NOTIMPL;
}

HRESULT AccessibleWindow::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO* exception,
                                 UINT* argumentError)
{
    if (result)
        VariantInit(result);
    if (exception)
        *exception = {};
    if (argumentError)
        *argumentError = 0;
    return E_NOTIMPL;
}

// --- IAccessible

HRESULT AccessibleWindow::textOf(const VARIANT& child, const std::wstring* own, std::wstring Part::*ofPart, BSTR* answer,
                                 TextGetter getter)
{
    if (!answer)
        return E_POINTER;
    *answer = nullptr;
    const Target found = target(child);
    // The common path of the text getters. For the window itself, a null `own` leaves the answer
    // to the standard object, while an empty string answers that there is no text (S_FALSE). For a
    // part, a null `ofPart` likewise means no text. A child window is asked through the same
    // getter on its own object.
    switch (found.kind) {
    case Target::Self:
        if (!own)
            return ask(standard(), [&](IAccessible* object, VARIANT self) { return (object->*getter)(self, answer); });
        return textAnswer(*own, answer);
    case Target::OfPart:
        return textAnswer(ofPart ? found.part->*ofPart : std::wstring(), answer);
    case Target::OfWindow:
        return forward(found.window, [&](IAccessible* object, VARIANT self) { return (object->*getter)(self, answer); });
    case Target::None:
        break;
    }
    return E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    if (!window_)
        return E_FAIL;
    return AccessibleObjectFromWindow(window_, DWORD(OBJID_WINDOW), IID_IDispatch, reinterpret_cast<void**>(parent));
}

HRESULT AccessibleWindow::get_accChildCount(LONG* count)
{
    if (!count)
        return E_POINTER;
    *count = window_ ? childCount() : 0;
    return window_ ? S_OK : E_FAIL;
}

HRESULT AccessibleWindow::get_accChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    const Target found = target(child);
    switch (found.kind) {
    case Target::Self:
        // The caller receives a reference of its own and must release it.
        AddRef();
        *object = this;
        return S_OK;
    case Target::OfPart:
        // A simple element: its parent answers for it.
        return S_FALSE;
    case Target::OfWindow:
        return AccessibleObjectFromWindow(found.window, DWORD(OBJID_WINDOW), IID_IDispatch,
                                          reinterpret_cast<void**>(object));
    case Target::None:
        break;
    }
    return E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accName(VARIANT child, BSTR* name)
{
    return textOf(child, &name_, &Part::name, name, &IAccessible::get_accName);
}

HRESULT AccessibleWindow::get_accValue(VARIANT child, BSTR* value)
{
    // An empty text, not null, so the window itself answers that it has no value and the standard
    // object is not asked.
    static const std::wstring none;
    return textOf(child, &none, &Part::value, value, &IAccessible::get_accValue);
}

HRESULT AccessibleWindow::get_accDescription(VARIANT child, BSTR* description)
{
    return textOf(child, &description_, nullptr, description, &IAccessible::get_accDescription);
}

HRESULT AccessibleWindow::get_accRole(VARIANT child, VARIANT* role)
{
    if (!role)
        return E_POINTER;
    VariantInit(role);
    const Target found = target(child);
    switch (found.kind) {
    case Target::Self:
        *role = childVariant(role_);
        return S_OK;
    case Target::OfPart:
        *role = childVariant(found.part->role);
        return S_OK;
    case Target::OfWindow:
        return forward(found.window, [role](IAccessible* object, VARIANT self) { return object->get_accRole(self, role); });
    case Target::None:
        break;
    }
    return E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accState(VARIANT child, VARIANT* state)
{
    if (!state)
        return E_POINTER;
    VariantInit(state);
    const Target found = target(child);
    if (found.kind == Target::OfWindow)
        return forward(found.window, [state](IAccessible* object, VARIANT self) { return object->get_accState(self, state); });
    // None also covers a null window_, so the calls below have a window to ask about.
    if (found.kind == Target::None)
        return E_INVALIDARG;
    long flags = 0;
    const bool windowShown = IsWindowVisible(window_);
    if (!IsWindowEnabled(window_))
        flags |= STATE_SYSTEM_UNAVAILABLE;
    if (found.kind == Target::Self) {
        if (!windowShown)
            flags |= STATE_SYSTEM_INVISIBLE;
        if (focusable_)
            flags |= STATE_SYSTEM_FOCUSABLE;
        if (GetFocus() == window_)
            flags |= STATE_SYSTEM_FOCUSED;
    } else {
        const Part& part = *found.part;
        // A part is invisible when either its window or the part itself is hidden.
        if (!windowShown || !part.shown)
            flags |= STATE_SYSTEM_INVISIBLE;
        if (part.role == ROLE_SYSTEM_STATICTEXT || part.role == ROLE_SYSTEM_STATUSBAR)
            flags |= STATE_SYSTEM_READONLY;
        if (part.role == ROLE_SYSTEM_LINK)
            flags |= STATE_SYSTEM_LINKED;
    }
    *state = childVariant(flags);
    return S_OK;
}

HRESULT AccessibleWindow::get_accHelp(VARIANT child, BSTR* help)
{
    return textOf(child, nullptr, nullptr, help, &IAccessible::get_accHelp);
}

HRESULT AccessibleWindow::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic)
{
    if (!file || !topic)
        return E_POINTER;
    *file = nullptr;
    *topic = 0;
    const Target found = target(child);
    const auto call = [&](IAccessible* object, VARIANT self) { return object->get_accHelpTopic(file, self, topic); };
    switch (found.kind) {
    case Target::Self:
        return ask(standard(), call);
    case Target::OfPart:
        return S_FALSE;
    case Target::OfWindow:
        return forward(found.window, call);
    case Target::None:
        break;
    }
    return E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return textOf(child, nullptr, nullptr, shortcut, &IAccessible::get_accKeyboardShortcut);
}

HRESULT AccessibleWindow::get_accFocus(VARIANT* child)
{
    if (!child)
        return E_POINTER;
    VariantInit(child);
    if (!window_)
        return E_FAIL;
    // GetFocus sees only windows of the calling thread. Focus deeper than a direct child matches
    // nothing below and gives S_FALSE with an empty VARIANT.
    HWND focus = GetFocus();
    if (focus == window_) {
        *child = childVariant(CHILDID_SELF);
        return S_OK;
    }
    for (HWND window : childWindows())
        if (window == focus)
            return windowAnswer(window, child);
    return S_FALSE;
}

HRESULT AccessibleWindow::get_accSelection(VARIANT* children)
{
    if (!children)
        return E_POINTER;
    VariantInit(children);
    if (!window_)
        return E_FAIL;
    return ask(standard(), [children](IAccessible* object, VARIANT) { return object->get_accSelection(children); });
}

HRESULT AccessibleWindow::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return textOf(child, nullptr, &Part::actionWord, action, &IAccessible::get_accDefaultAction);
}

// For requests a part has no answer to: the window itself passes them to the standard object, a
// child window to its own, and a part refuses with DISP_E_MEMBERNOTFOUND.
template <typename Call> HRESULT AccessibleWindow::askAnyButAPart(const VARIANT& child, Call call)
{
    const Target found = target(child);
    switch (found.kind) {
    case Target::Self:
        return ask(standard(), call);
    case Target::OfPart:
        return DISP_E_MEMBERNOTFOUND;
    case Target::OfWindow:
        return forward(found.window, call);
    case Target::None:
        break;
    }
    return E_INVALIDARG;
}

HRESULT AccessibleWindow::accSelect(LONG flags, VARIANT child)
{
    return askAnyButAPart(child, [flags](IAccessible* object, VARIANT self) { return object->accSelect(flags, self); });
}

HRESULT AccessibleWindow::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    // The pointers given are zeroed before the check that all four are there, so a failing call
    // leaves no stale measures.
    for (LONG* measure : {left, top, width, height})
        if (measure)
            *measure = 0;
    if (!left || !top || !width || !height)
        return E_POINTER;
    const Target found = target(child);
    RECT box{};
    // The client area and a part's place are in client coordinates and need mapping; GetWindowRect
    // already answers in screen coordinates.
    switch (found.kind) {
    case Target::Self:
        GetClientRect(window_, &box);
        box = screenRect(box);
        break;
    case Target::OfPart:
        if (!found.part->place)
            return S_FALSE;
        box = screenRect(found.part->place());
        break;
    case Target::OfWindow:
        GetWindowRect(found.window, &box);
        break;
    case Target::None:
        return E_INVALIDARG;
    }
    *left = box.left;
    *top = box.top;
    *width = box.right - box.left;
    *height = box.bottom - box.top;
    return S_OK;
}

HRESULT AccessibleWindow::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    VariantInit(end);
    const Target from = target(start);
    if (from.kind == Target::None)
        return E_INVALIDARG;
    // From the client area to the frame's other parts (the title bar, the menu bar), as any window.
    if (from.kind == Target::Self && direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD)
        return ask(standard(), [direction, end](IAccessible* object, VARIANT self) { return object->accNavigate(direction, self, end); });
    // With 3 parts and 2 windows, count is 5: next from part 3 gives 4, the first window; next
    // from 5 gives 6 and previous from 1 gives 0, both S_FALSE. With no children, first gives 1
    // and last 0, again out of range. Other directions from a child leave id at 0. Hidden children
    // are not passed over.
    const long count = childCount();
    long id = 0;
    if (from.kind == Target::Self && direction == NAVDIR_FIRSTCHILD)
        id = 1;
    else if (from.kind == Target::Self && direction == NAVDIR_LASTCHILD)
        id = count;
    else if (from.kind != Target::Self && direction == NAVDIR_NEXT)
        id = start.lVal + 1;
    else if (from.kind != Target::Self && direction == NAVDIR_PREVIOUS)
        id = start.lVal - 1;
    if (id < 1 || id > count)
        return S_FALSE;
    if (id > long(parts_.size()))
        return windowAnswer(target(childVariant(id)).window, end);
    *end = childVariant(id);
    return S_OK;
}

HRESULT AccessibleWindow::accHitTest(LONG x, LONG y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    VariantInit(child);
    if (!window_)
        return E_FAIL;
    POINT at{x, y};
    // The point arrives in screen coordinates, while part places are in client coordinates, so
    // both it and the window boxes are brought to the latter.
    ScreenToClient(window_, &at);
    RECT client{};
    GetClientRect(window_, &client);
    if (!contains(client, at))
        return S_FALSE;
    // The windows lie over what the window draws itself, and later parts over earlier ones.
    const std::vector<HWND> windows = childWindows();
    // Topmost window first, so the first visible one under the point is the one seen there.
    for (std::size_t i = 0; i < windows.size(); ++i) {
        RECT box{};
        GetWindowRect(windows[i], &box);
        MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&box), 2);
        if (IsWindowVisible(windows[i]) && contains(box, at))
            return windowAnswer(windows[i], child);
    }
    for (long id = long(parts_.size()); id >= 1; --id) {
        const Part& part = parts_[id - 1];
        if (part.shown && part.place && contains(part.place(), at)) {
            *child = childVariant(id);
            return S_OK;
        }
    }
    *child = childVariant(CHILDID_SELF);
    return S_OK;
}

HRESULT AccessibleWindow::accDoDefaultAction(VARIANT child)
{
    const Target found = target(child);
    switch (found.kind) {
    case Target::Self:
        return ask(standard(), [](IAccessible* object, VARIANT self) { return object->accDoDefaultAction(self); });
    case Target::OfPart: {
        if (!found.part->action)
            return DISP_E_MEMBERNOTFOUND;
        // The conditions that get_accState reports as invisible or unavailable refuse the action
        // here.
        if (!IsWindowVisible(window_) || !IsWindowEnabled(window_) || !found.part->shown)
            return E_FAIL;
        // A copy: the action may change the parts.
        const std::function<void()> action = found.part->action;
        return frontEnd_.guarded(E_FAIL, [&] {
            action();
            return S_OK;
        });
    }
    case Target::OfWindow:
        return forward(found.window, [](IAccessible* object, VARIANT self) { return object->accDoDefaultAction(self); });
    case Target::None:
        break;
    }
    return E_INVALIDARG;
}

// A name or value put by a client goes to the standard object or the child window; name_ and the
// parts' texts stay as the owner set them.
HRESULT AccessibleWindow::putText(const VARIANT& child, BSTR text, TextSetter setter)
{
    return askAnyButAPart(child, [&](IAccessible* object, VARIANT self) { return (object->*setter)(self, text); });
}

HRESULT AccessibleWindow::put_accName(VARIANT child, BSTR name)
{
    return putText(child, name, &IAccessible::put_accName);
}

HRESULT AccessibleWindow::put_accValue(VARIANT child, BSTR value)
{
    return putText(child, value, &IAccessible::put_accValue);
}
