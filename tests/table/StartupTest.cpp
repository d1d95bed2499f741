/*
 * Checks the table window as it stands before the first deal: its controls and colours, its menu
 * and its tab order, read from the form and from the window that the fixture supplies. The last
 * test stands apart from the fixture and builds its own form over a card library that cannot be
 * opened, to see that the form reports this once and closes itself.
 */
#include "TableFixture.h"

#include "KeyCodes.h"

namespace {
using Startup = TableFixture;

#ifdef _WIN32
// The failure message has to end with this name, so it follows the platform's way of naming a
// shared library.
constexpr const char* LibraryFile = "CardFaces.dll";
#elif defined(__EMSCRIPTEN__)
constexpr const char* LibraryFile = "CardFaces";
#else
constexpr const char* LibraryFile = "libCardFaces.so";
#endif

TEST_F(Startup, TheTableWindowOpensWaitingForTheAnte)
{
    EXPECT_EQ(form->clientSize(), (Size{324, 251}));
    EXPECT_EQ(window().corner, (Point{197, 165}));

    EXPECT_EQ(message(), "Place ante to deal");
    EXPECT_EQ(label("labAnte")->caption(), "5");
    EXPECT_EQ(label("labAnte")->color(), (Rgb{255, 255, 0}));
    EXPECT_EQ(label("labAccount")->caption(), "100");
    EXPECT_EQ(label("labAccount")->color(), (Rgb{255, 0, 0}));
    EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
    EXPECT_EQ(label("Label1")->caption(), "Brought to you by");
    EXPECT_EQ(label("Label2")->caption(), "https://gapjack.example.com/");
    EXPECT_LT(label("Label1")->bounds().top, label("Label2")->bounds().top);
    EXPECT_EQ(button("cmdAnteUp")->caption(), "Ante Up");
    EXPECT_EQ(button("cmdDouble")->caption(), "Bet");
    EXPECT_EQ(button("cmdStand")->caption(), "Stand");
    // The two buttons share one rectangle, so showing both together would lay one over the other;
    // at startup only cmdAnteUp is among the shown controls.
    EXPECT_EQ(button("cmdDouble")->bounds(), button("cmdAnteUp")->bounds());
    EXPECT_EQ(button("cmdStand")->bounds(), (Rect{115, 178, 91, 26}));
    EXPECT_FALSE(form->imgBackGround->isOnWindow()) << "the background's image control is never shown";
}

TEST_F(Startup, TheMenuHoldsGameAndHelpWithTheirShortcuts)
{
    // Key 0 means no shortcut and F1 is spelled out; for the rest the key code is taken as the
    // letter itself, so Ctrl with the code of N reads "Ctrl+N".
    const auto shortCutText = [](ShortCut shortCut) -> std::string {
        if (shortCut.key == 0)
            return "";
        if (shortCut.key == KeyCode::F1)
            return "F1";
        return (shortCut.ctrl ? "Ctrl+" : "") + std::string(1, char(shortCut.key));
    };
    std::vector<std::string> entries;
    for (const TMenuItem* top : form->MainMenu1->items()) {
        entries.push_back(top->caption());
        for (const TMenuItem* entry : top->items())
            entries.push_back("  " + (entry->isSeparator() ? "-" : entry->caption() + " " + shortCutText(entry->shortCut())));
    }
    // "&About... " ends in a space because caption and shortcut are joined by one even when the
    // shortcut text is empty.
    EXPECT_EQ(entries, (std::vector<std::string>{"&Game", "  Start &Again Ctrl+N", "  -", "  &Quit Ctrl+Q", "&Help",
                                                 "  &Contents F1", "  &About... "}));
    EXPECT_EQ(window().menu, form->MainMenu1) << "the window shows the menu";
}

TEST_F(Startup, TabMovesAmongTheButtonsInTheirOrder)
{
    // The hidden cmdDouble and cmdStand keep their places in the order.
    EXPECT_EQ(window().tabOrder, (std::vector<std::string>{"cmdAnteUp", "cmdDouble", "cmdStand"}));
}

TEST(StartupFailure, AMissingCardLibraryIsReportedAndNoWindowShows)
{
    // No library where the program looks, and a program whose folder has no absolute name.
    for (const std::vector<std::string>& folders :
         {std::vector<std::string>{"/nonexistent"}, CardFaces::foldersBeside("gapjack")}) {
        FakeClock clock;
        ArrangedDeck random;
        CardFaces noCards(folders);
        FakeFrontEnd frontEnd;
        TForm1 form(frontEnd, clock, random, noCards);
        EXPECT_FALSE(form.created());
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(form.isClosed()) << "closed as Quit closes it";
        // Comparing the whole list also fails if a second message is shown.
        EXPECT_EQ(frontEnd.messages,
                  (std::vector<FakeFrontEnd::Message>{{"Gapjack", std::string("Sorry. Unable to locate or open ") + LibraryFile}}));
    }
}
} // namespace
