// The game's keys, the ante stepper and Quit.
#include "MainForm.h"

#include "MenuBarKeyboard.h"
#include "Stepper.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TForm1::KeyAction TForm1::keyAction(int key) const
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!cmdAnteUp->isHidden())
            return KeyAction::AnteUp;
        if (!cmdDouble->isHidden())
            return KeyAction::Bet;
        return Idle ? KeyAction::NewGame : KeyAction::Nothing;
    case Qt::Key_Shift:
        return cmdStand->isHidden() ? KeyAction::PassOn : KeyAction::Stand;
    case Qt::Key_Space:
        return KeyAction::Nothing;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        if (UpDown->isHidden())
            return KeyAction::Nothing;
        return UpDown->canStep(+1) ? KeyAction::RaiseAnte : KeyAction::PassOn;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (UpDown->isHidden())
            return KeyAction::Nothing;
        return UpDown->canStep(-1) ? KeyAction::LowerAnte : KeyAction::PassOn;
    default:
        return KeyAction::PassOn;
    }
}

bool TForm1::FormShortCut(int key)
{
    switch (keyAction(key)) {
    case KeyAction::PassOn:
        return false;
    case KeyAction::Nothing:
        break;
    case KeyAction::AnteUp:
        cmdAnteUp_Click();
        break;
    case KeyAction::Bet:
        cmdDouble_Click();
        break;
    case KeyAction::NewGame:
        cmdNewGame_Click();
        break;
    case KeyAction::Stand:
        cmdStand_Click();
        break;
    case KeyAction::RaiseAnte:
        moveAnte(UpDown->Position() + UpDown->Increment);
        break;
    case KeyAction::LowerAnte:
        moveAnte(UpDown->Position() - UpDown->Increment);
        break;
    }
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !isActiveWindow() || !isEnabled())
        return false;
    // After Alt the arrows, Enter and the letters move in the menu bar and its menus, not the game.
    if (menuKeyboard_->held())
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (type == QEvent::ShortcutOverride) {
        // Keep the game's keys from the menu's shortcuts; the key press itself comes next.
        if (keyAction(key) != KeyAction::PassOn)
            event->accept();
        return false;
    }
    return FormShortCut(key);
}

void TForm1::UpDownClick()
{
    if (UpDown->isHidden())
        return;
    setAnte(UpDown->Position());
}

void TForm1::cmdQuit_Click()
{
    close();
}
