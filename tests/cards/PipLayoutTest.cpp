/*
 * Checks the layout pipLayout gives for a rank: number cards get as many pips as their rank, at
 * distinct places within 0 to 1 both ways, and other ranks get none.
 */
#include "PipLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PipLayoutTest, numberCardsHaveAsManyPipsAsTheirRankLaidOutBothWaysUp)
{
    for (int rank = 2; rank <= 10; ++rank) {
        const std::vector<Pip> pips = pipLayout(rank);
        ASSERT_EQ(pips.size(), size_t(rank)) << rank;
        for (const Pip& pip : pips) {
            EXPECT_TRUE(pip.column == 0.0 || pip.column == 0.5 || pip.column == 1.0) << rank;
            EXPECT_GE(pip.row, 0.0) << rank;
            EXPECT_LE(pip.row, 1.0) << rank;
            // A pip exactly in the middle row, at 0.5, stays upright.
            EXPECT_EQ(pip.upsideDown, pip.row > 0.5) << rank;
            // The count includes the pip itself, so 1 is the normal result.
            const bool samePlaceTwice = std::count_if(pips.begin(), pips.end(), [&](const Pip& other) {
                return other.column == pip.column && other.row == pip.row;
            }) > 1;
            EXPECT_FALSE(samePlaceTwice) << rank;
        }
        // Printed cards look the same turned round, except the odd centre pip of 7.
        if (rank == 7)
            continue;
        // Half a turn takes column 0, row 0.25 to column 1, row 0.75; a centre pip is its own
        // partner. The tolerance absorbs rounding in 1 - row.
        for (const Pip& pip : pips) {
            const bool turnedPipExists = std::any_of(pips.begin(), pips.end(), [&](const Pip& other) {
                return std::abs(other.column - (1.0 - pip.column)) < 1e-9
                    && std::abs(other.row - (1.0 - pip.row)) < 1e-9;
            });
            EXPECT_TRUE(turnedPipExists) << "rank " << rank << " pip at " << pip.column << "," << pip.row;
        }
    }
}

TEST(PipLayoutTest, otherRanksHaveNoPips)
{
    for (int rank : {-1, 0, 1, 11, 12, 13, 14})
        EXPECT_TRUE(pipLayout(rank).empty()) << rank;
}

} // namespace
