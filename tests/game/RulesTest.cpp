/*
 * Pins down the arithmetic of a hand with tables of worked cases, from the spread of the outer
 * cards through odds and winning middle cards to the payout and the stake limit. The tests of the
 * middle card and of settlement pass on what ComputeSpread returns, so a wrong spread shows up
 * there too. Pairs are settled by a function of their own.
 */
#include "Rules.h"

#include <gtest/gtest.h>

namespace {
constexpr int J = 11, Q = 12, K = 13, A = 1;

// The spread is the higher value less the lower less 1, an ace counting 14: ace and 2 give 14 - 2
// - 1 = 11, king and ace give 0. A pair comes to -1, which keeps it apart from consecutive cards.
TEST(Rules, SpreadCountsValuesBetweenWithAnOuterAceHigh)
{
    struct Case { int left, right, spread; };
    const Case cases[] = {
        {4, 9, 4}, {9, 4, 4}, {7, 8, 0}, {Q, K, 0}, {K, A, 0}, {A, K, 0}, {2, K, 10},
        {A, 2, 11}, {2, A, 11}, {A, Q, 1}, {3, 5, 1}, {7, 7, -1}, {A, A, -1}, {K, K, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeSpread(c.left, c.right), c.spread) << c.left << " and " << c.right;
}

TEST(Rules, OddsComeFromThePayTableUpToSpreadThreeThenEvenMoney)
{
    // Indexed by spread: 0 pays four to one, 1 pays five, and from 4 up to 11, the widest spread,
    // the stake is matched.
    const int expected[] = {4, 5, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int spread = 0; spread <= 11; ++spread)
        EXPECT_EQ(PayOdds(StandardPayTable, spread), expected[spread]) << "spread " << spread;
}

TEST(Rules, MiddleCardWinsStrictlyBetweenOrByMatchingInAConsecutiveHand)
{
    struct Case { int left, right; std::vector<int> winners; };
    const Case cases[] = {
        {3, 9, {4, 5, 6, 7, 8}},
        {9, 3, {4, 5, 6, 7, 8}},
        {A, 5, {6, 7, 8, 9, 10, J, Q, K}},
        {5, A, {6, 7, 8, 9, 10, J, Q, K}},
        {7, 8, {7, 8}},
        {Q, K, {Q, K}},
        {K, A, {K, A}}, // a middle ace matches the ace end
        {A, K, {K, A}},
        {2, A, {3, 4, 5, 6, 7, 8, 9, 10, J, Q, K}},
        {A, 2, {3, 4, 5, 6, 7, 8, 9, 10, J, Q, K}},
    };
    for (const Case& c : cases) {
        const int spread = ComputeSpread(c.left, c.right);
        // Trying all thirteen values checks the losing ones as well: with ace and 5 outside, a
        // middle ace or 5 must lose.
        for (int middle = 1; middle <= 13; ++middle) {
            const bool wins = std::find(c.winners.begin(), c.winners.end(), middle) != c.winners.end();
            EXPECT_EQ(MiddleCardWins(c.left, middle, c.right, spread), wins)
                << c.left << "-" << middle << "-" << c.right;
        }
    }
}

TEST(Rules, SettlementAnnouncesTheNetGainAndCreditsTheStakeBack)
{
    // The stake includes any raise. A win gives stake times odds as won and adds the stake for
    // credit: 3-5-6 at 20 has spread 2, so 80 and 100. After a loss both are 0.
    struct Case { int left, middle, right, stake; bool win; int won, credit; };
    const Case cases[] = {
        {3, 4, 5, 10, true, 50, 60},     // spread 1
        {7, 8, 8, 10, true, 40, 50},     // consecutive
        {2, 4, 6, 10, true, 20, 30},     // spread 3
        {2, 5, 9, 10, true, 10, 20},     // spread 6
        {3, 5, 6, 20, true, 80, 100},    // ante 10 doubled, spread 2
        {3, 9, 9, 10, false, 0, 0},      // loss
        {A, A, K, 5, true, 20, 25},      // king-ace, middle ace
    };
    for (const Case& c : cases) {
        const Settlement s = settleHand(StandardPayTable, c.left, c.middle, c.right, ComputeSpread(c.left, c.right), c.stake);
        EXPECT_EQ(s, (Settlement{.triple = false, .win = c.win, .won = c.won, .credit = c.credit}))
            << c.left << "-" << c.middle << "-" << c.right;
    }
}

// Three of a kind pays eleven to one, 110 on 10, and credits 120 with the stake. A tie is no win
// but still credits the stake.
TEST(Rules, PairIsATieOrThreeOfAKind)
{
    EXPECT_EQ(settlePair(7, 7, 10), (Settlement{.triple = true, .win = true, .won = 110, .credit = 120}));
    EXPECT_EQ(settlePair(7, 7, 20), (Settlement{.triple = true, .win = true, .won = 220, .credit = 240}));
    EXPECT_EQ(settlePair(7, 8, 10), (Settlement{.triple = false, .win = false, .won = 0, .credit = 10}));
}

// Half the account is rounded down to a multiple of five, then capped: 195 gives 97.5 and so 95,
// while 5000 stops at 100.
TEST(Rules, StakeLimitIsHalfTheAccountInFivesUpToOneHundred)
{
    struct Case { int account, limit; };
    const Case cases[] = {{100, 50}, {10, 5}, {19, 5}, {20, 10}, {50, 25}, {195, 95}, {199, 95}, {200, 100}, {5000, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(stakeLimitFor(c.account), c.limit) << c.account;
}
} // namespace
