#pragma once

#include <QApplication>

// The application object. An error that escapes an event handler is shown to the player in a
// message box, and the program carries on with the next event.
class GapjackApplication : public QApplication
{
public:
    GapjackApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
