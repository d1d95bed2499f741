#include "HandButton.h"

#include <QKeyEvent>

// Only the arrows get the button's own handling, which moves the focus; every other key goes on to
// the table as if the button had none.
void HandButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        QPushButton::keyPressEvent(event);
        break;
    default:
        event->ignore();
        break;
    }
}

// The button's own release of a press key would click it while it is held down, by the mouse too.
void HandButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}
