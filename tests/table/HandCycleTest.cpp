/*
 * Plays whole hands by calling the table window's handlers and checks the messages, money,
 * controls and phase they leave. A hand is arranged as left, middle and right rank, and has to be
 * arranged before the ante that shuffles. The ante's handler returns when Bet and Stand are
 * offered or when a pair has settled; the decision's handler then runs to the end of the
 * settlement. The clock's wait callback runs inside these handlers, which lets a test look at a
 * hand, or interrupt it, halfway.
 */
#include "TableFixture.h"

#include "Deck.h"

namespace {
constexpr int J = 11, Q = 12, K = 13, A = 1;

enum class Decision { None, Stand, Bet };

// An empty list gives an empty text, so a hand without waits fails a comparison instead of reading
// a missing element.
std::string firstOf(const std::vector<std::string>& texts)
{
    return texts.empty() ? std::string() : texts.front();
}

struct HandCase
{
    const char* name;
    std::array<int, 3> hand;
    int ante;
    Decision decision;
    std::vector<std::string> messages; // as the waits see them, the ante's deal first
    int accountAfter;
};

class HandCycle : public TableFixture
{
protected:
    // Moves the stepper and then runs its handler, as a step by the player would. Call it between
    // hands: while the stepper is hidden its handler changes nothing.
    void setAnteTo(int value)
    {
        stepper()->setPosition(value);
        form->UpDownClick();
    }
    void play(Decision decision)
    {
        if (decision == Decision::Stand)
            form->cmdStand_Click();
        else if (decision == Decision::Bet)
            form->cmdDouble_Click();
    }
};

TEST_F(HandCycle, ANewGameWaitsForTheAnte)
{
    EXPECT_EQ(message(), "Place ante to deal");
    EXPECT_EQ(account(), 100);
    EXPECT_EQ(ante(), 5);
    EXPECT_EQ(stepper()->Position(), 5);
    EXPECT_EQ(stakeLimit(), 50);
    EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
    EXPECT_EQ(form->HandNo, -1);
    EXPECT_EQ(form->Phase, TForm1::PhasePlaceHolders);
    EXPECT_TRUE(form->Idle);
}

TEST_F(HandCycle, EachOutcomeAnnouncesAndCreditsItsSum)
{
    // The spread is the number of ranks strictly between the outer cards: 3 and 5 leave 1, 2 and
    // 10 leave 7. The ace counts as 14 in the ace-high hand: 14 - 5 - 1 = 8. A win adds the odds
    // times the stake to the starting 100, so ante 10 at 5:1 ends at 150. A Bet doubles the stake:
    // 20 at 4:1 wins 80. A triple pays 11 times the ante, 220 for 20.
    const HandCase cases[] = {
        {"tie", {7, 3, 7}, 10, Decision::None, {"Shuffling deck...", "Pair - tie hand!"}, 100},
        {"three of a kind", {7, 7, 7}, 20, Decision::None, {"Shuffling deck...", "Triple! You won 220"}, 320},
        {"consecutive won", {7, 8, 8}, 10, Decision::Stand,
         {"Shuffling deck...", "Consecutive pays 4:1", "You won 40"}, 140},
        {"consecutive lost", {7, 9, 8}, 10, Decision::Stand,
         {"Shuffling deck...", "Consecutive pays 4:1", "You lose"}, 90},
        {"king-ace with a middle ace", {K, A, A}, 10, Decision::Stand,
         {"Shuffling deck...", "Consecutive pays 4:1", "You won 40"}, 140},
        {"spread 1 won", {3, 4, 5}, 10, Decision::Stand, {"Shuffling deck...", "Spread 1 pays 5:1", "You won 50"}, 150},
        {"spread 3 won", {2, 4, 6}, 10, Decision::Stand, {"Shuffling deck...", "Spread 3 pays 2:1", "You won 20"}, 120},
        {"spread 7 won", {2, 5, 10}, 10, Decision::Stand, {"Shuffling deck...", "Spread 7 pays 1:1", "You won 10"}, 110},
        {"ace high", {A, K, 5}, 10, Decision::Stand, {"Shuffling deck...", "Spread 8 pays 1:1", "You won 10"}, 110},
        {"loss", {3, 9, 9}, 10, Decision::Stand, {"Shuffling deck...", "Spread 5 pays 1:1", "You lose"}, 90},
        {"bet won", {3, 5, 6}, 10, Decision::Bet, {"Shuffling deck...", "Spread 2 pays 4:1", "You won 80"}, 180},
        {"bet lost", {3, 6, 6}, 10, Decision::Bet, {"Shuffling deck...", "Spread 2 pays 4:1", "You lose"}, 80},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the account back to 100 and makes the next ante shuffle, which is what brings the
        // arranged hand into play.
        form->cmdNewGame_Click();
        arrangeHands({c.hand});
        setAnteTo(c.ante);
        recordMessages();
        form->cmdAnteUp_Click();
        // A pair settles inside the ante's handler, so there is no stop at the outer cards to
        // check.
        if (c.decision != Decision::None) {
            EXPECT_EQ(shownControls(), "cmdDouble cmdStand");
            EXPECT_EQ(form->Phase, TForm1::PhaseOuterTurned);
        }
        play(c.decision);
        // The recording began before the ante, so it spans both handlers; the repeated waits of a
        // flashing result count as one message.
        EXPECT_EQ(messagesDuringWaits, c.messages);
        EXPECT_EQ(account(), c.accountAfter);
        EXPECT_EQ(message(), "Place ante to deal");
        EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
        EXPECT_EQ(ante(), c.ante) << "the ante stays undoubled";
        EXPECT_TRUE(form->Idle);
    }
}

TEST_F(HandCycle, MoneyLeavesTheAccountAsTheHandRuns)
{
    arrangeHands({{3, 5, 6}});
    setAnteTo(50);
    std::vector<int> accounts;
    clock.onWait = [&](int) { accounts.push_back(account()); };
    form->cmdAnteUp_Click();
    // Both waits of the ante already see 100 - 50: the money goes before the first of them.
    EXPECT_EQ(accounts, (std::vector<int>{50, 50}));
    accounts.clear();
    form->cmdDouble_Click();
    EXPECT_EQ(accounts.front(), 0) << "the second ante is taken before the middle card turns";
    // The outer 3 and 6 make a spread of 2 at 4:1. The stake of 100 comes back with 400 won, on an
    // account of 0.
    EXPECT_EQ(account(), 500);
    EXPECT_EQ(stakeLimit(), 100);
}

TEST_F(HandCycle, APairNeverOffersBetOrStandAndKeepsTheStakeLimit)
{
    // A triple and not a tie, because only a changed account can show that the limit was not
    // worked out again.
    arrangeHands({{9, 9, 9}});
    setAnteTo(20);
    bool bettingSeen = false;
    clock.onWait = [&](int) { bettingSeen |= shown("cmdDouble") || shown("cmdStand"); };
    form->cmdAnteUp_Click();
    EXPECT_FALSE(bettingSeen);
    EXPECT_EQ(account(), 320);
    EXPECT_EQ(stakeLimit(), 50) << "not worked out again after a pair";
}

TEST_F(HandCycle, StakeLimitFollowsTheAccountAfterASettlement)
{
    // The limit is half the account, rounded down to a multiple of five and held at 100: 195
    // halves to 97 and gives 95, while 5000 gives 100.
    struct Case { int startAccount; int accountAfter; int limit; };
    // A 1:1 win of ante 5 adds 5; so does nothing else here.
    const Case cases[] = {{190, 195, 95}, {195, 200, 100}, {4995, 5000, 100}, {15, 20, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startAccount);
        form->StartGame(c.startAccount);
        arrangeHands({{2, 5, 10}});
        form->cmdAnteUp_Click();
        form->cmdStand_Click();
        EXPECT_EQ(account(), c.accountAfter);
        EXPECT_EQ(stakeLimit(), c.limit);
    }
}

TEST_F(HandCycle, TheAnteComesDownToALowerStakeLimit)
{
    arrangeHands({{3, 9, 9}});
    setAnteTo(50);
    form->cmdAnteUp_Click();
    form->cmdStand_Click();
    EXPECT_EQ(account(), 50);
    EXPECT_EQ(stakeLimit(), 25);
    // The lost 50 halves the account and with it the limit, and both the label and the stepper
    // have to follow.
    EXPECT_EQ(ante(), 25);
    EXPECT_EQ(stepper()->Position(), 25);
}

TEST_F(HandCycle, BelowTenTheGameEndsAndAtTenItGoesOn)
{
    // The ante of 5 and the Bet's second 5 are both lost, so 20 ends at exactly 10 and 19, below,
    // at 9.
    form->StartGame(20);
    arrangeHands({{3, 9, 9}});
    form->cmdAnteUp_Click();
    form->cmdDouble_Click();
    EXPECT_EQ(account(), 10);
    EXPECT_EQ(message(), "Place ante to deal");
    EXPECT_EQ(stakeLimit(), 5);

    form->StartGame(19);
    arrangeHands({{3, 9, 9}});
    form->cmdAnteUp_Click();
    // Starts after the ante, so the first text is the offer still standing when the Bet begins to
    // wait.
    recordMessages();
    form->cmdDouble_Click();
    EXPECT_EQ(account(), 9);
    EXPECT_EQ(messagesDuringWaits, (std::vector<std::string>{"Spread 5 pays 1:1", "You lose", "You're broke!"}));
    EXPECT_EQ(message(), "Choose Game>Start Again");
    EXPECT_EQ(shownControls(), "");
    EXPECT_EQ(form->Phase, TForm1::PhaseAllFaces);
    EXPECT_TRUE(form->Idle);
}

TEST_F(HandCycle, AWholeDeckDealsPositionsZeroToFiftyInOrderThenShuffles)
{
    // Seventeen hands, two ties and a triple among them, use positions 0 to 50 of one deck.
    const std::vector<std::array<int, 3>> hands = {
        {7, 3, 7}, {9, 9, 9}, {4, 10, 4}, {2, 5, 10}, {A, K, 5}, {3, 6, 8},  {2, Q, J}, {6, 8, K}, {A, 2, 3},
        {Q, J, K}, {5, 7, 6}, {8, A, 4},  {10, J, Q}, {2, 9, K}, {3, 8, 10}, {4, J, 6}, {5, 7, Q}};
    const DeckArray first = deckWithHands(hands);
    const DeckArray second = deckWithHands({{K, 2, K}});
    // Each hand takes three neighbouring cards: hand 2 reads positions 6, 7 and 8 as left, middle
    // and right.
    const auto faces = [this](const DeckArray& deck, int hand) {
        return "Left: " + cards.CardName(deck[3 * hand]) + ". Middle: " + cards.CardName(deck[3 * hand + 1])
               + ". Right: " + cards.CardName(deck[3 * hand + 2]) + ".";
    };
    random.arrange(first);

    std::string shuffled;
    for (int hand = 0; hand < HandsPerDeck; ++hand) {
        SCOPED_TRACE(hand);
        // Hand 1 is the triple. Its ante of 20 wins 220 and lifts the account to 320, where a
        // limit worked out afresh would differ from the old one.
        setAnteTo(hand == 1 ? 20 : 5);
        const int limitBefore = stakeLimit();
        recordMessages();
        form->cmdAnteUp_Click();
        const bool pair = !shown("cmdStand");
        if (pair) {
            EXPECT_EQ(stakeLimit(), limitBefore) << "a pair leaves the stake limit as it was";
        } else {
            form->cmdStand_Click();
        }
        EXPECT_EQ(form->HandNo, hand);
        EXPECT_EQ(form->tableDescription(), faces(first, hand));
        // One character a hand, so the finished string shows where in the deck any shuffle fell.
        shuffled += firstOf(messagesDuringWaits) == "Shuffling deck..." ? 'S' : '-';
        if (hand == 0) {
            EXPECT_EQ(messagesDuringWaits, (std::vector<std::string>{"Shuffling deck...", "Pair - tie hand!"}));
        }
        if (hand == 2) {
            EXPECT_EQ(account(), 320) << "the triple's 220 won, then a tie";
            EXPECT_EQ(stakeLimit(), 50) << "an account of 320 would allow 100";
        }
    }
    // Seventeen hands of three use 51 cards, and the shuffle comes only before the first.
    EXPECT_EQ(shuffled, "S----------------");
    EXPECT_EQ(random.shuffles, 1);

    // The eighteenth ante shuffles and deals hand 0 of the new deck, a pair again.
    random.arrange(second);
    recordMessages();
    form->cmdAnteUp_Click();
    EXPECT_EQ(random.shuffles, 2);
    EXPECT_EQ(form->HandNo, 0);
    EXPECT_EQ(form->tableDescription(), faces(second, 0));
    EXPECT_EQ(messagesDuringWaits, (std::vector<std::string>{"Shuffling deck...", "Pair - tie hand!"}));
}

TEST_F(HandCycle, EveryNewGameShufflesAtItsFirstAnte)
{
    form->cmdAnteUp_Click();
    // These cards are not arranged, so the hand may be a pair that has already settled and offers
    // no Stand.
    if (shown("cmdStand"))
        form->cmdStand_Click();
    form->cmdNewGame_Click();
    recordMessages();
    form->cmdAnteUp_Click();
    EXPECT_EQ(firstOf(messagesDuringWaits), "Shuffling deck...");
    EXPECT_EQ(form->HandNo, 0);
    EXPECT_EQ(random.shuffles, 2);
}

TEST_F(HandCycle, OnlyTheFirstHandOfADeckShowsAMessageWhileItIsDealt)
{
    arrangeHands({{3, 9, 9}, {2, 5, 10}});
    form->cmdAnteUp_Click();
    form->cmdStand_Click();
    recordMessages();
    form->cmdAnteUp_Click();
    // The message line is blank through the whole deal, and its equal texts collapse into one
    // empty entry.
    EXPECT_EQ(messagesDuringWaits, std::vector<std::string>{""});
    // The first hand lost 5 and the second ante has taken another 5.
    EXPECT_EQ(account(), 90);
}

// Start Again and closing the window reach the table in the middle of a hand, at any of its
// waits. The hand stops there: nothing more is drawn, credited or shown.
TEST_F(HandCycle, StartAgainAbandonsTheHandAtAnyWait)
{
    // An ante of a losing hand with a Bet has 2 waits, then 1 for the middle card, 6 + 6 flashes.
    for (int interruptAt = 1; interruptAt <= 15; ++interruptAt) {
        SCOPED_TRACE(interruptAt);
        form->StartGame(19); // the loss ends the game: two more flashes
        arrangeHands({{3, 9, 9}});
        auto* startAgain = form->find<TMenuItem>("New1");
        int waitsAfter = 0;
        bool interrupted = false;
        clock.onWait = [&](int wait) {
            // Counts only waits after the interruption; the abandoned hand has to return without
            // one more.
            if (interrupted)
                ++waitsAfter;
            if (wait == interruptAt && !interrupted) {
                startAgain->click();
                interrupted = true;
                // The abandoned hand would deal from this if it read the deck again.
                Deck.fill(0);
            }
        };
        // Wait numbers run on from the ante into the Bet: 1 and 2 fall in the deal, 3 to 15 in the
        // settlement.
        clock.waits = 0;
        form->cmdAnteUp_Click();
        // An interrupted ante has nothing to bet on: the table already shows the new game.
        if (shown("cmdDouble") && !interrupted)
            form->cmdDouble_Click();
        // Also proves that the hand has as many waits as the loop assumes.
        ASSERT_TRUE(interrupted);
        EXPECT_EQ(waitsAfter, 0);
        // The hand began from 19, so 100 can only be the new game's account.
        EXPECT_EQ(account(), 100);
        EXPECT_EQ(message(), "Place ante to deal");
        EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
        EXPECT_EQ(form->HandNo, -1);
        EXPECT_EQ(form->Phase, TForm1::PhasePlaceHolders);
        EXPECT_TRUE(form->Idle);
        // An interruption in the middle of a flash must not leave the message line in its flashing
        // colours.
        EXPECT_TRUE(label("labMessage")->isTransparent());
        EXPECT_EQ(label("labMessage")->fontColor(), (Rgb{255, 255, 0}));
        // The handler refers to locals of this pass, so it is taken off before they go.
        clock.onWait = nullptr;
    }
}

TEST_F(HandCycle, ANewGameStartedInsideAnAbandonedHandPlaysOnItsOwn)
{
    arrangeHands({{3, 9, 9}, {2, 5, 10}});
    bool nested = false;
    clock.onWait = [&](int wait) {
        // The flag keeps the new game's own waits from starting yet another game.
        if (wait == 1 && !nested) {
            nested = true;
            form->cmdNewGame_Click();
            form->cmdAnteUp_Click(); // the player antes again at once
        }
    };
    form->cmdAnteUp_Click();
    // Only the new game's ante is missing from its 100; the abandoned hand neither takes nor
    // returns money.
    EXPECT_EQ(account(), 95);
    EXPECT_EQ(form->HandNo, 0);
    EXPECT_EQ(form->Phase, TForm1::PhaseOuterTurned);
    EXPECT_EQ(shownControls(), "cmdDouble cmdStand");
    EXPECT_TRUE(form->Idle);
}

TEST_F(HandCycle, ClosingTheWindowEndsTheHandAtOnce)
{
    form->show();
    int waitsAfterClose = 0;
    bool closed = false;
    clock.onWait = [&](int wait) {
        // Checked before the flag is set below, so the wait that closes the window is not counted
        // itself.
        if (closed)
            ++waitsAfterClose;
        if (wait == 1) {
            form->close();
            closed = true;
        }
    };
    form->cmdAnteUp_Click();
    EXPECT_TRUE(closed);
    EXPECT_EQ(waitsAfterClose, 0);
    EXPECT_FALSE(form->isVisible());
}
} // namespace
