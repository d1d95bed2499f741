#pragma once

#include <array>

// Card values are ranks 1 (ace) .. 13 (king). An outer ace counts 14 unless both outer cards are aces.

constexpr int Ace = 1;
constexpr int King = 13;
constexpr int PairSpread = -1;
constexpr int ConsecutiveSpread = 0;

// Odds X (of X:1) paid for spreads 0..3; wider spreads pay even money.
using PayTableArray = std::array<int, 4>;
constexpr PayTableArray StandardPayTable{4, 5, 4, 2};

// Three of a kind pays 11:1; it is no pay-table entry.
constexpr int TripleOdds = 11;

// -1 for a pair, 0 for neighbouring values (king and ace included), otherwise the number of
// values strictly between the two outer cards.
int ComputeSpread(int left, int right);

// The X of X:1 for a spread of 0..11.
int PayOdds(const PayTableArray& payTable, int spread);

// Whether the middle card wins a hand of spread 0..11. In a consecutive hand a middle card that
// matches either outer card wins; in king-ace that includes a middle ace.
bool MiddleCardWins(int left, int middle, int right, int spread);

// What a settled hand announces and gives back. The stake has already left the account, so the
// credit returns it together with the winnings; `won` is the net gain.
struct Settlement
{
    bool triple = false; // pairs only
    bool win = false;
    int won = 0;
    int credit = 0;

    friend bool operator==(const Settlement&, const Settlement&) = default;
};

// A pair is settled as soon as it is dealt: three of a kind or a tie.
Settlement settlePair(int left, int middle, int stake);

// Any other hand, after Bet or Stand.
Settlement settleHand(const PayTableArray& payTable, int left, int middle, int right, int spread, int stake);

// Half the account rounded down to a multiple of 5, at most 100.
int stakeLimitFor(int account);

// Below this after a hand the game is over.
constexpr int MinimumAccount = 10;
constexpr int StartingAccount = 100;
constexpr int MinimumAnte = 5;
constexpr int AnteStep = 5;
