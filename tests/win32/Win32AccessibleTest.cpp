// The table window's object for assistive technology on Windows: the web address as a link that a
// reader's default action clicks, the action's faults reported as the window procedures report
// them, every out pointer cleared when a call fails, and what the object does not answer itself
// answered by the system's standard object for the client area.
#include "AccessibleWindow.h"
#include "PointerAndFocusCases.h"
#include "WideText.h"
#include "Win32Form.h"
#include "Win32TableFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

VARIANT childId(long id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::string textOf(BSTR text)
{
    const std::string said = text ? utf8FromWide(std::wstring_view(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return said;
}

// The caption of each message box that came, which is dismissed at once.
std::vector<std::string> boxes;
HHOOK boxHook = nullptr;
LRESULT CALLBACK readAndDismiss(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        wchar_t caption[64] = {};
        GetWindowTextW(call->hwnd, caption, 64);
        boxes.push_back(utf8FromWide(caption));
        PostMessageW(call->hwnd, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

class Win32Accessible : public testing::Test, protected Win32TableFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form->created());
        form->show();
        serve();
        // The client object as a reader gets it, through the window's answer to WM_GETOBJECT.
        ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(window(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                                            reinterpret_cast<void**>(&client)));
        link = childNamed("https://gapjack.example.com/");
        ASSERT_GT(link, 0);
    }
    void TearDown() override
    {
        if (client)
            client->Release();
    }

    // The object itself, as the window answers for it.
    AccessibleWindow& object() const { return static_cast<Win32Form&>(form->peer()).accessible(); }

    long childNamed(const std::string& name) const
    {
        LONG count = 0;
        client->get_accChildCount(&count);
        for (long id = 1; id <= count; ++id) {
            BSTR text = nullptr;
            if (client->get_accName(childId(id), &text) == S_OK && textOf(text) == name)
                return id;
        }
        return 0;
    }

    IAccessible* client = nullptr;
    long link = 0;
};

TEST_F(Win32Accessible, TheWebAddressIsALinkThatAReadersDefaultActionClicks)
{
    VARIANT role;
    ASSERT_HRESULT_SUCCEEDED(client->get_accRole(childId(link), &role));
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_LINK);
    BSTR word = nullptr;
    EXPECT_EQ(client->get_accDefaultAction(childId(link), &word), S_OK);
    EXPECT_EQ(textOf(word), "Jump");

    playLinkActionCases(*form, [this] { client->accDoDefaultAction(childId(link)); });
}

// A fault must not unwind into the system's code that called the object, which would end the program.
TEST_F(Win32Accessible, AFaultOfTheActionIsReportedAsTheWindowProceduresReportOne)
{
    boxes.clear();
    boxHook = SetWindowsHookExW(WH_CALLWNDPROCRET, readAndDismiss, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(boxHook);
    form->Label2->onClick = [] { throw std::runtime_error("A fault"); };
    EXPECT_EQ(client->accDoDefaultAction(childId(link)), E_FAIL);
    UnhookWindowsHookEx(boxHook);
    EXPECT_EQ(boxes, std::vector<std::string>{"Gapjack"});
}

// Each call fails, on a child id the object does not have or on a method it lacks, with its out
// parameters holding stale values that a careless client would read.
TEST_F(Win32Accessible, EveryOutPointerIsClearedWhenACallFails)
{
    AccessibleWindow& self = object();
    const VARIANT none = childId(999);
    auto* const stale = reinterpret_cast<void*>(0x5a5a5a5a);
    const struct
    {
        const char* call;
        std::function<bool()> failsAndClears;
    } cases[] = {
        {"GetTypeInfo", [&] {
             auto* info = static_cast<ITypeInfo*>(stale);
             return FAILED(self.GetTypeInfo(0, 0, &info)) && !info;
         }},
        {"GetIDsOfNames", [&] {
             wchar_t name[] = L"accName";
             LPOLESTR names[] = {name};
             DISPID id = 7;
             return FAILED(self.GetIDsOfNames(IID_NULL, names, 1, 0, &id)) && id == DISPID_UNKNOWN;
         }},
        {"Invoke", [&] {
             VARIANT result = childId(7);
             EXCEPINFO exception{};
             exception.wCode = 7;
             UINT argument = 7;
             DISPPARAMS parameters{};
             return FAILED(self.Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, &exception, &argument)) &&
                    result.vt == VT_EMPTY && exception.wCode == 0 && argument == 0;
         }},
        {"get_accName", [&] {
             auto text = static_cast<BSTR>(stale);
             return FAILED(self.get_accName(none, &text)) && !text;
         }},
        {"get_accDefaultAction", [&] {
             auto text = static_cast<BSTR>(stale);
             return FAILED(self.get_accDefaultAction(none, &text)) && !text;
         }},
        {"get_accKeyboardShortcut", [&] {
             auto text = static_cast<BSTR>(stale);
             return FAILED(self.get_accKeyboardShortcut(none, &text)) && !text;
         }},
        {"get_accHelpTopic", [&] {
             auto file = static_cast<BSTR>(stale);
             LONG topic = 7;
             return FAILED(self.get_accHelpTopic(&file, none, &topic)) && !file && topic == 0;
         }},
        {"get_accRole", [&] {
             VARIANT role = childId(7);
             return FAILED(self.get_accRole(none, &role)) && role.vt == VT_EMPTY;
         }},
        {"get_accChild", [&] {
             auto* child = static_cast<IDispatch*>(stale);
             return FAILED(self.get_accChild(none, &child)) && !child;
         }},
        {"accLocation", [&] {
             LONG left = 7, top = 7, width = 7, height = 7;
             return FAILED(self.accLocation(&left, &top, &width, &height, none)) && left == 0 && top == 0 &&
                    width == 0 && height == 0;
         }},
        {"accNavigate", [&] {
             VARIANT end = childId(7);
             return FAILED(self.accNavigate(NAVDIR_NEXT, none, &end)) && end.vt == VT_EMPTY;
         }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.failsAndClears()) << c.call;
}

// Moving from the client area to the frame's other parts, and the window's help, shortcut and
// selection, are the system's to tell: the object answers them as the standard object does,
// and its own parts as before.
TEST_F(Win32Accessible, WhatItDoesNotAnswerItselfTheStandardObjectAnswers)
{
    IAccessible* standard = nullptr;
    ASSERT_HRESULT_SUCCEEDED(CreateStdAccessibleObject(window(), OBJID_CLIENT, __uuidof(IAccessible),
                                                       reinterpret_cast<void**>(&standard)));
    const VARIANT self = childId(CHILDID_SELF);
    struct Answer
    {
        HRESULT result;
        VARTYPE type;
    };
    const struct
    {
        const char* call;
        std::function<Answer(IAccessible*)> ask;
    } cases[] = {
        {"accNavigate next", [&](IAccessible* o) { VARIANT v; HRESULT r = o->accNavigate(NAVDIR_NEXT, self, &v); Answer a{r, v.vt}; VariantClear(&v); return a; }},
        {"accNavigate previous", [&](IAccessible* o) { VARIANT v; HRESULT r = o->accNavigate(NAVDIR_PREVIOUS, self, &v); Answer a{r, v.vt}; VariantClear(&v); return a; }},
        {"accNavigate up", [&](IAccessible* o) { VARIANT v; HRESULT r = o->accNavigate(NAVDIR_UP, self, &v); Answer a{r, v.vt}; VariantClear(&v); return a; }},
        {"get_accHelp", [&](IAccessible* o) { BSTR t = nullptr; HRESULT r = o->get_accHelp(self, &t); SysFreeString(t); return Answer{r, VT_BSTR}; }},
        {"get_accKeyboardShortcut", [&](IAccessible* o) { BSTR t = nullptr; HRESULT r = o->get_accKeyboardShortcut(self, &t); SysFreeString(t); return Answer{r, VT_BSTR}; }},
        {"get_accSelection", [&](IAccessible* o) { VARIANT v; HRESULT r = o->get_accSelection(&v); Answer a{r, v.vt}; VariantClear(&v); return a; }},
        {"accSelect", [&](IAccessible* o) { return Answer{o->accSelect(SELFLAG_TAKEFOCUS, self), VT_EMPTY}; }},
    };
    for (const auto& c : cases) {
        const Answer ours = c.ask(client);
        const Answer system = c.ask(standard);
        EXPECT_EQ(ours.result, system.result) << c.call;
        EXPECT_EQ(ours.type, system.type) << c.call;
    }
    standard->Release();

    VARIANT first;
    ASSERT_EQ(client->accNavigate(NAVDIR_FIRSTCHILD, self, &first), S_OK);
    EXPECT_EQ(first.vt, VT_I4);
    EXPECT_EQ(first.lVal, 1);
    VARIANT next;
    ASSERT_EQ(client->accNavigate(NAVDIR_NEXT, childId(1), &next), S_OK);
    EXPECT_EQ(next.lVal, 2);
}

} // namespace
