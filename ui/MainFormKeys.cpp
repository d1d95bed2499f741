// The game's keys, the ante stepper and Quit.
#include "MainForm.h"

#include "KeyCodes.h"

TForm1::KeyAction TForm1::keyAction(int key) const
{
    switch (key) {
    case KeyCode::Enter:
        if (!cmdAnteUp->isHidden())
            return KeyAction::AnteUp;
        if (!cmdDouble->isHidden())
            return KeyAction::Bet;
        return Idle ? KeyAction::NewGame : KeyAction::Nothing;
    case KeyCode::Shift:
        // Shift stands only released alone, so that Shift+Tab, Ctrl+Shift+N and the like never
        // settle a hand. Its press is the hook's all the same: the first half of a Stand, which
        // the focused control has no part in.
        return cmdStand->isHidden() ? KeyAction::PassOn : KeyAction::StandOnRelease;
    case KeyCode::Space:
        return KeyAction::Nothing;
    case KeyCode::Up:
    case KeyCode::PageUp:
        if (UpDown->isHidden())
            return KeyAction::Nothing;
        return UpDown->canStep(+1) ? KeyAction::RaiseAnte : KeyAction::PassOn;
    case KeyCode::Down:
    case KeyCode::PageDown:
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
    case KeyAction::StandOnRelease:
        shiftPressedAtStand_ = true;
        break;
    case KeyAction::RaiseAnte:
        moveAnte(UpDown->Position() + UpDown->Increment);
        keepAwaitingAnte(account(), ante(), stakeLimit());
        break;
    case KeyAction::LowerAnte:
        moveAnte(UpDown->Position() - UpDown->Increment);
        keepAwaitingAnte(account(), ante(), stakeLimit());
        break;
    }
    return true;
}

bool TForm1::standsOnRelease(int key) const
{
    return key == KeyCode::Shift && shiftPressedAtStand_ && !cmdStand->isHidden();
}

bool TForm1::FormKeyUpAlone(int key)
{
    if (!standsOnRelease(key))
        return false;
    cmdStand_Click();
    return true;
}

void TForm1::UpDownClick()
{
    if (UpDown->isHidden())
        return;
    setAnte(UpDown->Position());
    keepAwaitingAnte(account(), ante(), stakeLimit());
}

void TForm1::cmdQuit_Click()
{
    close();
}
