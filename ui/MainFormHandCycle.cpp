// The table window's hand cycle: antes, bets, settling, new games and the end of a game.
#include "MainForm.h"

#include "CardFaces.h"
#include "Deck.h"
#include "HandAbandoned.h"
#include "Text.h"

template <typename Steps> void TForm1::runHand(Steps steps)
{
    // Each new game started inside a hand's wait, followed by a new hand, nests that hand inside the
    // abandoned one's wait. Beyond a few levels the new hand is refused, so the stack stays bounded.
    if (handDepth_ >= MaxNestedHands)
        return;
    const int outerHandGame = handGame_;
    handGame_ = gameNumber_;
    ++handDepth_;
    try {
        steps();
    } catch (const HandAbandoned&) {
        // The new game (or the closing window) has already set the table; nothing more to do.
    }
    --handDepth_;
    handGame_ = outerHandGame;
}

bool TForm1::handAbandoned() const
{
    return handGame_ != NoHand && (isClosed() || handGame_ != gameNumber_);
}

void TForm1::StartGame(int account)
{
    ++gameNumber_;
    ResetBlinker();
    Phase = PhasePlaceHolders;
    HandNo = -1;
    Idle = true;
    handOutcome_.clear();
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
    setMessage("Place ante to deal");
}

void TForm1::StopGame()
{
    Phase = PhaseAllFaces;
    showAnteControls(false);
    showBettingButtons(false);
    setMessage("Choose Game>Start Again");
    setMessageTransparent(false);
    Blinker->start();
}

// Each hand handler acts only while its button is shown: a hidden button pressed through assistive
// technology, or called in the middle of a hand, must not take or pay money.
void TForm1::cmdAnteUp_Click()
{
    if (cmdAnteUp->isHidden())
        return;
    runHand([this] {
        Idle = false;
        Stake = ante();
        setAccount(account() - Stake);
        showAnteControls(false);
        handOutcome_.clear();
        setMessage("");
        ++HandNo;
        if (HandNo == HandsPerDeck)
            HandNo = 0;
        if (HandNo == 0) {
            setMessage("Shuffling deck...");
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
            flashOutcome(pair.triple ? "Triple! You won " + decimalText(pair.won) : "Pair - tie hand!");
            readyForNextAnte();
        } else {
            if (Spread == ConsecutiveSpread)
                setMessage("Consecutive pays " + decimalText(PayOdds(PayTable, ConsecutiveSpread)) + ":1");
            else
                setMessage("Spread " + decimalText(Spread) + " pays " + decimalText(PayOdds(PayTable, Spread)) + ":1");
            showBettingButtons(true);
        }
        Idle = true;
    });
}

void TForm1::cmdDouble_Click()
{
    if (cmdDouble->isHidden())
        return;
    runHand([this] {
        setAccount(account() - Stake);
        Stake = 2 * Stake;
        settle();
    });
}

void TForm1::cmdStand_Click()
{
    if (cmdStand->isHidden())
        return;
    runHand([this] { settle(); });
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
    handOutcome_.push_back(outcome);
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
    updateSpokenTable();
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
    updateSpokenTable();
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
