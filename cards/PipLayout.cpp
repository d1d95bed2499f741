/*
 * Builds a rank's pips from side pairs and single centre pips, with addPip deciding from the
 * height alone which are turned over.
 */
#include "PipLayout.h"

namespace {

constexpr double Left = 0.0;
constexpr double Centre = 0.5;
constexpr double Right = 1.0;

void addPip(std::vector<Pip>& pips, double column, double row)
{
    // Strictly greater, so pips on the middle line stay upright.
    pips.push_back({column, row, row > 0.5});
}

void addPair(std::vector<Pip>& pips, double row)
{
    addPip(pips, Left, row);
    addPip(pips, Right, row);
}

} // namespace

std::vector<Pip> pipLayout(int rank)
{
    std::vector<Pip> pips;
    switch (rank) {
    case 2:
    case 3:
        addPip(pips, Centre, 0.0);
        addPip(pips, Centre, 1.0);
        if (rank == 3)
            addPip(pips, Centre, 0.5);
        break;
    case 4:
    case 5:
        addPair(pips, 0.0);
        addPair(pips, 1.0);
        if (rank == 5)
            addPip(pips, Centre, 0.5);
        break;
    case 6:
    case 7:
    case 8:
        addPair(pips, 0.0);
        addPair(pips, 0.5);
        addPair(pips, 1.0);
        // Seven has one pip between the upper two rows; eight adds its mirror image below.
        if (rank >= 7)
            addPip(pips, Centre, 0.25);
        if (rank == 8)
            addPip(pips, Centre, 0.75);
        break;
    case 9:
    case 10:
        for (double row : {0.0, 1.0 / 3, 2.0 / 3, 1.0})
            addPair(pips, row);
        if (rank == 9)
            addPip(pips, Centre, 0.5);
        else {
            // Midway between neighbouring rows: 1/6 lies between 0 and 1/3, 5/6 between 2/3 and 1.
            addPip(pips, Centre, 1.0 / 6);
            addPip(pips, Centre, 5.0 / 6);
        }
        break;
    default:
        break;
    }
    return pips;
}
