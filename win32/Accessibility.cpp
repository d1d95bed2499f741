/*
 * Overrides the name or description that accessibility clients read for a window, then raises the
 * matching change event so that they read it again. The property service is created and released
 * within each call.
 */
#include "Accessibility.h"

#include "WideText.h"

#include <initguid.h>
#include <oleacc.h>

namespace {

void setProperty(HWND window, const MSAAPROPID& property, const std::string& text)
{
    if (!window)
        return;
    IAccPropServices* services = nullptr;
    // Fails where COM is not initialised on the thread; the property then stays as it was.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return;
    const std::wstring wide = wideFromUtf8(text);
    services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), DWORD(CHILDID_SELF), property, wide.c_str());
    services->Release();
}

} // namespace

namespace Accessibility {

void setName(HWND window, const std::string& name)
{
    setProperty(window, PROPID_ACC_NAME, name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void setDescription(HWND window, const std::string& description)
{
    setProperty(window, PROPID_ACC_DESCRIPTION, description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace Accessibility
