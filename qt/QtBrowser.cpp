// OpenInBrowser for the Qt front-end: the launcher's steps on the desktop's shell, its warnings
// in Qt's message boxes.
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
        QMessageBox::warning(QApplication::activeWindow(), QString::fromStdString(caption),
                             QString::fromStdString(text), QMessageBox::Ok);
    }
};

} // namespace

void OpenInBrowser(const QString& target)
{
    GioShell shell;
    MessageBoxWarning box;
    // Qt names files in UTF-8 here, so one encoding carries an address and a page's path alike.
    Browser::OpenInBrowser(target.toStdString(), shell, box);
}
