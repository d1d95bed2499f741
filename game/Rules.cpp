/*
 * Scores a hand from its card ranks: the outer cards' spread picks the odds, and a settlement's
 * credit is the winnings plus the returned stake.
 */
#include "Rules.h"

#include <cstdlib>
#include <utility>

int ComputeSpread(int left, int right)
{
    int spread = std::abs(left - right) - 1;
    // An ace beside another rank counts as 14: ace-king gives 11, then 0; ace-two gives 0, then
    // 11.
    if ((left == Ace) != (right == Ace))
        spread = 11 - spread;
    return spread;
}

int PayOdds(const PayTableArray& payTable, int spread)
{
    if (spread >= 0 && spread < static_cast<int>(payTable.size()))
        return payTable[static_cast<std::size_t>(spread)];
    // A pair's spread of -1 also ends here.
    return 1;
}

bool MiddleCardWins(int left, int middle, int right, int spread)
{
    int low = left;
    int high = right;
    if (high < low)
        std::swap(low, high);
    // An ace sorts low, so it moves above the king: ace and five become 5 and 14.
    if (low == Ace) {
        low = high;
        high = King + 1;
    }
    if (low < middle && middle < high)
        return true;
    if (spread != ConsecutiveSpread)
        return false;
    // The ace end of king-ace is 14 here, but a middle ace still matches it.
    const bool matchesAceEnd = high == King + 1 && middle == Ace;
    return middle == low || middle == high || matchesAceEnd;
}

Settlement settlePair(int left, int middle, int stake)
{
    if (middle == left)
        return {.triple = true, .win = true, .won = TripleOdds * stake, .credit = (TripleOdds + 1) * stake};
    return {.triple = false, .win = false, .won = 0, .credit = stake};
}

Settlement settleHand(const PayTableArray& payTable, int left, int middle, int right, int spread, int stake)
{
    if (!MiddleCardWins(left, middle, right, spread))
        return {};
    const int won = stake * PayOdds(payTable, spread);
    return {.triple = false, .win = true, .won = won, .credit = stake + won};
}

int stakeLimitFor(int account)
{
    constexpr int MaximumStakeLimit = 100;
    if (account >= 2 * MaximumStakeLimit)
        return MaximumStakeLimit;
    // Dividing first rounds down to a multiple of 5: 199 gives 95, and 9 gives 0.
    return account / 10 * 5;
}
