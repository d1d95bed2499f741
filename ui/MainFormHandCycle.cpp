// The table window's hand cycle: antes, bets, settling, new games and the end of a game.
#include "MainForm.h"

#include "CardFaces.h"
#include "Deck.h"
#include "HandAbandoned.h"
#include "KeptGame.h"
#include "Text.h"

#include <utility>

// A press of a hand button. While a hand is on the stack a new game has abandoned it (a running hand
// shows no hand button), and it unwinds at the end of the wait that served this press: the pressed
// hand waits for that and starts right after it. Hands therefore never run inside one another.
void TForm1::pressHand(HandPress press)
{
    shiftPressedAtStand_ = false;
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
        press = isClosed() ? HandPress::None : std::exchange(pendingHand_, HandPress::None);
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
    // However the hand ends, the table has no hand on the stack afterwards.
    struct HandEnded
    {
        TForm1& form;
        ~HandEnded()
        {
            form.handRunning_ = false;
            form.handGame_ = NoHand;
        }
    } handEnded{*this};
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
    return handGame_ != NoHand && (isClosed() || handGame_ != gameNumber_);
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
    keepAwaitingAnte(account, MinimumAnte, stakeLimit());
}

// After a new game, a settled hand or a pair alike.
void TForm1::readyForNextAnte()
{
    showAnteControls(true);
    setMessage("Place ante to deal");
}

void TForm1::StopGame()
{
    Phase = PhaseAllFaces;
    showAnteControls(false);
    showBettingButtons(false);
    setMessage("Choose Game>Start Again");
    keepNothing();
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
    setMessage("");
    ++HandNo;
    if (HandNo == HandsPerDeck)
        HandNo = 0;
    if (HandNo == 0) {
        setMessage("Shuffling deck...");
        ShuffleDeck();
    }
    // The hand is known from here on: a reload resumes it at its start of betting, or finds a pair
    // settled.
    const int left = cards_.GetCardValue(Deck[leftCardPosition(HandNo)]);
    const int middle = cards_.GetCardValue(Deck[middleCardPosition(HandNo)]);
    const int right = cards_.GetCardValue(Deck[rightCardPosition(HandNo)]);
    const int spread = ComputeSpread(left, right);
    const Settlement pair = settlePair(left, middle, Stake);
    if (spread == PairSpread)
        keepAwaitingAnte(account() + pair.credit, ante(), stakeLimit());
    else
        keepGame({KeptGame::Stage::AwaitingDecision, account(), Stake, stakeLimit(), HandNo, Deck});
    ShowSomeCards();

    Spread = spread;
    if (Spread == PairSpread) {
        ShowAllCards();
        setAccount(account() + pair.credit);
        flashOutcome(pair.triple ? "Triple! You won " + decimalText(pair.won) : "Pair - tie hand!");
        readyForNextAnte();
    } else {
        announceOdds();
    }
    Idle = true;
}

void TForm1::announceOdds()
{
    if (Spread == ConsecutiveSpread)
        setMessage("Consecutive pays " + decimalText(PayOdds(PayTable, ConsecutiveSpread)) + ":1");
    else
        setMessage("Spread " + decimalText(Spread) + " pays " + decimalText(PayOdds(PayTable, Spread)) + ":1");
    announceNews();
    showBettingButtons(true);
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
    const int left = cards_.GetCardValue(Deck[leftCardPosition(HandNo)]);
    const int middle = cards_.GetCardValue(Deck[middleCardPosition(HandNo)]);
    const int right = cards_.GetCardValue(Deck[rightCardPosition(HandNo)]);
    const Settlement hand = settleHand(PayTable, left, middle, right, Spread, Stake);
    // Decided: a reload from here on finds the hand settled.
    keepSettledHand(account() + (hand.win ? hand.credit : 0));
    ShowAllCards();
    if (hand.win)
        setAccount(account() + hand.credit);
    flashOutcome(hand.win ? "You won " + decimalText(hand.won) : "You lose");

    if (account() >= MinimumAccount) {
        setStakeLimit(stakeLimitFor(account()));
        if (ante() > stakeLimit())
            moveAnte(stakeLimit());
        readyForNextAnte();
    } else {
        flashOutcome("You're broke!");
        StopGame();
    }
    Idle = true;
}

void TForm1::flashOutcome(const std::string& outcome)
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
    return decimalValue(labAccount->caption());
}

void TForm1::setAccount(int value)
{
    labAccount->setCaption(decimalText(value));
    labAccount->setAccessibleName("Account " + decimalText(value));
}

int TForm1::ante() const
{
    return decimalValue(labAnte->caption());
}

void TForm1::setAnte(int value)
{
    labAnte->setCaption(decimalText(value));
    labAnte->setAccessibleName("Ante " + decimalText(value));
}

// The ante and the stepper's position go together.
void TForm1::moveAnte(int value)
{
    UpDown->setPosition(value);
    setAnte(value);
}

void TForm1::setMessage(const std::string& text)
{
    labMessage->setCaption(text);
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

// A hidden control is disabled as well (see ControlPeer::setShown): it takes no focus, ignores
// keys and offers no action to assistive technology.
void TForm1::showAnteControls(bool shown)
{
    cmdAnteUp->setVisible(shown);
    UpDown->setVisible(shown);
    labAnte->setVisible(shown);
    placeFocus();
}

void TForm1::showBettingButtons(bool shown)
{
    cmdDouble->setVisible(shown);
    cmdStand->setVisible(shown);
    placeFocus();
}
