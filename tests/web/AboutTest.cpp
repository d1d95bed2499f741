/*
 * Drives the About box through Qt with real windows, focus, mouse clicks and key presses. Each
 * test gets a fresh main window and a box made with it as owner. Showing the box does not return
 * until it closes, so showAbout queues the test's steps first and they run while the box is up.
 * The link tests then read what the launched recorder script wrote, through the one desktop that
 * all tests in the program share.
 */
#include "About.h"
#include "AboutPicture.h"
#include "ModalBoxCatcher.h"
#include "QtFormPeer.h"
#include "QtFrontEnd.h"
#include "QtGeometry.h"
#include "QtPixels.h"
#include "XdgFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const XdgFixture desktop(XdgFixture::HtmlApplication::recorder);

// The About box as Qt shows it, over a main window of its own.
class AboutBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The box is placed from this window's frame, so the window must be on screen before a
        // test measures it.
        mainWidget().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWidget()));
    }

    QWidget& mainWidget() const { return *widgetOf(mainWindow); }
    QDialog& box() const { return *static_cast<QDialog*>(widgetOf(about)); }
    template <typename Widget> Widget* control(const char* name) const
    {
        // findChild matches both object name and type and gives null otherwise, so callers must
        // name a control exactly as the box does.
        return box().findChild<Widget*>(QString::fromLatin1(name));
    }

    // Shows the box the program's way and runs `whileShown` once it is up; whatever it does must
    // close the box, or the box is closed for it and the test fails.
    void showAbout(const std::function<void()>& whileShown)
    {
        bool ran = false;
        // A zero timer fires only when an event loop runs, here the box's own, so it must be
        // queued before the showing. The captured locals stay valid because showCentredOn returns
        // after the steps.
        QTimer::singleShot(0, &box(), [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&box()));
            whileShown();
            ran = true;
            // Left open, the box would keep showCentredOn from returning and the test would hang
            // instead of failing.
            if (box().isVisible()) {
                ADD_FAILURE() << "the About box did not close";
                box().reject();
            }
        });
        about.showCentredOn(mainWindow);
        EXPECT_TRUE(ran);
        EXPECT_TRUE(box().isHidden());
    }

    static constexpr FormDesign MainDesign{"Main", "Main", FormDesign::Kind::MainWindow, {324, 251}, {140, 90}};
    // Declaration order matters: both forms take the front end and the box takes the main window,
    // so each must exist before its user and outlive it.
    QtFrontEnd frontEnd;
    TForm mainWindow{frontEnd, MainDesign};
    TfrmAbout about{frontEnd, &mainWindow};
};

} // namespace

TEST_F(AboutBox, isCentredOnTheMainWindowAtEveryShowingWithItsPresentSize)
{
    EXPECT_EQ(box().windowTitle(), QStringLiteral("About Gapjack"));
    // The size changes between showings, so a position worked out once and kept would fail the
    // second time.
    for (const QSize size : {QSize(299, 157), QSize(451, 333)}) {
        box().resize(size);
        showAbout([&] {
            EXPECT_EQ(box().size(), size);
            EXPECT_EQ(box().frameGeometry().topLeft(),
                      toQt(aboutBoxPosition(fromQt(mainWidget().frameGeometry()), fromQt(box().frameGeometry().size()))));
            box().accept();
        });
    }
}

TEST_F(AboutBox, closesWithOkEnterSpaceOrTheTitleBar)
{
    auto* ok = control<QPushButton>("Button1");
    const std::function<void()> closers[] = {
        [&] { QTest::mouseClick(ok, Qt::LeftButton); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); },
        [&] { box().close(); },
    };
    for (const auto& close : closers) {
        showAbout([&] {
            // Focus must be back on the button at each showing, since the two key closers send
            // their key to whatever holds it.
            EXPECT_EQ(QApplication::focusWidget(), ok);
            close();
        });
    }
}

TEST_F(AboutBox, showsThePictureAtItsOwnSizeAndTheAddressInBlue)
{
    // QImage equality also compares pixel formats, so the grab is converted before the comparison.
    EXPECT_EQ(control<QLabel>("Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32),
              toQImage(aboutPicture()));

    const QImage address = control<QLabel>("Label3")->grab().toImage();
    // Only pure blue counts. Smoothed letter edges blend with the ground, so the test sets a lower
    // limit and not an exact number.
    int blue = 0;
    for (int y = 0; y < address.height(); ++y)
        for (int x = 0; x < address.width(); ++x)
            blue += address.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 50);
}

TEST_F(AboutBox, theAddressLabelOpensTheMakersAddressAndTheBoxStaysOpen)
{
    EXPECT_EQ(control<QLabel>("Label3")->text(), QStringLiteral("gapjack.example.com"));
    // A record left by an earlier launch would satisfy waitForArguments at once.
    desktop.forgetArguments();
    showAbout([&] {
        QTest::mouseClick(control<QLabel>("Label3"), Qt::LeftButton);
        EXPECT_EQ(desktop.waitForArguments(), QStringList{QStringLiteral("https://gapjack.example.com")});
        EXPECT_TRUE(box().isVisible());
        box().accept();
    });
    EXPECT_TRUE(desktop.pagesLeft().isEmpty());
}

TEST_F(AboutBox, aPageErrorFromTheAddressLabelIsReportedAboveTheBox)
{
    const QByteArray temp = qgetenv("TMPDIR");
    // The launcher makes its page in TMPDIR, so a folder that does not exist makes the first step
    // fail before anything is launched.
    qputenv("TMPDIR", "/no/such/folder");
    showAbout([&] {
        ModalBoxCatcher catcher;
        QTest::mouseClick(control<QLabel>("Label3"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&catcher] { return catcher.count() == 1; }, 5000));
        ASSERT_TRUE(catcher.last().has_value());
        EXPECT_EQ(catcher.last()->text, QStringLiteral("Cannot create the page /no/such/folder/Wendrake.HTM: No such file or directory"));
        EXPECT_TRUE(box().isVisible());
        box().accept();
    });
    // The environment belongs to the whole process, so later tests need the fixture's folder back.
    qputenv("TMPDIR", temp);
}
