#include "About.h"
#include "FileNameText.h"
#include "HelpPage.h"
#include "QtFormPeer.h"
#include "QtGeometry.h"
#include "QtTableFixture.h"
#include "XdgFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace {

// The default browser a Flatpak: its entry's command starts `flatpak`, which must get the page in
// place of the field code and the entry's own arguments around it.
const XdgFixture desktop(XdgFixture::HtmlApplication::flatpak);

class MainWindowLinks : public QtTableFixture
{
protected:
    MainWindowLinks()
    {
        form->setAboutBox(&about);
        form->show();
        QApplication::setActiveWindow(window());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
        desktop.forgetArguments();
    }

    QDialog& box() { return *static_cast<QDialog*>(widgetOf(about)); }

    TfrmAbout about{frontEnd, form.get()};
};

// The help page as the launcher gets it, for a program file of that name.
QString helpPagePath(const char* programFile)
{
    return pageTarget(::helpPagePath(programFile, "/"));
}

TEST(HelpPagePath, IsTheProgramsFolderAndIndexHtm)
{
    EXPECT_EQ(helpPagePath("/usr/lib/gapjack/gapjack"), "/usr/lib/gapjack/index.htm");
    EXPECT_EQ(helpPagePath("/home/my games/gapjack"), "/home/my games/index.htm");
    EXPECT_EQ(helpPagePath("/home/caf\xc3\xa9/gapjack"), "/home/caf\u00e9/index.htm");
    EXPECT_EQ(helpPagePath("/gapjack"), "/index.htm");
    EXPECT_EQ(helpPagePath("gapjack"), "index.htm");
    // A folder name that is not text: the page's file URI, which names it byte for byte.
    EXPECT_EQ(helpPagePath("/opt/caf\xe9 \xff/gapjack"), "file:///opt/caf%E9%20%FF/index.htm");
}

TEST_F(MainWindowLinks, F1OpensTheHelpPageBesideTheProgram)
{
    QTest::keyClick(window(), Qt::Key_F1);
    EXPECT_EQ(desktop.waitForArguments(), desktop.flatpakArguments(QCoreApplication::applicationDirPath() + "/index.htm"));
    EXPECT_TRUE(QFile::exists(QCoreApplication::applicationDirPath() + "/index.htm"));
}

TEST_F(MainWindowLinks, TheWebAddressLabelOpensTheMakersAddress)
{
    QTest::mouseClick(label("Label2"), Qt::LeftButton);
    EXPECT_EQ(desktop.waitForArguments(), desktop.flatpakArguments("https://gapjack.example.com/"));
}

TEST_F(MainWindowLinks, AboutShowsTheSameBoxCentredAndItsLinkOpensTheAddress)
{
    for (int showing = 0; showing < 2; ++showing) {
        bool shown = false;
        QTimer::singleShot(0, &box(), [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&box()));
            shown = QApplication::activeModalWidget() == &box();
            EXPECT_EQ(box().frameGeometry().topLeft(),
                      toQt(aboutBoxPosition(fromQt(window()->frameGeometry()), fromQt(box().frameGeometry().size()))));
            // While the box is up the table takes no input: Enter from the window system changes nothing.
            QTest::keyClick(window()->windowHandle(), Qt::Key_Return);
            EXPECT_EQ(message(), "Place ante to deal");
            if (showing == 0) {
                QTest::mouseClick(box().findChild<QLabel*>("Label3"), Qt::LeftButton);
                EXPECT_EQ(desktop.waitForArguments(), desktop.flatpakArguments("https://gapjack.example.com"));
            }
            box().accept();
        });
        window()->findChild<QAction*>("AboutGapjack1")->trigger();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(box().isHidden());
    }
}

TEST_F(MainWindowLinks, HelpDuringADealLeavesTheHandAsItWas)
{
    arrangeHands({{3, 9, 9}});
    bool opened = false;
    clock.onWait = [&](int wait) {
        if (wait == 1) {
            QTest::keyClick(window(), Qt::Key_F1);
            opened = true;
        }
    };
    form->cmdAnteUp_Click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(message(), "Spread 5 pays 1:1");
    EXPECT_EQ(account(), 95);
    EXPECT_EQ(desktop.waitForArguments(), desktop.flatpakArguments(QCoreApplication::applicationDirPath() + "/index.htm"));
}
} // namespace
