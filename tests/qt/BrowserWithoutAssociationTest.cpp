/*
 * Checks, on a desktop with no application for HTML, that opening an address brings up one warning
 * and that the temporary page is deleted afterwards.
 */
#include "ModalBoxCatcher.h"
#include "QtBrowser.h"
#include "XdgFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const XdgFixture desktop(XdgFixture::HtmlApplication::none);

} // namespace

TEST(OpenInBrowser, withNoHtmlApplicationSaysSoAndDeletesThePage)
{
    QByteArray pageWhileShown;
    // Reads the page while the box is up, because it is gone once openInDesktopBrowser() returns.
    // pageWhileShown stays empty if the page could not be opened.
    ModalBoxCatcher catcher([&pageWhileShown] {
        QFile page(QDir(desktop.tempFolder()).filePath(QStringLiteral("Wendrake.HTM")));
        if (page.open(QIODevice::ReadOnly))
            pageWhileShown = page.readAll();
    });
    openInDesktopBrowser("https://gapjack.example.com/");

    ASSERT_EQ(catcher.count(), 1);
    EXPECT_EQ(catcher.last()->title, QStringLiteral("Browser not found"));
    EXPECT_EQ(catcher.last()->text, QStringLiteral("Could not locate your browser"));
    EXPECT_EQ(catcher.last()->icon, QMessageBox::Warning);
    EXPECT_EQ(catcher.last()->buttons, QMessageBox::Ok);
    // The page is still there while the message is up, deleted when it is gone.
    EXPECT_EQ(pageWhileShown, QByteArray("<HTML> <\\HTML>\r\n"));
    EXPECT_TRUE(desktop.pagesLeft().isEmpty());
}
