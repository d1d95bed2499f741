// The help command, the web-address links and the About box, on the fake front-end.
#include "TableFixture.h"

#include "About.h"
#include "HelpPage.h"
#include "KeyCodes.h"

namespace {

TEST(AboutBoxPosition, centresTheFramesTruncatingHalvesTowardZero)
{
    // Each coordinate is the main frame's corner plus half the difference in size. In the first
    // row 100 + (330 - 307) / 2 = 100 + 11 = 111. In the third the box is wider than the window:
    // 10 + (300 - 305) / 2 = 10 - 2 = 8.
    const struct
    {
        Rect mainFrame;
        Size aboutFrame;
        Point position;
    } cases[] = {
        {{100, 50, 330, 300}, {307, 184}, {111, 108}},
        {{0, 0, 307, 184}, {307, 184}, {0, 0}},
        {{10, 20, 300, 200}, {305, 207}, {8, 17}}, // a floor would give 7, 16
        {{-100, -50, 200, 100}, {400, 301}, {-200, -150}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(aboutBoxPosition(c.mainFrame, c.aboutFrame), c.position);
}

TEST(HelpPagePath, IsTheProgramsFolderAndIndexHtm)
{
    EXPECT_EQ(helpPagePath("/usr/lib/gapjack/gapjack", "/"), "/usr/lib/gapjack/index.htm");
    EXPECT_EQ(helpPagePath("/home/my games/gapjack", "/"), "/home/my games/index.htm");
    // Bytes that are not valid UTF-8 have to come through unchanged, as a folder's name may hold
    // them.
    EXPECT_EQ(helpPagePath("/opt/caf\xe9 \xff/gapjack", "/"), "/opt/caf\xe9 \xff/index.htm");
    EXPECT_EQ(helpPagePath("/gapjack", "/"), "/index.htm");
    // Without a folder the bare file name is left, to be found from the current one.
    EXPECT_EQ(helpPagePath("gapjack", "/"), "index.htm");
    // Where folders end in any of several characters, the last of them counts.
    EXPECT_EQ(helpPagePath("C:\\Games\\Gapjack\\gapjack.exe", "\\/:"), "C:\\Games\\Gapjack\\index.htm");
    // A drive's colon ends the folder part too and stays in the result.
    EXPECT_EQ(helpPagePath("C:gapjack.exe", "\\/:"), "C:index.htm");
}

class HelpAndAbout : public TableFixture
{
protected:
    HelpAndAbout()
    {
        form->setAboutBox(&about);
        form->show();
    }

    // As a member of the derived class it is built after the window it is given, and destroyed
    // before it.
    TfrmAbout about{frontEnd, form.get()};
};

TEST_F(HelpAndAbout, F1OpensTheHelpPageBesideTheProgram)
{
    frontEnd.programFileName = "/opt/gapjack/gapjack";
    window().pressKey(KeyCode::F1);
    EXPECT_EQ(frontEnd.pages, std::vector<std::string>{"/opt/gapjack/index.htm"});
}

TEST_F(HelpAndAbout, F1OpensTheHelpPageOverTheAboutBoxToo)
{
    frontEnd.programFileName = "/opt/gapjack/gapjack";
    TForm::KeyRoute route{};
    // Runs while the box is up. The click on Button1 closes it, which lets the showing return.
    frontEnd.whileModal = [&](TForm& box) {
        route = box.keyPressed(KeyCode::F1, {});
        about.Button1->click();
    };
    form->AboutGapjack1->click();
    EXPECT_EQ(route, TForm::KeyRoute::Hook);
    EXPECT_EQ(frontEnd.pages, std::vector<std::string>{"/opt/gapjack/index.htm"});
}

TEST_F(HelpAndAbout, TheWebAddressLabelsOpenTheMakersAddress)
{
    label("Label2")->click();
    about.Label3->click();
    EXPECT_EQ(frontEnd.addresses, (std::vector<std::string>{"https://gapjack.example.com/", "https://gapjack.example.com"}));
}

TEST_F(HelpAndAbout, HelpDuringADealLeavesTheHandAsItWas)
{
    arrangeHands({{3, 9, 9}});
    // Presses the key inside the ante's handler, at the first wait of the deal.
    clock.onWait = [&](int wait) {
        if (wait == 1)
            window().pressKey(KeyCode::F1);
    };
    form->cmdAnteUp_Click();
    EXPECT_EQ(frontEnd.pages.size(), 1u);
    // The deal went on to its end after the key: 3 and 9 leave a spread of 5, and one ante of 5 is
    // gone.
    EXPECT_EQ(message(), "Spread 5 pays 1:1");
    EXPECT_EQ(account(), 95);
}

TEST_F(HelpAndAbout, AboutShowsTheSameBoxModallyCentredOnTheTableAtEveryShowing)
{
    std::vector<Point> corners;
    // Starts true, so the check below also fails if the box never comes up.
    bool tableTookKeys = true;
    frontEnd.whileModal = [&](TForm& box) {
        EXPECT_EQ(&box, &about);
        corners.push_back(box.frameGeometry().topLeft());
        EXPECT_EQ(box.frameGeometry().topLeft(), aboutBoxPosition(form->frameGeometry(), box.frameGeometry().size()));
        // Enter would place the ante if the table took it, which the unchanged message at the end
        // rules out as well.
        tableTookKeys = window().pressKey(KeyCode::Enter);
        about.Label3->click(); // the box stays open
        EXPECT_TRUE(box.isVisible());
        about.Button1->click();
    };
    form->AboutGapjack1->click();
    form->AboutGapjack1->click();
    // One corner for each showing, both checked above against the table's frame at that moment.
    EXPECT_EQ(corners.size(), 2u);
    EXPECT_FALSE(tableTookKeys) << "the table takes no keys while the box is up";
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(frontEnd.addresses.size(), 2u);
    EXPECT_EQ(message(), "Place ante to deal");
}

TEST_F(HelpAndAbout, BeforeItsFirstShowingTheBoxTakesTheTablesFrameAsItsOwn)
{
    // The fake's frames have no margins until shown: the box's first position is worked out with
    // the table window's.
    const Rect table = form->frameGeometry();
    const Size box = about.windowSize();
    // Adds the table's margins, its frame less its window size, to the box's own size.
    const Size guessed{box.width + table.width - form->windowSize().width,
                       box.height + table.height - form->windowSize().height};
    Point corner;
    // Reads the corner while the box is up, where its position has been applied.
    frontEnd.whileModal = [&](TForm& shown) { corner = shown.frameGeometry().topLeft(); };
    form->cmdHelpAbout_Click();
    EXPECT_EQ(corner, aboutBoxPosition(table, guessed));
}

TEST_F(HelpAndAbout, TheBoxHoldsTheGamesNameItsPictureAndTheAddress)
{
    EXPECT_EQ(about.Label1->caption(), "Gapjack v2.0");
    EXPECT_EQ(about.Label3->caption(), "gapjack.example.com");
    EXPECT_EQ(about.Image1->picture().width(), 72);
    EXPECT_EQ(about.Image1->picture().height(), 97);
    EXPECT_EQ(about.Button1->caption(), "OK");
    EXPECT_EQ(fakeWindow(about).focus, "Button1") << "Enter and Space reach OK from the start";
}

} // namespace
