// The table window's hand cycle: antes, bets, settling, new games and the end of a game.
#include "MainForm.h"

#include "CardFaces.h"
#include "Deck.h"
#include "HandAbandoned.h"
#include "MenuBarKeyboard.h"
#include "MessageLine.h"
#include "Stepper.h"
#include "TableArea.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

// A press of a hand button. While a hand is on the stack a new game has abandoned it (a running hand
// shows no hand button), and it unwinds at the end of the wait that served this press: the pressed
// hand waits for that and starts right after it. Hands therefore never run inside one another.
void TForm1::pressHand(HandPress press)
{
    if (!handButtonShown(press))
        return;
    if (handRunning_) {
        // Taken now, as the hand's first step would take it: its buttons go, so that the press
        // counts once, and the ante stays what it was when pressed.
        pendingHand_ = press;
        Idle = false;
        showAnteControls(false);
        showBettingButtons(false);
        return;
    }
    while (press != HandPress::None) {
        runHand(press);
        press = closing_ ? HandPress::None : std::exchange(pendingHand_, HandPress::None);
    }
}

// Each hand button acts only while it is shown: a hidden button pressed through assistive
// technology, or called in the middle of a hand, must not take or pay money.
bool TForm1::handButtonShown(HandPress press) const
{
    switch (press) {
    case HandPress::AnteUp:
        return !cmdAnteUp->isHidden();
    case HandPress::Bet:
        return !cmdDouble->isHidden();
    case HandPress::Stand:
        return !cmdStand->isHidden();
    case HandPress::None:
        break;
    }
    return false;
}

void TForm1::runHand(HandPress press)
{
    handGame_ = gameNumber_;
    handRunning_ = true;
    const auto handEnded = qScopeGuard([this] {
        handRunning_ = false;
        handGame_ = NoHand;
    });
    try {
        switch (press) {
        case HandPress::AnteUp:
            anteUp();
            break;
        case HandPress::Bet:
            bet();
            break;
        case HandPress::Stand:
            settle();
            break;
        case HandPress::None:
            break;
        }
    } catch (const HandAbandoned&) {
        // The new game (or the closing window) has already set the table; nothing more to do.
    }
}

bool TForm1::handAbandoned() const
{
    return handGame_ != NoHand && (closing_ || handGame_ != gameNumber_);
}

void TForm1::StartGame(int account)
{
    ++gameNumber_;
    // A press still waiting for abandoned hands to unwind belongs to the game that ends here.
    pendingHand_ = HandPress::None;
    ResetBlinker();
    Phase = PhasePlaceHolders;
    HandNo = -1;
    Idle = true;
    setAccount(account);
    setStakeLimit(stakeLimitFor(account));
    moveAnte(MinimumAnte);
    showBettingButtons(false);
    readyForNextAnte();
}

// After a new game, a settled hand or a pair alike.
void TForm1::readyForNextAnte()
{
    showAnteControls(true);
    setMessage(QStringLiteral("Place ante to deal"));
}

void TForm1::StopGame()
{
    Phase = PhaseAllFaces;
    showAnteControls(false);
    showBettingButtons(false);
    setMessage(QStringLiteral("Choose Game>Start Again"));
    announceNews();
    setMessageTransparent(false);
    Blinker->start();
}

void TForm1::cmdAnteUp_Click()
{
    pressHand(HandPress::AnteUp);
}

void TForm1::cmdDouble_Click()
{
    pressHand(HandPress::Bet);
}

void TForm1::cmdStand_Click()
{
    pressHand(HandPress::Stand);
}

