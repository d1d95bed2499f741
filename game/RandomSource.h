#pragma once

#include <cstdint>
#include <random>

// Where the shuffle gets its positions. The game reseeds from the clock before every shuffle;
// tests put in a fixed seed or a scripted sequence instead.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A position chosen uniformly from 0 .. count - 1.
    virtual int position(int count) = 0;
};

// A position chosen uniformly from 0 .. count - 1 (count at least 1). The standard's distributions
// map the generator's numbers differently in each library; this mapping is the game's own, so a
// seed deals the same deck on every system.
int uniformPosition(std::mt19937_64& generator, int count);

// A Mersenne Twister seeded from the system clock at every reseed.
class ClockSeededRandom : public RandomSource
{
public:
    void reseed() override;
    int position(int count) override;

private:
    std::mt19937_64 generator_;
    // Told apart from the clock: a coarse clock (a browser's counts milliseconds) may read the
    // same at two reseeds.
    std::uint64_t reseeds_ = 0;
};

// The same sequence after every reseed: a shuffle that can be repeated.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed) : seed_(seed), generator_(seed) {}
    void reseed() override { generator_.seed(seed_); }
    int position(int count) override;

private:
    std::uint64_t seed_;
    std::mt19937_64 generator_;
};
