// The card library's values, names and its answers to bad input, through the real loaded library.
#include "CardFaces.h"
#include "TestCardWindow.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Every test gets a fresh fixture, so changes recorded in one test's window never reach another.
// The assertion in SetUp stops a test before its body runs if the library did not load, so the
// bodies may rely on a working deck.
class CardLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(cards.InitializeDeck(&window)); }

    TestCardWindow window;
    CardFaces cards;
};

// Looked up by value minus one, so the order must be that of the ranks: value 1 gives "ace", value
// 13 gives "king".
const QStringList RankWords = {"ace",   "two",  "three", "four", "five",  "six", "seven",
                               "eight", "nine", "ten",   "jack", "queen", "king"};

TEST_F(CardLibraryTest, everyValueBelongsToExactlyFourCardsInRankOrder)
{
    QMap<int, int> cardsPerValue;
    for (int card = 1; card <= 52; ++card) {
        const int value = cards.GetCardValue(card);
        ASSERT_GE(value, 1) << card;
        ASSERT_LE(value, 13) << card;
        ++cardsPerValue[value];
        // Cards 1, 14, 27 and 40 have no lower neighbour in their own suit: 14 % 13 is 1 and is
        // passed over, while 15 is compared with 14.
        if (card % 13 != 1) {
            EXPECT_EQ(value, cards.GetCardValue(card - 1) + 1) << "neighbouring ranks at card " << card;
        }
    }
    for (int value = 1; value <= 13; ++value)
        EXPECT_EQ(cardsPerValue.value(value), 4) << "value " << value;
    EXPECT_EQ(cards.GetCardValue(1), 1);
    EXPECT_EQ(cards.GetCardValue(52), 13);
}

TEST_F(CardLibraryTest, namesSayRankAndSuit)
{
    const struct
    {
        int card;
        const char* name;
    } examples[] = {{1, "ace of clubs"},      {13, "king of clubs"},  {25, "queen of diamonds"},
                    {33, "seven of hearts"},  {36, "ten of hearts"},  {40, "ace of spades"},
                    {52, "king of spades"}};
    for (const auto& example : examples)
        EXPECT_EQ(cards.CardName(example.card), example.name) << example.card;
}

TEST_F(CardLibraryTest, namesAreDistinctAndAgreeWithValues)
{
    // A set drops duplicates, so its final size of 52 shows that no two cards share a name.
    QSet<QString> names;
    for (int card = 1; card <= 52; ++card) {
        const QString name = QString::fromStdString(cards.CardName(card));
        names.insert(name);
        EXPECT_TRUE(name.startsWith(RankWords.at(cards.GetCardValue(card) - 1) + " of "))
            << card << " " << name.toStdString();
    }
    EXPECT_EQ(names.size(), 52);
}

TEST_F(CardLibraryTest, numbersOutsideTheDeckHaveNoValueNameOrPicture)
{
    // A deep copy, so that later drawing on the window cannot alter the picture it is compared
    // with.
    const QImage before = window.cardSurface().copy();
    for (int card : {INT_MIN, -1, 0, 53, 54, INT_MAX}) {
        EXPECT_EQ(cards.GetCardValue(card), 0) << card;
        EXPECT_EQ(cards.CardName(card), "") << card;
        cards.DrawCard(&window, card, 10, 10);
    }
    EXPECT_EQ(window.cardSurface(), before);
    EXPECT_TRUE(window.changes.isEmpty());
}

TEST_F(CardLibraryTest, noWindowOrNoSurfaceDrawsNothing)
{
    EXPECT_FALSE(CardFaces().InitializeDeck(nullptr));

    cards.DrawCard(nullptr, 1, 10, 10);
    cards.DrawBack(nullptr, 3, 10, 10);
    cards.DrawSymbol(nullptr, 3, 10, 10);

    // This window is not null but is zero pixels wide and high, a case apart from the null
    // pointers above.
    TestCardWindow noSurface(1.0, QSize(0, 0));
    cards.DrawCard(&noSurface, 1, 0, 0);
    cards.DrawBack(&noSurface, 3, 0, 0);
    cards.DrawSymbol(&noSurface, 3, 0, 0);
    EXPECT_TRUE(noSurface.changes.isEmpty());
}

TEST_F(CardLibraryTest, pictureHangingOverTheSurfaceEdgeIsCutOff)
{
    cards.DrawCard(&window, 1, -40, 150);
    cards.DrawCard(&window, 1, 100, 0);
    // The place reported is the whole card's, negative x included, not only the part left on the
    // surface.
    EXPECT_EQ(window.changes, QList<QRect>({{-40, 150, CardWidth, CardHeight}, {100, 0, CardWidth, CardHeight}}));
    // The first card loses its left 40 columns, so surface column 0 shows the picture's column 40.
    // In the second card, drawn at x = 100, that column lies at 140.
    EXPECT_EQ(window.pixelsOf({0, 150, 37, 50}), window.pixelsOf({140, 0, 37, 50}));
}

TEST_F(CardLibraryTest, everyDesignNumberGivesTheOneBackAndTheOneSymbol)
{
    cards.DrawBack(&window, 3, 0, 0);
    cards.DrawSymbol(&window, 3, 100, 0);
    const QImage back = window.pixelsOf({0, 0, CardWidth, CardHeight});
    const QImage symbol = window.pixelsOf({100, 0, CardWidth, CardHeight});
    for (int design : {INT_MIN, -1, 0, 1, 2, 4, INT_MAX}) {
        // A fresh window for each design, so that pixels of an earlier one cannot hide a drawing
        // that failed.
        TestCardWindow other;
        cards.DrawBack(&other, design, 0, 0);
        cards.DrawSymbol(&other, design, 100, 0);
        EXPECT_EQ(other.pixelsOf({0, 0, CardWidth, CardHeight}), back) << design;
        EXPECT_EQ(other.pixelsOf({100, 0, CardWidth, CardHeight}), symbol) << design;
    }
}

} // namespace
