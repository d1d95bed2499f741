#pragma once

#include "Deck.h"

#include <functional>
#include <optional>
#include <vector>

// The game in progress as a record of numbers, which a front-end keeps for the window's next run
// (a page reloaded, or discarded by the browser and shown again) and hands back untouched.
//
// A game is kept only as the table waits for the player, so that a reload never pays or takes a
// hand twice and never lets a card once seen be played again:
//  - waiting for the ante: the account, the ante, the stake limit and the deck dealt from;
//  - from the moment an ante is taken, the hand as dealt and waiting for Bet or Stand, with its
//    ante already taken: a reload in the middle of the deal resumes the same hand at its start of
//    betting. A pair, settled as soon as it is dealt, is kept settled;
//  - from the moment Bet or Stand is pressed, the hand as settled: a reload while its middle card
//    turns or its outcome flashes finds the next ante awaited, with the sum the hand paid.
// A game that is over is not kept.
struct KeptGame
{
    enum class Stage { AwaitingAnte = 0, AwaitingDecision = 1 };
    Stage stage = Stage::AwaitingAnte;
    // While awaiting the decision, with the ante already taken.
    int account = 0;
    int ante = 0;
    int stakeLimit = 0;
    // The hand last dealt, or awaiting the decision; -1 before the first ante of a game.
    int handNo = -1;
    DeckArray deck{};

    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The record a front-end keeps: the fields in order, then a check value over them.
std::vector<int> keptGameRecord(const KeptGame& game);

// The game a record holds, or none when it is not one the table could have kept: damaged,
// altered, of another layout, or any number the rules could not have reached. `cardValue` gives a
// card number's rank, 1..13.
std::optional<KeptGame> keptGameFromRecord(const std::vector<int>& record, const std::function<int(int)>& cardValue);

// Accounts above this are not believed: far beyond any game played, and far enough below the
// largest integer that no hand's sum can overflow it.
constexpr int LargestKeptAccount = 1'000'000'000;
