#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// Answers the message boxes shown while it lives: notes what each said, runs an optional look
// around while it is up, and presses its OK.
class ModalBoxCatcher
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    explicit ModalBoxCatcher(std::function<void()> whileShown = {});

    const std::optional<Box>& last() const { return last_; }
    int count() const { return count_; }

private:
    QTimer poll_;
    std::function<void()> whileShown_;
    std::optional<Box> last_;
    int count_ = 0;
};
