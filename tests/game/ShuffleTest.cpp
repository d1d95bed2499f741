/*
 * Checks ShuffleDeck() and the number sources it draws from. Test sources derived from the real
 * interfaces watch the calls a shuffle makes: one reseed(), then one position() for each exchange.
 * Since a shuffle starts from the ordered deck whatever the array held before, its result depends
 * on the source alone, which is what lets a fixed seed pin a whole deal.
 */
#include "Deck.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace {
// Remembers the deck it was reseeded on, so a test can see what every shuffle starts from.
class WatchingRandom : public SeededRandom
{
public:
    // deck_ is a reference, so the deck must be declared before this source and outlive it.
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

// Sorts a copy and compares it with 1, 2, 3 and so on: a deck with two 5s and no 6 has a 5 where
// the 6 belongs and fails.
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
    // The same source goes on to the second deck, so the decks match only if the reseed restarts
    // its numbers.
    ShuffleDeck(second, random);
    EXPECT_EQ(first, second);

    // Pinned, so a change to the exchange order or to the mapping of numbers to positions shows
    // up. Every standard library must deal this deck from this seed.
    SeededRandom pinned(1);
    DeckArray deck{};
    ShuffleDeck(deck, pinned);
    const std::vector<int> head(deck.begin(), deck.begin() + 8);
    EXPECT_EQ(head, (std::vector<int>{40, 21, 43, 13, 8, 30, 26, 17}));
}

TEST(Shuffle, EveryPositionComesUpAboutEquallyOften)
{
    std::mt19937_64 generator(3);
    std::vector<int> seen(DeckSize, 0);
    // 52000 draws over 52 positions average 1000 each, and the bounds allow 150 either way. The
    // fixed seed repeats the same counts on every run, and at() throws for a position out of
    // range.
    for (int draw = 0; draw < 1000 * DeckSize; ++draw)
        ++seen.at(uniformPosition(generator, DeckSize));
    for (int position = 0; position < DeckSize; ++position) {
        EXPECT_GT(seen[position], 850) << "position " << position;
        EXPECT_LT(seen[position], 1150) << "position " << position;
    }
    EXPECT_EQ(uniformPosition(generator, 1), 0);
}

TEST(Shuffle, NoPlaceToChooseFromIsRefused)
{
    std::mt19937_64 generator(3);
    EXPECT_THROW(uniformPosition(generator, 0), std::invalid_argument);
    EXPECT_THROW(uniformPosition(generator, -52), std::invalid_argument);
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
            // Answers 0 to 51 in turn and then 0 again, which is the step's own position in each
            // of the 50 passes.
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
