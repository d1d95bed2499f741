/*
 * Opens a target in the desktop's browser by lending Browser a shell for the steps and a box for
 * the warnings, both of which live only for the call.
 */
#include "QtBrowser.h"

#include "Browser.h"
#include "GioShell.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace {

class MessageBoxWarning : public Browser::WarningBox
{
public:
    void warn(const std::string& text, const std::string& caption) override
    {
        // Blocks until the user closes the box.
        QMessageBox::warning(QApplication::activeWindow(), QString::fromStdString(caption),
                             QString::fromStdString(text), QMessageBox::Ok);
    }
};

} // namespace

void openInDesktopBrowser(const std::string& target)
{
    GioShell shell;
    MessageBoxWarning box;
    Browser::OpenInBrowser(target, shell, box);
}
