#pragma once

#include "Deck.h"
#include "RandomSource.h"

#include <array>
#include <vector>

// Card numbers of the loaded card library: clubs, diamonds, hearts, spades, ace to king in each.
enum class Suit { Clubs, Diamonds, Hearts, Spades };
constexpr int cardNumber(int rank, Suit suit) { return static_cast<int>(suit) * 13 + rank; }

// Builds a deck whose first hands hold the given ranks (left, middle, right), each rank taking the
// next unused suit; the other cards follow in order.
DeckArray deckWithHands(const std::vector<std::array<int, 3>>& hands);

// Builds a deck that starts with the given card numbers; the other cards follow in order.
DeckArray deckStartingWith(const std::vector<int>& cards);

// A random source that makes the shuffle produce a chosen deck: all passes but the last exchange every
// position with itself, the last pass sorts the chosen deck into place. Counts its shuffles.
class ArrangedDeck : public RandomSource
{
public:
    explicit ArrangedDeck(const DeckArray& deck = orderedDeck()) { arrange(deck); }

    void arrange(const DeckArray& deck);
    void reseed() override
    {
        ++shuffles;
        call_ = 0;
    }
    int position(int count) override;

    static DeckArray orderedDeck();
    int shuffles = 0;

private:
    std::vector<int> lastPass_;
    int call_ = 0;
};
