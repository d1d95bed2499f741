#include "KeptGame.h"

#include "Rules.h"

#include <algorithm>
#include <cstdint>

namespace {

// Changed whenever the record's layout changes: a record of another layout is not read.
constexpr int RecordLayout = 1;
constexpr std::size_t FieldCount = 6 + DeckSize;
constexpr int LargestStakeLimit = 100;

int checkValue(const std::vector<int>& fields)
{
    std::uint32_t hash = 2166136261u;
    for (const int field : fields) {
        hash ^= std::uint32_t(field);
        hash *= 16777619u;
    }
    return int(hash & 0x7fffffff);
}

bool isMultipleOfAnteStep(int money)
{
    return money % AnteStep == 0;
}

bool isShuffledDeck(const DeckArray& deck)
{
    DeckArray sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int position = 0; position < DeckSize; ++position) {
        if (sorted[std::size_t(position)] != position + 1)
            return false;
    }
    return true;
}

// The money as the rules leave it whenever Ante Up is offered: every sum a multiple of the ante's
// step, the ante within the stake limit and the limit within half the account.
bool moneyCouldArise(int accountBeforeAnte, int ante, int stakeLimit)
{
    return accountBeforeAnte >= MinimumAccount && accountBeforeAnte <= LargestKeptAccount &&
           isMultipleOfAnteStep(accountBeforeAnte) && isMultipleOfAnteStep(ante) && isMultipleOfAnteStep(stakeLimit) &&
           ante >= MinimumAnte && ante <= stakeLimit && stakeLimit <= LargestStakeLimit &&
           stakeLimit <= stakeLimitFor(accountBeforeAnte);
}

} // namespace

std::vector<int> keptGameRecord(const KeptGame& game)
{
    std::vector<int> record{RecordLayout, int(game.stage), game.account, game.ante, game.stakeLimit, game.handNo};
    record.insert(record.end(), game.deck.begin(), game.deck.end());
    record.push_back(checkValue(record));
    return record;
}

std::optional<KeptGame> keptGameFromRecord(const std::vector<int>& record, const std::function<int(int)>& cardValue)
{
    if (record.size() != FieldCount + 1 || record[0] != RecordLayout)
        return std::nullopt;
    if (record.back() != checkValue({record.begin(), record.end() - 1}))
        return std::nullopt;

    KeptGame game;
    if (record[1] != int(KeptGame::Stage::AwaitingAnte) && record[1] != int(KeptGame::Stage::AwaitingDecision))
        return std::nullopt;
    game.stage = KeptGame::Stage(record[1]);
    game.account = record[2];
    game.ante = record[3];
    game.stakeLimit = record[4];
    game.handNo = record[5];
    std::copy(record.begin() + 6, record.begin() + 6 + DeckSize, game.deck.begin());

    const bool awaitingDecision = game.stage == KeptGame::Stage::AwaitingDecision;
    // Awaiting the decision, the ante has left the account; it had to be there before.
    const long long accountBeforeAnte = (long long)game.account + (awaitingDecision ? game.ante : 0);
    if (accountBeforeAnte > LargestKeptAccount || !moneyCouldArise(int(accountBeforeAnte), game.ante, game.stakeLimit))
        return std::nullopt;

    if (game.handNo == -1) {
        // No hand dealt yet: no deck, and nothing to decide.
        if (awaitingDecision || std::any_of(game.deck.begin(), game.deck.end(), [](int card) { return card != 0; }))
            return std::nullopt;
        return game;
    }
    if (game.handNo < 0 || game.handNo >= HandsPerDeck || !isShuffledDeck(game.deck))
        return std::nullopt;
    if (awaitingDecision) {
        // A pair is settled as it is dealt: never waiting for a decision.
        const int left = cardValue(game.deck[std::size_t(leftCardPosition(game.handNo))]);
        const int right = cardValue(game.deck[std::size_t(rightCardPosition(game.handNo))]);
        if (left < Ace || left > King || right < Ace || right > King || ComputeSpread(left, right) == PairSpread)
            return std::nullopt;
    }
    return game;
}
