#include "WebFrontEnd.h"

#include "Controls.h"
#include "PageCalls.h"
#include "PageFocus.h"
#include "PageKeys.h"
#include "ProgramFolder.h"
#include "PictureFetch.h"
#include "WebForm.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

KeyModifiers modifiersOf(int flags)
{
    return {.ctrl = (flags & PageEvent::Ctrl) != 0, .alt = (flags & PageEvent::Alt) != 0,
            .shift = (flags & PageEvent::Shift) != 0};
}

} // namespace

std::unique_ptr<FormPeer> WebFrontEnd::createForm(TForm& form, const FormDesign& design, TForm*)
{
    auto peer = std::make_unique<WebForm>(*this, form, design);
    forms_.push_back(peer.get());
    return peer;
}

void WebFrontEnd::showMessage(const std::string& caption, const std::string& text)
{
    const int box = pageShowBox(caption.c_str(), text.c_str());
    while (!closedBoxes_.count(box))
        waitForEvents(-1);
    closedBoxes_.erase(box);
}

void WebFrontEnd::openInBrowser(const std::string& address)
{
    pageOpen(address.c_str());
}

void WebFrontEnd::openPageInBrowser(const std::string& file)
{
    // The page's path on its server: the tab opens it from there.
    pageOpen(file.c_str());
}

void WebFrontEnd::keepGame(const std::vector<int>& record)
{
    pageKeepGame(record.data(), int(record.size()));
}

std::vector<int> WebFrontEnd::keptGame()
{
    // Larger than any record the table keeps: one longer is refused as it is, unread.
    constexpr int Capacity = 256;
    std::vector<int> record(Capacity);
    const int count = pageKeptGame(record.data(), Capacity);
    record.resize(count >= 0 && count <= Capacity ? std::size_t(count) : 0);
    return record;
}

std::string WebFrontEnd::programFile()
{
    return ProgramFolder::programFile();
}

void WebFrontEnd::onTick(int timer, TTimer* owner)
{
    if (owner)
        timers_[timer] = owner;
    else
        timers_.erase(timer);
}

int WebFrontEnd::menuEntryId(TMenuItem* entry)
{
    menuEntries_.push_back(entry);
    return int(menuEntries_.size() - 1);
}

WebForm* WebFrontEnd::formById(int id) const
{
    const auto found = std::find_if(forms_.begin(), forms_.end(), [id](const WebForm* f) { return f->id() == id; });
    return found == forms_.end() ? nullptr : *found;
}

WebForm* WebFrontEnd::table() const
{
    const auto found = std::find_if(forms_.begin(), forms_.end(), [](const WebForm* f) { return !f->isDialog(); });
    return found == forms_.end() ? nullptr : *found;
}

bool WebFrontEnd::tableClosed() const
{
    return !table() || table()->form().isClosed();
}

void WebFrontEnd::reportFault(const char* what)
{
    showMessage("Gapjack", what);
}

