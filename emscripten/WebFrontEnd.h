#pragma once

#include "FrontEnd.h"
#include "PageEvents.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class TLabel;
class TMenuItem;
class TTimer;
class TUpDown;
class WebForm;

// The browser's front-end: the page's elements for the forms, a dialog element for message boxes,
// new tabs for the browser, and the one dispatch that every loop of the program uses (the main
// loop, the clock's waits, the About box's modal loop): each event the page queued goes to the
// form or control it is for, and a key to its window's form first, which says where it goes.
class WebFrontEnd : public FrontEnd
{
public:
    std::unique_ptr<FormPeer> createForm(TForm& form, const FormDesign& design, TForm* owner) override;
    void showMessage(const std::string& caption, const std::string& text) override;
    // In a new tab, which gets no hold on this page.
    void openInBrowser(const std::string& address) override;
    void openPageInBrowser(const std::string& file) override;
    std::string programFile() override;
    std::string folderSeparators() const override { return "/"; }
    // In the tab's own storage.
    void keepGame(const std::vector<int>& record) override;
    std::vector<int> keptGame() override;

    void dispatch(const PageEvent& event);
    // Puts on the screen what changed, tells the page where the keys go now, then serves what
    // is queued; with nothing queued it waits up to maxMs (for ever, if negative) for an event,
    // and serves that.
    void waitForEvents(int maxMs);
    // Serves events until `done` is true, or the table window has closed.
    void runModalLoop(const bool& done);
    // The main loop: until the table window closes (Quit); the page then says the game has ended.
    void run();

    // What the peers register, by the page's numbers.
    void onClick(int element, std::function<void()> click) { clicks_[element] = std::move(click); }
    void onStep(int element, TUpDown* upDown) { steppers_[element] = upDown; }
    void onActivate(int element, TLabel* link) { links_[element] = link; }
    void onTick(int timer, TTimer* owner);
    int menuEntryId(TMenuItem* entry);

private:
    bool servePending();
    void present();
    void publishKeys(const WebForm& form);
    WebForm* formById(int id) const;
    WebForm* table() const;
    bool tableClosed() const;
    void ratioChanged(double ratio);
    void reportFault(const char* what);

    std::vector<WebForm*> forms_;
    std::vector<WebForm*> modal_;
    std::map<int, std::function<void()>> clicks_;
    std::map<int, TUpDown*> steppers_;
    std::map<int, TLabel*> links_;
    std::map<int, TTimer*> timers_;
    std::vector<TMenuItem*> menuEntries_;
    std::set<int> closedBoxes_;
    // What each form's page was told last of its keys, told again only when it changes: keys and
    // their modifier bits in pairs.
    struct PublishedKeys
    {
        std::vector<int> keptPresses;
        std::vector<int> keptReleases;
        std::vector<int> heardReleases;
        bool operator==(const PublishedKeys&) const = default;
    };
    std::map<int, PublishedKeys> publishedKeys_;
};
