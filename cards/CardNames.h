#pragma once

// What a card number means: numbers 1..13 are the clubs from ace to king, 14..26 the diamonds,
// 27..39 the hearts and 40..52 the spades.

enum class CardSuit { Clubs, Diamonds, Hearts, Spades };

constexpr int CardCount = 52;
constexpr int RanksPerSuit = 13;

constexpr bool isCardNumber(int card)
{
    return card >= 1 && card <= CardCount;
}

// 1 ace, 2..10, 11 jack, 12 queen, 13 king; 0 for a number that names no card.
constexpr int cardRank(int card)
{
    return isCardNumber(card) ? (card - 1) % RanksPerSuit + 1 : 0;
}

// Only meaningful for a card number.
constexpr CardSuit cardSuit(int card)
{
    return static_cast<CardSuit>((card - 1) / RanksPerSuit);
}

constexpr bool isRedSuit(CardSuit suit)
{
    return suit == CardSuit::Diamonds || suit == CardSuit::Hearts;
}

// "seven of hearts", "ace of spades"; "" for a number that names no card. The text lives as long
// as the program, so the library can hand it out as a plain C string.
const char* cardName(int card);

// The index letters of a rank: "A", "2".."10", "J", "Q", "K".
const char* rankIndex(int rank);
