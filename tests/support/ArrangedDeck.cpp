/*
 * Builds decks with chosen first cards and works out the random positions that make the game's
 * shuffle end in such a deck. arrange() stores one position for each step of the last pass, and
 * position() hands them out by counting its calls. reseed() sets that count back to zero, so it
 * has to come before every shuffle.
 */
#include "ArrangedDeck.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

DeckArray deckWithHands(const std::vector<std::array<int, 3>>& hands)
{
    // Indexed by rank 1 to 13; index 0 is unused. A second 3 gets suit 1, card 16.
    std::array<int, 14> suitsUsed{};
    std::vector<int> dealt;
    for (const auto& hand : hands) {
        for (int rank : hand) {
            if (suitsUsed[rank] == 4)
                throw std::invalid_argument("more than four cards of one rank");
            dealt.push_back(cardNumber(rank, static_cast<Suit>(suitsUsed[rank]++)));
        }
    }
    return deckStartingWith(dealt);
}

DeckArray deckStartingWith(const std::vector<int>& cards)
{
    std::vector<int> dealt = cards;
    for (int card = 1; card <= DeckSize; ++card) {
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end())
            dealt.push_back(card);
    }
    // A repeated card makes the deck too long: {5, 5} grows to DeckSize + 1.
    std::vector<int> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.size() != DeckSize || sorted.front() != 1 || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        throw std::invalid_argument("a card given twice, or a number that names no card");
    DeckArray deck;
    std::copy_n(dealt.begin(), DeckSize, deck.begin());
    return deck;
}

DeckArray ArrangedDeck::orderedDeck()
{
    DeckArray deck;
    std::iota(deck.begin(), deck.end(), 1);
    return deck;
}

void ArrangedDeck::arrange(const DeckArray& deck)
{
    DeckArray current = orderedDeck();
    lastPass_.clear();
    for (int p = 0; p < DeckSize; ++p) {
        // The search starts at p, as earlier places are settled. With 33 wanted first, r is 32 and
        // card 1 moves there.
        const auto at = std::find(current.begin() + p, current.end(), deck[static_cast<std::size_t>(p)]);
        const int r = static_cast<int>(at - current.begin());
        lastPass_.push_back(r);
        std::swap(current[static_cast<std::size_t>(p)], current[static_cast<std::size_t>(r)]);
    }
}

int ArrangedDeck::position(int count)
{
    const int call = call_++;
    const int lastPassStart = (ShufflePasses - 1) * DeckSize;
    if (call < lastPassStart)
        return call % count;
    return lastPass_[static_cast<std::size_t>(call - lastPassStart)];
}
