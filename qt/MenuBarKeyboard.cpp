#include "MenuBarKeyboard.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <utility>

MenuBarKeyboard::MenuBarKeyboard(QMenuBar* bar) : QObject(bar), bar_(bar) {}

bool MenuBarKeyboard::held() const
{
    // The bar navigated from the keyboard has the focus and a menu title marked; the mouse only
    // marks a title, and leaves the focus where it was.
    return (bar_->hasFocus() && bar_->activeAction()) || qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void MenuBarKeyboard::whenFree(std::function<void()> step)
{
    if (!held()) {
        putOff_ = nullptr;
        step();
        return;
    }
    putOff_ = std::move(step);
    if (!watching_) {
        watching_ = true;
        qApp->installEventFilter(this);
    }
}

void MenuBarKeyboard::setFocusWhenFree(QWidget* widget)
{
    whenFree([widget = QPointer<QWidget>(widget)] {
        if (widget)
            widget->setFocus();
    });
}

// The bar lets go in many ways: Escape, Alt again, a command chosen, a click elsewhere, the window
// deactivated. Each brings events of its own, so the first event seen after it takes the step put
// off; queued, so that the step never moves the focus in the middle of a focus change.
bool MenuBarKeyboard::eventFilter(QObject*, QEvent*)
{
    if (!held()) {
        watching_ = false;
        qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (putOff_)
                    whenFree(std::exchange(putOff_, nullptr));
            },
            Qt::QueuedConnection);
    }
    return false;
}
