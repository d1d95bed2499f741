/*
 * Polls every 5 ms, so the event loop that a modal message box runs while its caller is blocked
 * also gets the box answered.
 */
#include "ModalBoxCatcher.h"

#include <QApplication>
#include <QPushButton>

ModalBoxCatcher::ModalBoxCatcher(std::function<void()> whileShown) : whileShown_(std::move(whileShown))
{
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        last_ = Box{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        ++count_;
        // last() and count() already include this box when the callback runs.
        if (whileShown_)
            whileShown_();
        box->button(QMessageBox::Ok)->click();
    });
    poll_.start();
}