// Takes the ante and deals a hand; a pair is settled at once.
void TForm1::anteUp()
{
    Idle = false;
    Stake = ante();
    setAccount(account() - Stake);
    showAnteControls(false);
    setMessage(QString());
    ++HandNo;
    if (HandNo == HandsPerDeck)
        HandNo = 0;
    if (HandNo == 0) {
        setMessage(QStringLiteral("Shuffling deck..."));
        ShuffleDeck();
    }
    ShowSomeCards();

    const int left = cards_.GetCardValue(Deck[leftCardPosition(HandNo)]);
    const int right = cards_.GetCardValue(Deck[rightCardPosition(HandNo)]);
    Spread = ComputeSpread(left, right);
    if (Spread == PairSpread) {
        ShowAllCards();
        const int middle = cards_.GetCardValue(Deck[middleCardPosition(HandNo)]);
        const Settlement pair = settlePair(left, middle, Stake);
        setAccount(account() + pair.credit);
        flashOutcome(pair.triple ? QStringLiteral("Triple! You won ") + QString::number(pair.won)
                                 : QStringLiteral("Pair - tie hand!"));
        readyForNextAnte();
    } else {
        if (Spread == ConsecutiveSpread)
            setMessage(QStringLiteral("Consecutive pays %1:1").arg(PayOdds(PayTable, ConsecutiveSpread)));
        else
            setMessage(QStringLiteral("Spread %1 pays %2:1").arg(Spread).arg(PayOdds(PayTable, Spread)));
        announceNews();
        showBettingButtons(true);
    }
    Idle = true;
}

// A second ante doubles the stake; then the hand settles as for Stand.
void TForm1::bet()
{
    setAccount(account() - Stake);
    Stake = 2 * Stake;
    settle();
}

// Bet and Stand alike: turn the middle card, pay, and get the table ready for the next ante or end
// the game.
void TForm1::settle()
{
    Idle = false;
    showBettingButtons(false);
    ShowAllCards();
    const int left = cards_.GetCardValue(Deck[leftCardPosition(HandNo)]);
    const int middle = cards_.GetCardValue(Deck[middleCardPosition(HandNo)]);
    const int right = cards_.GetCardValue(Deck[rightCardPosition(HandNo)]);
    const Settlement hand = settleHand(PayTable, left, middle, right, Spread, Stake);
    if (hand.win)
        setAccount(account() + hand.credit);
    flashOutcome(hand.win ? QStringLiteral("You won ") + QString::number(hand.won) : QStringLiteral("You lose"));

    if (account() >= MinimumAccount) {
        setStakeLimit(stakeLimitFor(account()));
        if (ante() > stakeLimit())
            moveAnte(stakeLimit());
        readyForNextAnte();
    } else {
        flashOutcome(QStringLiteral("You're broke!"));
        StopGame();
    }
    Idle = true;
}

void TForm1::flashOutcome(const QString& outcome)
{
    setMessage(outcome);
    announceNews();
    BlinkMessage();
}

void TForm1::cmdNewGame_Click()
{
    StartGame(StartingAccount);
}

void TForm1::ShuffleDeck()
{
    ::ShuffleDeck(Deck, random_);
}

int TForm1::account() const
{
    return labAccount->text().toInt();
}

void TForm1::setAccount(int value)
{
    labAccount->setText(QString::number(value));
    labAccount->setAccessibleName(tr("Account %1").arg(value));
}

int TForm1::ante() const
{
    return labAnte->text().toInt();
}

void TForm1::setAnte(int value)
{
    labAnte->setText(QString::number(value));
    labAnte->setAccessibleName(tr("Ante %1").arg(value));
}

// The ante and the stepper's position go together.
void TForm1::moveAnte(int value)
{
    UpDown->setPosition(value);
    setAnte(value);
}

void TForm1::setMessage(const QString& text)
{
    labMessage->setText(text);
    updateSpokenMessage();
}

int TForm1::stakeLimit() const
{
    return UpDown->Max;
}

void TForm1::setStakeLimit(int value)
{
    UpDown->Max = value;
}

// A hidden control is disabled as well: it then takes no focus, ignores keys and offers no action
// to assistive technology, which still sees hidden widgets.
void TForm1::showAnteControls(bool shown)
{
    for (QWidget* control : {static_cast<QWidget*>(cmdAnteUp), static_cast<QWidget*>(UpDown)}) {
        control->setEnabled(shown);
        control->setVisible(shown);
    }
    labAnte->setVisible(shown);
    placeFocus();
}

void TForm1::showBettingButtons(bool shown)
{
    // Qt would pass the focus from a hiding button to the other one first, and a screen reader
    // would say that one; the table takes it at once instead, unless the menu bar holds the keyboard.
    if (!shown && !menuKeyboard_->held() && (focusWidget() == cmdDouble || focusWidget() == cmdStand))
        table_->setFocus();
    for (QPushButton* button : {cmdDouble, cmdStand}) {
        button->setEnabled(shown);
        button->setVisible(shown);
    }
    placeFocus();
}
