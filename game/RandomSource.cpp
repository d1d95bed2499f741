#include "RandomSource.h"

#include <chrono>
#include <stdexcept>

int uniformPosition(std::mt19937_64& generator, int count)
{
    if (count < 1)
        throw std::invalid_argument("A position is chosen from at least one place.");
    const auto places = static_cast<std::uint64_t>(count);
    // 2^64 mod places: the numbers below it would make the low positions a little likelier, so
    // they are drawn again. The numbers left are a whole multiple of places.
    const std::uint64_t tooFew = (0 - places) % places;
    std::uint64_t number = generator();
    while (number < tooFew)
        number = generator();
    return static_cast<int>(number % places);
}

void ClockSeededRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // The golden ratio's bits spread successive counts far apart.
    generator_.seed(ns ^ (++reseeds_ * 0x9e3779b97f4a7c15ULL));
}

int ClockSeededRandom::position(int count)
{
    return uniformPosition(generator_, count);
}

int SeededRandom::position(int count)
{
    return uniformPosition(generator_, count);
}
