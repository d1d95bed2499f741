#include "RandomSource.h"

#include <chrono>

namespace {
int uniformPosition(std::mt19937_64& generator, int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}
} // namespace

void ClockSeededRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    generator_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

int ClockSeededRandom::position(int count)
{
    return uniformPosition(generator_, count);
}

int SeededRandom::position(int count)
{
    return uniformPosition(generator_, count);
}
