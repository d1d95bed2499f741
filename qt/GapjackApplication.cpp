#include "GapjackApplication.h"

#include <QMessageBox>

#include <exception>

GapjackApplication::GapjackApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name doubles as the display name and the title of message boxes. A display name of its
    // own would also be appended to every other window's title.
    setApplicationName(QStringLiteral("Gapjack"));
    // Lets docks and task bars match the window to the installed menu entry and its icon.
    setDesktopFileName(QStringLiteral("com.example.Gapjack"));
}

bool GapjackApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), QString::fromLocal8Bit(error.what()));
    }
    return false;
}
