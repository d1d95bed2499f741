#include "Deck.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
// Remembers the deck it was reseeded on, so a test can see what every shuffle starts from.
class WatchingRandom : public SeededRandom
{
public:
    WatchingRandom(std::uint64_t seed, const DeckArray& deck) : SeededRandom(seed), deck_(deck) {}
    void reseed() override
    {
        seenAtReseed.push_back(deck_);
        SeededRandom::reseed();
    }
    std::vector<DeckArray> seenAtReseed;

private:
    const DeckArray& deck_;
};

bool isPermutation(const DeckArray& deck)
{
    DeckArray sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    DeckArray ordered;
    std::iota(ordered.begin(), ordered.end(), 1);
    return sorted == ordered;
}

TEST(Shuffle, EveryShuffleHoldsEachCardOnceAndStartsFromTheOrderedDeck)
{
    DeckArray deck{};
    WatchingRandom random(7, deck);
    DeckArray ordered;
    std::iota(ordered.begin(), ordered.end(), 1);
    for (int i = 0; i < 20; ++i) {
        ShuffleDeck(deck, random);
        ASSERT_TRUE(isPermutation(deck));
        EXPECT_NE(deck, ordered);
    }
    for (const DeckArray& start : random.seenAtReseed)
        EXPECT_EQ(start, ordered);
}

TEST(Shuffle, ASeededSourceGivesTheSameDeckEveryTime)
{
    SeededRandom random(2024);
    DeckArray first{}, second{};
    ShuffleDeck(first, random);
    ShuffleDeck(second, random);
    EXPECT_EQ(first, second);

    // Pinned, so a change to the exchange order shows up.
    SeededRandom pinned(1);
    DeckArray deck{};
    ShuffleDeck(deck, pinned);
    const std::vector<int> head(deck.begin(), deck.begin() + 8);
    EXPECT_EQ(head, (std::vector<int>{5, 12, 22, 2, 20, 10, 42, 38}));
}

TEST(Shuffle, ClockSeededShufflesDiffer)
{
    ClockSeededRandom random;
    DeckArray first{}, second{};
    ShuffleDeck(first, random);
    ShuffleDeck(second, random);
    EXPECT_TRUE(isPermutation(first));
    EXPECT_NE(first, second);
}

TEST(Shuffle, MakesExactlyFiftyPassesOfFiftyTwoExchangesOverTheWholeDeck)
{
    class Counting : public RandomSource
    {
    public:
        void reseed() override { ++reseeds; }
        int position(int count) override
        {
            EXPECT_EQ(count, DeckSize);
            return calls++ % count;
        }
        int reseeds = 0;
        int calls = 0;
    } counting;
    DeckArray deck{};
    ShuffleDeck(deck, counting);
    EXPECT_EQ(counting.reseeds, 1);
    EXPECT_EQ(counting.calls, 2600);
    // r == p at every step: nothing moves.
    DeckArray ordered;
    std::iota(ordered.begin(), ordered.end(), 1);
    EXPECT_EQ(deck, ordered);
}
} // namespace
