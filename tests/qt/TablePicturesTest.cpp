// The table window and the About box as the screen shows them, menu bar included, compared with
// reference pictures at the screen's pixel ratio: run once on an ordinary screen and once, as
// table_pictures_test_ratio2, on one of twice the density.
#include "QtTableFixture.h"

#include "About.h"
#include "QtFormPeer.h"
#include "ReferencePictures.h"

#include <QBackingStore>
#include <QTest>
#include <QTimer>

#include <map>

namespace {

constexpr int TenOfHearts = cardNumber(10, Suit::Hearts);
constexpr int JackOfClubs = cardNumber(11, Suit::Clubs);
constexpr int QueenOfSpades = cardNumber(12, Suit::Spades);

class TablePictures : public QtTableFixture
{
protected:
    TablePictures()
    {
        // Active, as the player's window is. The button the game gives the focus shows no focus
        // mark: the style draws one only once the keyboard has moved the focus (Tab), and no
        // picture here is taken after that.
        form->show();
        window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
    }

    // What the window last handed to the screen, not a fresh rendering: the deal draws between
    // paints, and that is what the player sees.
    static QImage onScreen(QWidget* window)
    {
        QCoreApplication::processEvents();
        const auto* shown = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
        if (!shown)
            return window->grab().toImage();
        const qreal ratio = window->devicePixelRatio();
        return shown->copy(QRect(QPoint(0, 0), window->size() * ratio));
    }

    ::testing::AssertionResult looksLike(const char* state, QWidget* window = nullptr)
    {
        QWidget* shown = window ? window : this->window();
        const QString name = QStringLiteral("%1-ratio%2").arg(QLatin1String(state)).arg(shown->devicePixelRatio());
        return references.matches(name, onScreen(shown));
    }

    // Compares the window at the given waits of the next hand handler with the pictures named.
    void lookAtWaits(std::map<int, const char*> states)
    {
        clock.waits = 0;
        clock.onWait = [this, states](int wait) {
            if (const auto state = states.find(wait); state != states.end()) {
                EXPECT_TRUE(looksLike(state->second)) << "at wait " << wait;
            }
        };
    }

    // Compared exactly: drawn headless, the window gives the same pixels run after run, in the
    // sanitizer build as well, so any difference is a change of the looks.
    const ReferencePictures references{QStringLiteral(TABLE_REFERENCES_DIR)};
};

TEST_F(TablePictures, AtTheStart)
{
    EXPECT_EQ(message(), "Place ante to deal");
    EXPECT_TRUE(looksLike("start"));
}

TEST_F(TablePictures, AHandFromTheDealToItsFlashedOutcome)
{
    random.arrange(deckStartingWith({TenOfHearts, JackOfClubs, QueenOfSpades}));
    // The second wait: the left card turned, the middle and the right face down.
    lookAtWaits({{2, "deal-left-turned"}});
    form->cmdAnteUp_Click();
    EXPECT_EQ(message(), "Spread 1 pays 5:1");
    EXPECT_TRUE(looksLike("bet-or-stand"));

    // The middle card turns at the first wait; the flashing begins at the second, in the
    // normal look, and the third shows the flashed look.
    lookAtWaits({{2, "outcome"}, {3, "outcome-flashed"}});
    form->cmdStand_Click();
    EXPECT_EQ(account(), 125);
}

TEST_F(TablePictures, APairSettledAtOnce)
{
    random.arrange(deckWithHands({{7, 3, 7}}));
    // Two waits for the outer cards, one for the middle card, then the flash.
    lookAtWaits({{4, "pair"}});
    form->cmdAnteUp_Click();
    EXPECT_EQ(account(), 100);
}

TEST_F(TablePictures, GameOverInBothColourings)
{
    form->StartGame(10);
    random.arrange(deckWithHands({{3, 9, 9}}));
    form->cmdAnteUp_Click();
    form->cmdStand_Click();
    EXPECT_EQ(message(), "Choose Game>Start Again");
    EXPECT_TRUE(looksLike("game-over"));
    QMetaObject::invokeMethod(window()->findChild<QTimer*>(QStringLiteral("Blinker")), "timeout");
    EXPECT_TRUE(form->BlinkOn);
    EXPECT_TRUE(looksLike("game-over-exchanged"));
}

TEST_F(TablePictures, TheAboutBox)
{
    TfrmAbout about(frontEnd);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(about)));
    EXPECT_TRUE(looksLike("about", widgetOf(about)));
}

} // namespace
