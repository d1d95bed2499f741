#pragma once

#include <vector>

// Where the pips of a number card sit, as on printed cards: three columns (0 left, 0.5 centre,
// 1 right) and a height from 0 (top row) to 1 (bottom row) within the pip area. Pips in the lower
// half are printed upside down, so the card reads the same either way up.
struct Pip
{
    double column;
    double row;
    bool upsideDown;
};

// The pips of ranks 2..10; empty for any other rank.
std::vector<Pip> pipLayout(int rank);
