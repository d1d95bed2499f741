#pragma once

#include <QPushButton>

// Ante Up, Bet and Stand. Pressed by a click, by assistive technology's press action, or through
// the table's key hook (Enter, Shift); never by a key of its own, such as Select, so that a key the
// hook passes on cannot play a hand. The arrow keys still move the focus, as on any button, and Tab
// moves it before a key reaches the button.
class HandButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
