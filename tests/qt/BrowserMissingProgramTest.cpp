#include "ModalBoxCatcher.h"
#include "QtBrowser.h"
#include "XdgFixture.h"

#include <gtest/gtest.h>

namespace {

const XdgFixture desktop(XdgFixture::HtmlApplication::missingProgram);

} // namespace

// The desktop names a program that is not there: it can be neither found nor started.
TEST(OpenInBrowser, withAMissingProgramWarnsAndDeletesThePage)
{
    ModalBoxCatcher catcher;
    openInDesktopBrowser("https://gapjack.example.com/");

    ASSERT_EQ(catcher.count(), 1);
    const QString title = catcher.last()->title;
    EXPECT_TRUE(title == QStringLiteral("Browser not found") || title == QStringLiteral("URL Failed")) << qPrintable(title);
    EXPECT_EQ(catcher.last()->icon, QMessageBox::Warning);
    EXPECT_TRUE(desktop.pagesLeft().isEmpty());
}
