/*
 * Turns card numbers and ranks into text by table lookup. The full names are built together on the
 * first request and then kept, so the pointers handed out stay valid.
 */
#include "CardNames.h"

#include <array>
#include <string>

namespace {

const char* const RankWords[RanksPerSuit] = {"ace",   "two",  "three", "four", "five", "six",  "seven",
                                             "eight", "nine", "ten",   "jack", "queen", "king"};
// In the order of CardSuit, whose value is the index here.
const char* const SuitWords[4] = {"clubs", "diamonds", "hearts", "spades"};
const char* const RankIndices[RanksPerSuit] = {"A", "2", "3",  "4", "5", "6", "7",
                                               "8", "9", "10", "J", "Q", "K"};

const std::array<std::string, CardCount>& allNames()
{
    static const std::array<std::string, CardCount> names = [] {
        std::array<std::string, CardCount> built;
        // Card 20 has rank 19 % 13 + 1 = 7 and suit 19 / 13 = 1: "seven of diamonds".
        for (int card = 1; card <= CardCount; ++card)
            built[card - 1] = std::string(RankWords[cardRank(card) - 1]) + " of "
                + SuitWords[static_cast<int>(cardSuit(card))];
        return built;
    }();
    return names;
}

} // namespace

const char* cardName(int card)
{
    return isCardNumber(card) ? allNames()[card - 1].c_str() : "";
}

const char* rankIndex(int rank)
{
    return rank >= 1 && rank <= RanksPerSuit ? RankIndices[rank - 1] : "";
}
