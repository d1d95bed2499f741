/*
 * Refills and mixes the deck; starting from 1..52 each time, the result depends only on the
 * source's positions.
 */
#include "Deck.h"

#include "RandomSource.h"

#include <numeric>
#include <utility>

DeckArray Deck{};

void ShuffleDeck(DeckArray& deck, RandomSource& random)
{
    std::iota(deck.begin(), deck.end(), 1);
    random.reseed();
    for (int pass = 0; pass < ShufflePasses; ++pass) {
        for (int p = 0; p < DeckSize; ++p)
            std::swap(deck[p], deck[random.position(DeckSize)]);
    }
}
