#pragma once

#include <array>

class RandomSource;

constexpr int DeckSize = 52;
constexpr int HandsPerDeck = 17;
// A shuffle is this many passes over the whole deck.
constexpr int ShufflePasses = 50;

// Card numbers 1..52 in dealing order; zeros until the first shuffle.
using DeckArray = std::array<int, DeckSize>;

// The one deck of the running game.
extern DeckArray Deck;

// Refills the deck in order and mixes it with ShufflePasses passes of 52 exchanges, each position swapped
// with one picked from the whole deck. The source is reseeded first, so every shuffle starts afresh.
void ShuffleDeck(DeckArray& deck, RandomSource& random);

// Deck positions of hand h (0..16).
constexpr int leftCardPosition(int hand) { return 3 * hand; }
constexpr int middleCardPosition(int hand) { return 3 * hand + 1; }
constexpr int rightCardPosition(int hand) { return 3 * hand + 2; }
