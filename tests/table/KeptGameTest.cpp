// The game kept across a page's reload: what a reload finds at each point of a hand, and any
// record the rules could not have kept starting a fresh game.
#include "TableFixture.h"

#include "Deck.h"
#include "KeptGame.h"

#include <climits>
#include <functional>

namespace {

// The fixture's frontEnd and clock outlive the table window, as a tab's storage outlives a page:
// the window writes frontEnd.kept as it plays, and the next one reads it when it is made.
class KeptGameTest : public TableFixture
{
protected:
    // The page reloaded with this record in its tab's storage: a new table window, as the next run
    // makes it.
    void reloadWith(const std::vector<int>& record)
    {
        // The old window goes first, so nothing it does while being destroyed can write over the
        // record the new one reads. From reload() the assignment below is a self-assignment, which
        // leaves the vector as it is.
        form.reset();
        frontEnd.kept = record;
        form = std::make_unique<TForm1>(frontEnd, clock, random, cards);
    }
    void reload() { reloadWith(frontEnd.kept); }
    void setAnteTo(int value)
    {
        // Setting the position from the program is no change event, so the form's handler is
        // called by hand to carry the value to the ante.
        stepper()->setPosition(value);
        form->UpDownClick();
    }
    void expectFreshGame()
    {
        EXPECT_EQ(account(), 100);
        EXPECT_EQ(ante(), 5);
        EXPECT_EQ(stakeLimit(), 50);
        EXPECT_EQ(form->HandNo, -1);
        EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
        EXPECT_EQ(message(), "Place ante to deal");
    }
};

TEST_F(KeptGameTest, AReloadWaitingForTheAnteKeepsTheMoneyAndTheDeck)
{
    arrangeHands({{3, 5, 6}, {2, 5, 10}});
    setAnteTo(10);
    form->cmdAnteUp_Click();
    form->cmdDouble_Click(); // spread 2 pays 4:1: won 80
    setAnteTo(25);
    const DeckArray deck = Deck;
    // Deck is a global that outlives the window: left filled, it would pass the comparison below
    // even if the record had restored no cards.
    Deck = {};
    reload();

    EXPECT_EQ(account(), 180);
    EXPECT_EQ(ante(), 25);
    EXPECT_EQ(stepper()->Position(), 25);
    EXPECT_EQ(stakeLimit(), 90);
    EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
    EXPECT_EQ(message(), "Place ante to deal");
    EXPECT_EQ(form->Phase, TForm1::PhaseAllFaces) << "the last hand's cards stay on the table";
    EXPECT_EQ(Deck, deck);

    // The next hand comes from the same deck, unshuffled.
    const int shuffles = random.shuffles;
    form->cmdAnteUp_Click();
    form->cmdStand_Click(); // spread 7 pays 1:1: won 25
    EXPECT_EQ(random.shuffles, shuffles);
    EXPECT_EQ(account(), 205);
}

enum class Press { AnteUp, Bet, Stand };

struct ReloadCase
{
    const char* name;
    std::array<int, 3> hand;
    int ante;
    std::vector<Press> presses; // the last is the one reloaded in, at its first wait
    int accountAfterReload;
    std::string controlsAfterReload;
    std::string messageAfterReload;
};

// The record is ahead of the cards: during the waits of a hand it already holds the settled money,
// or the coming choice of Bet or Stand, so a reload there skips the turning.
TEST_F(KeptGameTest, AReloadInTheMiddleOfAHandResumesItAtItsStartOfBettingOrFindsItSettled)
{
    // Each game begins at 100. Three sevens pay 11:1 on 20, giving 320; the tie returns its 20;
    // the lost Bet costs 10 + 10, leaving 80; the Stand wins 4:1 on 10, giving 140. Losing 50 + 50
    // leaves 0, a game over, so that reload starts afresh at 100.
    const ReloadCase cases[] = {
        {"in the deal", {3, 5, 6}, 10, {Press::AnteUp}, 90, "cmdDouble cmdStand", "Spread 2 pays 4:1"},
        {"in the deal of three of a kind", {7, 7, 7}, 20, {Press::AnteUp}, 320, "cmdAnteUp labAnte UpDown",
         "Place ante to deal"},
        {"in the deal of a tie", {7, 3, 7}, 20, {Press::AnteUp}, 100, "cmdAnteUp labAnte UpDown", "Place ante to deal"},
        {"as a Bet's middle card turns", {3, 6, 6}, 10, {Press::AnteUp, Press::Bet}, 80, "cmdAnteUp labAnte UpDown",
         "Place ante to deal"},
        {"as a Stand's middle card turns", {3, 5, 6}, 10, {Press::AnteUp, Press::Stand}, 140,
         "cmdAnteUp labAnte UpDown", "Place ante to deal"},
        {"as the game is lost", {3, 6, 6}, 50, {Press::AnteUp, Press::Bet}, 100, "cmdAnteUp labAnte UpDown",
         "Place ante to deal"},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->cmdNewGame_Click();
        arrangeHands({c.hand});
        setAnteTo(c.ante);
        std::vector<int> keptInTheWait;
        for (const Press press : c.presses) {
            // Takes the record at the first wait of a press and ignores later ones. An empty copy
            // means none was taken yet, so it is cleared before each press, and the last press's
            // copy remains after the loop.
            clock.onWait = [&](int) {
                if (keptInTheWait.empty())
                    keptInTheWait = frontEnd.kept;
            };
            keptInTheWait.clear();
            if (press == Press::AnteUp)
                form->cmdAnteUp_Click();
            else if (press == Press::Bet)
                form->cmdDouble_Click();
            else
                form->cmdStand_Click();
        }
        clock.onWait = nullptr;
        reloadWith(keptInTheWait);

        EXPECT_EQ(account(), c.accountAfterReload);
        EXPECT_EQ(shownControls(), c.controlsAfterReload);
        EXPECT_EQ(message(), c.messageAfterReload);
        EXPECT_TRUE(form->Idle);
    }
}

TEST_F(KeptGameTest, AResumedHandPlaysOnAsItWouldHave)
{
    arrangeHands({{3, 5, 6}});
    setAnteTo(10);
    std::vector<int> keptInTheDeal;
    clock.onWait = [&](int) {
        if (keptInTheDeal.empty())
            keptInTheDeal = frontEnd.kept;
    };
    form->cmdAnteUp_Click();
    clock.onWait = nullptr;
    reloadWith(keptInTheDeal);

    // The record was taken while the deal was still running, yet the new window shows both outer
    // cards turned at once.
    EXPECT_EQ(form->Phase, TForm1::PhaseOuterTurned);
    EXPECT_EQ(window().focus, "cmdDouble");
    form->cmdDouble_Click();
    EXPECT_EQ(account(), 180) << "the ante taken before the reload, the second after it, and 4:1 on 20";
    EXPECT_EQ(ante(), 10);
}

TEST_F(KeptGameTest, QuitAndAGameOverKeepNoGameAndANewGameKeepsOneOf100)
{
    arrangeHands({{3, 5, 6}});
    form->cmdAnteUp_Click();
    form->cmdNewGame_Click();
    reload();
    expectFreshGame();

    form->cmdAnteUp_Click();
    form->cmdStand_Click();
    ASSERT_FALSE(frontEnd.kept.empty());
    form->cmdQuit_Click();
    EXPECT_TRUE(frontEnd.kept.empty());

    reloadWith({});
    // An account of 10 allows an ante of 5 and a Bet of 5. The middle 6 is not between 3 and 6, so
    // both are lost and the game is over at 0.
    form->StartGame(10);
    arrangeHands({{3, 6, 6}});
    form->cmdAnteUp_Click();
    form->cmdDouble_Click();
    ASSERT_EQ(message(), "Choose Game>Start Again");
    EXPECT_TRUE(frontEnd.kept.empty());
}

// A game the table keeps while waiting for Bet or Stand, which each case below alters.
KeptGame decisionAwaited()
{
    // The account is 100 less the ante of 10 already taken, while the limit of 50 is still half of
    // that 100. In this stage the limit may therefore exceed half of the 90 left.
    return {KeptGame::Stage::AwaitingDecision, 90, 10, 50, 0, deckWithHands({{3, 5, 6}})};
}

TEST_F(KeptGameTest, ARecordTheRulesCouldNotHaveKeptStartsAFreshGame)
{
    struct Case
    {
        const char* name;
        std::function<void(KeptGame&)> alter;
    };
    // Some cases change several fields to reach the rule they name. An account of 40 after an ante
    // of 50 was 90 before it, and half of that is 45. The limit of 55 is tried while the ante is
    // awaited, against half of 100; the limit of 105 comes with an account of 1000, so half the
    // account does not rule it out. The pair of sevens is a tie that the deal itself settles.
    const Case altered[] = {
        {"an account not in steps of 5", [](KeptGame& g) { g.account = 93; }},
        {"a negative account", [](KeptGame& g) { g.account = -10; }},
        {"a game over", [](KeptGame& g) { g.stage = KeptGame::Stage::AwaitingAnte, g.account = 5, g.ante = 5, g.stakeLimit = 5; }},
        {"an account beyond belief", [](KeptGame& g) { g.account = LargestKeptAccount + 5, g.stakeLimit = 100; }},
        {"an account at the integers' end", [](KeptGame& g) { g.account = INT_MAX - 4; }},
        {"an ante not in steps of 5", [](KeptGame& g) { g.ante = 12; }},
        {"no ante", [](KeptGame& g) { g.ante = 0; }},
        {"an ante above the stake limit", [](KeptGame& g) { g.ante = 55; }},
        {"an ante above half the account", [](KeptGame& g) { g.account = 40, g.ante = 50; }},
        {"a stake limit above half the account",
         [](KeptGame& g) { g.stage = KeptGame::Stage::AwaitingAnte, g.account = 100, g.stakeLimit = 55; }},
        {"a stake limit above 100", [](KeptGame& g) { g.account = 1000, g.stakeLimit = 105; }},
        {"a stake limit not in steps of 5", [](KeptGame& g) { g.stakeLimit = 48; }},
        {"a hand beyond the deck", [](KeptGame& g) { g.handNo = HandsPerDeck; }},
        {"a hand before the first", [](KeptGame& g) { g.handNo = -2; }},
        {"a card twice in the deck", [](KeptGame& g) { g.deck[51] = g.deck[0]; }},
        {"a card not in the deck", [](KeptGame& g) { g.deck[51] = 53; }},
        {"a deck before the first hand", [](KeptGame& g) { g.stage = KeptGame::Stage::AwaitingAnte, g.handNo = -1; }},
        {"a decision before the first hand", [](KeptGame& g) { g.handNo = -1, g.deck = {}; }},
        {"a decision on a pair", [](KeptGame& g) { g.deck = deckWithHands({{7, 3, 7}}); }},
        {"a stage the table has not", [](KeptGame& g) { g.stage = KeptGame::Stage(2); }},
    };
    for (const Case& c : altered) {
        SCOPED_TRACE(c.name);
        KeptGame game = decisionAwaited();
        c.alter(game);
        // The record is made from the altered game, so its check value matches and the rules on
        // the fields have to refuse it.
        reloadWith(keptGameRecord(game));
        expectFreshGame();
        EXPECT_EQ(frontEnd.kept, keptGameRecord({KeptGame::Stage::AwaitingAnte, 100, 5, 50, -1, {}}))
            << "the fresh game is kept over the altered one";
    }

    const std::vector<int> record = keptGameRecord(decisionAwaited());
    // Damages the stored numbers instead of the game, so the check value is not worked out anew;
    // each damage gets its own copy of the intact record.
    const auto damaged = [&](const std::function<void(std::vector<int>&)>& damage) {
        std::vector<int> copy = record;
        damage(copy);
        return copy;
    };
    const std::pair<const char*, std::vector<int>> damages[] = {
        {"a check value that does not match", damaged([](auto& r) { r.back() += 1; })},
        {"a field changed under the check value", damaged([](auto& r) { r[2] += 5; })},
        {"a field missing", damaged([](auto& r) { r.erase(r.begin() + 3); })},
        {"a field too many", damaged([](auto& r) { r.insert(r.begin() + 3, 0); })},
        {"another layout", damaged([](auto& r) { r[0] = 2; })},
    };
    for (const auto& [name, damagedRecord] : damages) {
        SCOPED_TRACE(name);
        reloadWith(damagedRecord);
        expectFreshGame();
    }

    // The unaltered record resumes: the cases above fail by their alteration alone.
    reloadWith(record);
    EXPECT_EQ(account(), 90);
    EXPECT_EQ(shownControls(), "cmdDouble cmdStand");
}

} // namespace
