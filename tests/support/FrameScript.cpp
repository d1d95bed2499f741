#include "FrameScript.h"

#include "ArrangedDeck.h"
#include "FakeClock.h"
#include "MainForm.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int TenOfHearts = cardNumber(10, Suit::Hearts);
constexpr int JackOfClubs = cardNumber(11, Suit::Clubs);
constexpr int QueenOfSpades = cardNumber(12, Suit::Spades);

// The frames at these waits of the next handler, counting from 1.
void framesAtWaits(FrameStage& stage, std::map<int, std::string> frames)
{
    FakeClock& clock = stage.tableClock();
    clock.waits = 0;
    clock.onWait = [&stage, frames = std::move(frames)](int wait) {
        if (const auto frame = frames.find(wait); frame != frames.end())
            stage.expectFrame(frame->second);
    };
}

void dealSpreadOne(FrameStage& stage)
{
    stage.tableDeck().arrange(deckStartingWith({TenOfHearts, JackOfClubs, QueenOfSpades}));
    // The left card shows its back at the first wait, the right card at the second.
    framesAtWaits(stage, {{1, "deal-left-turning"}, {2, "deal-left-turned"}});
    stage.table().cmdAnteUp_Click();
    EXPECT_EQ(stage.table().labMessage->caption(), "Spread 1 pays 5:1");
    stage.expectFrame("bet-or-stand");
}

void start(FrameStage& stage)
{
    EXPECT_EQ(stage.table().labMessage->caption(), "Place ante to deal");
    stage.expectFrame("start");
}

// The middle card's back at the first wait; the flashing begins at the second, in the normal look,
// and the third shows the flashed look.
void stoodHand(FrameStage& stage)
{
    dealSpreadOne(stage);
    framesAtWaits(stage, {{1, "stand-middle-back"}, {2, "outcome"}, {3, "outcome-flashed"}});
    stage.table().cmdStand_Click();
    EXPECT_EQ(stage.table().labAccount->caption(), "125");
}

void betHand(FrameStage& stage)
{
    dealSpreadOne(stage);
    framesAtWaits(stage, {{1, "bet-middle-back"}});
    stage.table().cmdDouble_Click();
    EXPECT_EQ(stage.table().labAccount->caption(), "150");
}

// Two waits for the outer cards, one for the middle card, then the flash.
void pair(FrameStage& stage)
{
    stage.tableDeck().arrange(deckWithHands({{7, 3, 7}}));
    framesAtWaits(stage, {{4, "pair"}});
    stage.table().cmdAnteUp_Click();
    EXPECT_EQ(stage.table().labAccount->caption(), "100");
}

void gameOver(FrameStage& stage)
{
    TForm1& table = stage.table();
    table.StartGame(10);
    stage.tableDeck().arrange(deckWithHands({{3, 9, 9}}));
    table.cmdAnteUp_Click();
    table.cmdStand_Click();
    EXPECT_EQ(table.labMessage->caption(), "Choose Game>Start Again");
    stage.expectFrame("game-over");
    table.Blinker->tick();
    EXPECT_TRUE(table.BlinkOn);
    stage.expectFrame("game-over-exchanged");
}

} // namespace

const std::vector<FrameScene>& frameScenes()
{
    static const std::vector<FrameScene> scenes{
        {"Start", start}, {"StoodHand", stoodHand}, {"BetHand", betHand}, {"Pair", pair}, {"GameOver", gameOver},
    };
    return scenes;
}
