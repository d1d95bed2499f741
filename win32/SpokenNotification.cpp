#include "SpokenNotification.h"

#include "WideText.h"

#include <oleauto.h>
#include <uiautomationcore.h>

namespace {

// UIAutomationCore's values, which older headers lack.
constexpr int NotificationKindActionCompleted = 2;
// Every one is spoken, none cut short by the next: the news of a settled hand and the game over
// that follows it come within two seconds.
constexpr int NotificationProcessingImportantAll = 0;

using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);

struct Functions
{
    RaiseNotification raise = nullptr;
    HostProvider hostProvider = nullptr;
};

template <typename Function> Function exported(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const Functions& functions()
{
    static const Functions found = [] {
        Functions functions;
        if (HMODULE library = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            functions.raise = exported<RaiseNotification>(library, "UiaRaiseNotificationEvent");
            functions.hostProvider = exported<HostProvider>(library, "UiaHostProviderFromHwnd");
        }
        return functions;
    }();
    return found;
}

} // namespace

namespace SpokenNotification {

void raise(HWND window, const std::string& words)
{
    const Functions& uia = functions();
    if (!window || !uia.raise || !uia.hostProvider)
        return;
    // The window's own element, as the system knows it, raises the notification.
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(uia.hostProvider(window, &provider)) || !provider)
        return;
    BSTR text = SysAllocString(wideFromUtf8(words).c_str());
    BSTR activity = SysAllocString(L"Gapjack.News");
    uia.raise(provider, NotificationKindActionCompleted, NotificationProcessingImportantAll, text, activity);
    SysFreeString(activity);
    SysFreeString(text);
    provider->Release();
}

} // namespace SpokenNotification