void WebFrontEnd::dispatch(const PageEvent& event)
{
    try {
        WebForm* form = formById(event.target);
        switch (event.kind) {
        case PageEvent::KeyDown: {
            if (!form)
                break;
            const KeyModifiers held = modifiersOf(event.flags);
            const TForm::KeyRoute route = form->form().keyPressed(event.key, held);
            // The page has no window menu: Alt+Space, and Alt with a letter no menu has, are the browser's.
            if (route == TForm::KeyRoute::WindowMenus && form->form().opensMenuOfBar(event.key, held))
                pageOpenMenuByLetter(form->id(), event.key);
            else if (route == TForm::KeyRoute::System)
                form->systemKey(event.key, held);
            break;
        }
        case PageEvent::KeyUp:
            // The page kept it from the browser by the releases published before; the form may
            // act on it (Shift released alone stands).
            if (form)
                form->form().keyReleased(event.key);
            break;
        case PageEvent::Click:
            if (const auto click = clicks_.find(event.target); click != clicks_.end()) {
                // The handler may run a whole hand: a copy, which outlives any change of the map.
                const std::function<void()> handler = click->second;
                handler();
            }
            break;
        case PageEvent::Step:
            if (const auto stepper = steppers_.find(event.target); stepper != steppers_.end())
                stepper->second->userStep(event.key);
            break;
        case PageEvent::Activate:
            if (const auto link = links_.find(event.target); link != links_.end())
                link->second->activate();
            break;
        case PageEvent::MousePress:
            if (form)
                form->form().mousePressed({event.x, event.y});
            break;
        case PageEvent::MouseRelease:
            if (form)
                form->form().mouseReleased({event.x, event.y});
            break;
        case PageEvent::Menu:
            if (event.target >= 0 && std::size_t(event.target) < menuEntries_.size())
                menuEntries_[std::size_t(event.target)]->click();
            break;
        case PageEvent::Tick:
            if (const auto timer = timers_.find(event.target); timer != timers_.end())
                timer->second->tick();
            break;
        case PageEvent::Close:
            if (form)
                form->closeRequested();
            break;
        case PageEvent::Exposed:
            if (form)
                form->exposed();
            break;
        case PageEvent::RatioChanged:
            ratioChanged(event.value);
            break;
        case PageEvent::BoxClosed:
            closedBoxes_.insert(event.target);
            break;
        case PageEvent::FocusMoved:
            // Nothing to do now: the keys are published afresh before the next wait.
            break;
        case PageEvent::PictureMissing:
            showMessage("Gapjack", "Sorry. Unable to locate or open " + missingPicture(event.target, event.key));
            break;
        default:
            break;
        }
    } catch (const std::exception& fault) {
        reportFault(fault.what());
    }
}

void WebFrontEnd::ratioChanged(double ratio)
{
    // The pictures of the new scale come first: the table is drawn from them at once.
    fetchCardPicturesFor(ratio);
    pageSetRatio(ratio);
    for (WebForm* form : forms_)
        form->exposed();
}

bool WebFrontEnd::servePending()
{
    bool served = false;
    PageEvent event;
    while (PageEvents::next(event)) {
        dispatch(event);
        served = true;
    }
    return served;
}

void WebFrontEnd::present()
{
    for (WebForm* form : forms_)
        form->present();
    // The window that has the keyboard: the innermost shown modally, else the table.
    const WebForm* active = nullptr;
    for (const WebForm* form : forms_)
        if (form->isDialog() && form->isVisible())
            active = form;
    if (!active)
        active = table();
    if (active)
        publishKeys(*active);
}

void WebFrontEnd::publishKeys(const WebForm& form)
{
    static const std::vector<int> keys = reportedKeyCodes();
    const PageFocus::Held focus;
    PublishedKeys told;
    for (const int key : keys) {
        // The browser has every key the form does not act on now, with whatever modifiers.
        for (int flags = 0; flags < 8; ++flags) {
            if (form.form().actsOnKey(key, modifiersOf(flags)))
                told.keptPresses.insert(told.keptPresses.end(), {key, flags});
        }
        // A release goes with its press, so the browser finishes nothing on it (a focused button's
        // Space) that the page kept at the press; and it is kept wherever the form acts on it.
        const bool heard = form.form().releaseRoute(key) == TForm::KeyRoute::Hook;
        if (heard || form.form().actsOnKey(key, {}))
            told.keptReleases.insert(told.keptReleases.end(), {key, 0});
        if (heard)
            told.heardReleases.insert(told.heardReleases.end(), {key, 0});
    }
    PublishedKeys& published = publishedKeys_[form.id()];
    if (published == told)
        return;
    published = std::move(told);
    pagePublishKeys(form.id(), published.keptPresses.data(), int(published.keptPresses.size() / 2),
                    published.keptReleases.data(), int(published.keptReleases.size() / 2),
                    published.heardReleases.data(), int(published.heardReleases.size() / 2));
}

void WebFrontEnd::waitForEvents(int maxMs)
{
    present();
    if (servePending())
        return;
    PageEvents::wait(maxMs);
    servePending();
}

void WebFrontEnd::runModalLoop(const bool& done)
{
    while (!done && !tableClosed())
        waitForEvents(-1);
}

void WebFrontEnd::run()
{
    while (!tableClosed())
        waitForEvents(-1);
    pageEnd();
}
