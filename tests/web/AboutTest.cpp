#include "About.h"
#include "AboutPicture.h"
#include "ModalBoxCatcher.h"
#include "XdgFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const XdgFixture desktop(XdgFixture::HtmlApplication::recorder);

// Shows the box the program's way and runs `whileShown` once it is up; whatever it does must close
// the box, or the box is closed for it and the test fails.
void showAbout(TfrmAbout& about, QWidget& mainWindow, const std::function<void()>& whileShown)
{
    bool ran = false;
    QTimer::singleShot(0, &about, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        whileShown();
        ran = true;
        if (about.isVisible()) {
            ADD_FAILURE() << "the About box did not close";
            about.reject();
        }
    });
    about.showCentredOn(&mainWindow);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(about.isHidden());
}

class AboutBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mainWindow.setGeometry(140, 90, 324, 271);
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    }

    QWidget mainWindow;
    TfrmAbout about;
};

} // namespace

TEST(AboutBoxPosition, centresTheFramesTruncatingHalvesTowardZero)
{
    const struct
    {
        QRect mainFrame;
        QSize aboutFrame;
        QPoint position;
    } cases[] = {
        {{100, 50, 330, 300}, {307, 184}, {111, 108}},
        {{0, 0, 307, 184}, {307, 184}, {0, 0}},
        {{10, 20, 300, 200}, {305, 207}, {8, 17}}, // a floor would give 7, 16
        {{-100, -50, 200, 100}, {400, 301}, {-200, -150}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(aboutBoxPosition(c.mainFrame, c.aboutFrame), c.position);
}

TEST_F(AboutBox, isCentredOnTheMainWindowAtEveryShowingWithItsPresentSize)
{
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Gapjack"));
    for (const QSize size : {QSize(299, 157), QSize(451, 333)}) {
        about.resize(size);
        showAbout(about, mainWindow, [&] {
            EXPECT_EQ(about.size(), size);
            EXPECT_EQ(about.frameGeometry().topLeft(),
                      aboutBoxPosition(mainWindow.frameGeometry(), about.frameGeometry().size()));
            about.accept();
        });
    }
}

TEST_F(AboutBox, closesWithOkEnterSpaceOrTheTitleBar)
{
    const std::function<void()> closers[] = {
        [&] { QTest::mouseClick(about.Button1, Qt::LeftButton); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); },
        [&] { about.close(); },
    };
    for (const auto& close : closers) {
        showAbout(about, mainWindow, [&] {
            EXPECT_EQ(QApplication::focusWidget(), about.Button1);
            close();
        });
    }
}

TEST_F(AboutBox, showsThePictureAtItsOwnSizeAndTheAddressInBlue)
{
    EXPECT_EQ(about.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), aboutPicture());

    const QImage address = about.Label3->grab().toImage();
    int blue = 0;
    for (int y = 0; y < address.height(); ++y)
        for (int x = 0; x < address.width(); ++x)
            blue += address.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 50);
}

TEST_F(AboutBox, theAddressLabelOpensTheMakersAddressAndTheBoxStaysOpen)
{
    EXPECT_EQ(about.Label3->text(), QStringLiteral("gapjack.example.com"));
    desktop.forgetArguments();
    showAbout(about, mainWindow, [&] {
        QTest::mouseClick(about.Label3, Qt::LeftButton);
        EXPECT_EQ(desktop.waitForArguments(), QStringList{QStringLiteral("https://gapjack.example.com")});
        EXPECT_TRUE(about.isVisible());
        about.accept();
    });
    EXPECT_TRUE(desktop.pagesLeft().isEmpty());
}

TEST_F(AboutBox, aPageErrorFromTheAddressLabelIsReportedAboveTheBox)
{
    const QByteArray temp = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/no/such/folder");
    showAbout(about, mainWindow, [&] {
        ModalBoxCatcher catcher;
        QTest::mouseClick(about.Label3, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&catcher] { return catcher.count() == 1; }, 5000));
        ASSERT_TRUE(catcher.last().has_value());
        EXPECT_EQ(catcher.last()->text, QStringLiteral("Cannot create the page /no/such/folder/Wendrake.HTM: No such file or directory"));
        EXPECT_TRUE(about.isVisible());
        about.accept();
    });
    qputenv("TMPDIR", temp);
}
