#include "ModalBoxCatcher.h"
#include "QtBrowser.h"
#include "XdgFixture.h"

#include <gtest/gtest.h>

namespace {

const XdgFixture desktop(XdgFixture::HtmlApplication::unstartable);

} // namespace

// The desktop's browser is there, but GIO cannot start it as its entry says.
TEST(OpenInBrowser, withABrowserThatCannotStartWarnsAndDeletesThePage)
{
    ModalBoxCatcher catcher;
    openInDesktopBrowser("https://gapjack.example.com/");

    ASSERT_EQ(catcher.count(), 1);
    EXPECT_EQ(catcher.last()->title, QStringLiteral("URL Failed"));
    EXPECT_EQ(catcher.last()->text, QStringLiteral("Web Page Not Opened"));
    EXPECT_EQ(catcher.last()->icon, QMessageBox::Warning);
    EXPECT_EQ(catcher.last()->buttons, QMessageBox::Ok);
    EXPECT_TRUE(desktop.pagesLeft().isEmpty());
    EXPECT_FALSE(desktop.anythingRecorded());
}
