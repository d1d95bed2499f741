// The game kept for a page's reload, and resumed when the window is made (KeptGame.h says when a
// game is kept and what a reload then finds).
#include "MainForm.h"

#include "CardFaces.h"
#include "Deck.h"
#include "KeptGame.h"

#include <algorithm>

void TForm1::keepGame(const KeptGame& game)
{
    frontEnd().keepGame(keptGameRecord(game));
}

void TForm1::keepAwaitingAnte(int account, int ante, int stakeLimit)
{
    // Before a game's first ante its deck means nothing.
    const bool dealt = HandNo >= 0;
    keepGame({KeptGame::Stage::AwaitingAnte, account, ante, stakeLimit, dealt ? HandNo : -1, dealt ? Deck : DeckArray{}});
}

// As the settlement will leave the table: the stake limit worked out again and the ante within it,
// or the game over.
void TForm1::keepSettledHand(int accountAfter)
{
    if (accountAfter < MinimumAccount) {
        keepNothing();
        return;
    }
    const int limit = stakeLimitFor(accountAfter);
    keepAwaitingAnte(accountAfter, std::min(ante(), limit), limit);
}

void TForm1::keepNothing()
{
    frontEnd().keepGame({});
}

void TForm1::resumeKeptGame(const std::vector<int>& record)
{
    const auto kept = keptGameFromRecord(record, [this](int card) { return cards_.GetCardValue(card); });
    if (!kept)
        return;
    Deck = kept->deck;
    HandNo = kept->handNo;
    setAccount(kept->account);
    setStakeLimit(kept->stakeLimit);
    moveAnte(kept->ante);
    FaceShown = true;
    if (kept->stage == KeptGame::Stage::AwaitingAnte) {
        // The last hand's cards stay on the table, as they did before the reload.
        Phase = HandNo >= 0 ? PhaseAllFaces : PhasePlaceHolders;
    } else {
        // The hand at its start of betting: both outer cards turned, its ante already taken.
        Stake = kept->ante;
        Spread = ComputeSpread(cards_.GetCardValue(Deck[leftCardPosition(HandNo)]),
                               cards_.GetCardValue(Deck[rightCardPosition(HandNo)]));
        Phase = PhaseOuterTurned;
        showAnteControls(false);
        announceOdds();
    }
    keepGame(*kept);
}
