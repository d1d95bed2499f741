// Random play: tens of thousands of random events on the table window, many of them inside the
// waits of a running hand, with the table's rules checked after every one. The seed is printed
// first; GAPJACK_RANDOM_PLAY_SEED=<seed> plays the same game again, and
// GAPJACK_RANDOM_PLAY_EVENTS=<count> plays longer or shorter.
#include "About.h"
#include "CardFaces.h"
#include "Deck.h"
#include "FakeClock.h"
#include "MainForm.h"
#include "QtPrinters.h"
#include "RandomSource.h"
#include "Stepper.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>

namespace {

constexpr int DefaultEvents = 20000;
// How deep events may nest: an event inside a wait of a hand that itself began inside a wait...
constexpr int MaxNesting = 3;
// The share of waits that get an event of their own, in percent.
constexpr int WaitEventChance = 40;

std::uint64_t environmentNumber(const char* name, std::uint64_t otherwise)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

enum class Event {
    Enter, KeypadEnter, Shift, Space, ArrowUp, ArrowDown, PageUp, PageDown, OtherKey,
    ClickShownButton, ClickStepperUp, ClickStepperDown, StartAgain, StartAgainKey, QuitAndReopen,
    QuitKeyAndReopen, Repaint, About, BlinkerTick,
};

// How often each event comes, out of the sum of the weights: mostly the keys and clicks that play.
struct WeightedEvent
{
    Event event;
    int weight;
};
constexpr WeightedEvent Events[] = {
    {Event::Enter, 20},           {Event::KeypadEnter, 3},      {Event::Shift, 8},
    {Event::Space, 3},            {Event::ArrowUp, 5},          {Event::ArrowDown, 4},
    {Event::PageUp, 2},           {Event::PageDown, 2},         {Event::OtherKey, 5},
    {Event::ClickShownButton, 15}, {Event::ClickStepperUp, 4},  {Event::ClickStepperDown, 3},
    {Event::StartAgain, 2},       {Event::StartAgainKey, 1},    {Event::QuitAndReopen, 1},
    {Event::QuitKeyAndReopen, 1}, {Event::Repaint, 8},          {Event::About, 1},
    {Event::BlinkerTick, 2},
};

// Keys the game does not use; none of them opens a menu, a box or the browser.
const Qt::Key OtherKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_A,
                             Qt::Key_Z,    Qt::Key_0,     Qt::Key_Home, Qt::Key_End,   Qt::Key_Backspace};

// Shuffles from the game's own seeded sequence, so every deck differs and a seed replays them all.
class SeededShuffles : public RandomSource
{
public:
    explicit SeededShuffles(std::uint64_t seed) : generator_(seed) {}
    void reseed() override {}
    int position(int count) override { return std::uniform_int_distribution<int>(0, count - 1)(generator_); }

private:
    std::mt19937_64 generator_;
};

class RandomPlay : public ::testing::Test
{
protected:
    RandomPlay()
        : seed_(environmentNumber("GAPJACK_RANDOM_PLAY_SEED",
                                  std::chrono::system_clock::now().time_since_epoch().count())),
          events_(static_cast<int>(environmentNumber("GAPJACK_RANDOM_PLAY_EVENTS", DefaultEvents))), dice_(seed_),
          shuffles_(seed_)
    {
        std::printf("Random play: seed %llu, %d events (GAPJACK_RANDOM_PLAY_SEED=%llu replays it)\n",
                    static_cast<unsigned long long>(seed_), events_, static_cast<unsigned long long>(seed_));
        std::fflush(stdout);
        clock_.onWait = [this](int) { duringWait(); };
        openWindow();
    }

    ~RandomPlay() override
    {
        clock_.onWait = nullptr;
    }

    void play()
    {
        while (played_ < events_ && !HasFatalFailure()) {
            playOne();
            if (reopenPending_)
                reopenWindow();
            // Whatever the events inside the waits did, a new game stays a new game once the
            // hands it cut short have given up.
            if (expectStartState_)
                checkStartState("after the interrupted hands returned");
            checkInvariants("at the top level");
        }
    }

    int waits() const { return clock_.waits; }
    int played_ = 0;
    int newGames_ = 0;
    int nestedEvents_ = 0;

private:
    int roll(int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice_); }

    Event randomEvent()
    {
        int total = 0;
        for (const WeightedEvent& e : Events)
            total += e.weight;
        int pick = roll(total);
        for (const WeightedEvent& e : Events) {
            if (pick < e.weight)
                return e.event;
            pick -= e.weight;
        }
        return Event::Enter;
    }

    void openWindow()
    {
        form_ = std::make_unique<TForm1>(clock_, shuffles_, cards_);
        ASSERT_TRUE(form_->created());
        // Owned by the window, so it goes when the window goes.
        form_->setAboutBox(new TfrmAbout(form_.get()));
        form_->show();
        activate();
        ++newGames_;
        checkStartState("in a new window");
    }

    void reopenWindow()
    {
        reopenPending_ = false;
        EXPECT_FALSE(form_->isVisible()) << "Quit closes the table window";
        form_.reset();
        openWindow();
    }

    void activate()
    {
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        ASSERT_TRUE(form_->isActiveWindow()) << "the key hook acts only while the table window is active";
    }

    // Each wait of a hand may get one event, up to a nesting depth, so a hand cut short by a new
    // game, or a new game's hand played inside the old hand's wait, come up often.
    void duringWait()
    {
        switch (roll(8)) {
        case 0:
            clock_.step = 100;
            break;
        case 1:
            // A wait that runs over midnight.
            clock_.now = FakeClock::Day - roll(300);
            break;
        default:
            clock_.step = GamePace::CardTurnMs;
            break;
        }
        if (depth_ >= MaxNesting || reopenPending_ || played_ >= events_ || HasFatalFailure()
            || roll(100) >= WaitEventChance)
            return;
        ++depth_;
        ++nestedEvents_;
        playOne();
        --depth_;
    }

    void playOne()
    {
        ++played_;
        const Event event = randomEvent();
        SCOPED_TRACE(testing::Message() << "event " << played_ << " (kind " << static_cast<int>(event)
                                        << ", nesting " << depth_ << ", seed " << seed_ << ")");
        // The rule of the Enter key at the end of a game: it starts a new one.
        const bool gameOver = !shown("cmdAnteUp") && !shown("cmdDouble") && form_->Idle;
        bool newGame = false;
        switch (event) {
        case Event::Enter:
            newGame = gameOver;
            key(Qt::Key_Return);
            break;
        case Event::KeypadEnter:
            newGame = gameOver;
            key(Qt::Key_Enter);
            break;
        case Event::Shift:
            key(Qt::Key_Shift);
            break;
        case Event::Space:
            key(Qt::Key_Space);
            break;
        case Event::ArrowUp:
            key(Qt::Key_Up);
            break;
        case Event::ArrowDown:
            key(Qt::Key_Down);
            break;
        case Event::PageUp:
            key(Qt::Key_PageUp);
            break;
        case Event::PageDown:
            key(Qt::Key_PageDown);
            break;
        case Event::OtherKey:
            key(OtherKeys[roll(std::size(OtherKeys))]);
            break;
        case Event::ClickShownButton:
            clickShownButton();
            break;
        case Event::ClickStepperUp:
            clickStepperArrow("UpDownUp");
            break;
        case Event::ClickStepperDown:
            clickStepperArrow("UpDownDown");
            break;
        case Event::StartAgain:
            form_->findChild<QAction*>(QStringLiteral("New1"))->trigger();
            newGame = true;
            break;
        case Event::StartAgainKey:
            key(Qt::Key_N, Qt::ControlModifier);
            newGame = true;
            break;
        case Event::QuitAndReopen:
            form_->findChild<QAction*>(QStringLiteral("Quit1"))->trigger();
            reopenPending_ = true;
            break;
        case Event::QuitKeyAndReopen:
            key(Qt::Key_Q, Qt::ControlModifier);
            EXPECT_FALSE(form_->isVisible()) << "Ctrl+Q quits in every state";
            reopenPending_ = true;
            break;
        case Event::Repaint:
            form_->centralWidget()->repaint();
            checkPaintedTable();
            break;
        case Event::About:
            openAndCloseAbout();
            break;
        case Event::BlinkerTick:
            // What the running blinker's timer would do at its next second.
            if (form_->findChild<QTimer*>()->isActive())
                form_->BlinkerTime();
            break;
        }
        if (reopenPending_)
            return;
        expectStartState_ = newGame;
        if (newGame) {
            ++newGames_;
            checkStartState("right after it");
        }
        checkInvariants("after the event");
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (!form_->isActiveWindow())
            activate();
        // As the window system delivers it: to the window, then to its focused control.
        QTest::keyClick(form_->windowHandle(), key, modifiers);
    }

    void clickShownButton()
    {
        QList<QPushButton*> shownButtons;
        for (const char* name : {"cmdAnteUp", "cmdDouble", "cmdStand"}) {
            if (shown(name))
                shownButtons << form_->findChild<QPushButton*>(QString::fromLatin1(name));
        }
        if (shownButtons.isEmpty())
            return;
        QTest::mouseClick(shownButtons[roll(shownButtons.size())], Qt::LeftButton);
    }

    void clickStepperArrow(const char* name)
    {
        if (!shown("UpDown"))
            return;
        QTest::mouseClick(form_->findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    // While the box is up the table takes no input: Enter from the window system changes nothing.
    void openAndCloseAbout()
    {
        bool closed = false;
        QTimer::singleShot(0, form_.get(), [this, &closed] {
            QWidget* box = QApplication::activeModalWidget();
            EXPECT_NE(box, nullptr) << "the About box is modal";
            const QString account = label("labAccount")->text();
            const QString message = label("labMessage")->text();
            QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
            EXPECT_EQ(label("labAccount")->text(), account);
            EXPECT_EQ(label("labMessage")->text(), message);
            if (box)
                box->close();
            closed = true;
        });
        form_->findChild<QAction*>(QStringLiteral("AboutGapjack1"))->trigger();
        EXPECT_TRUE(closed);
        activate();
    }

    QLabel* label(const char* name) const { return form_->findChild<QLabel*>(QString::fromLatin1(name)); }
    bool shown(const char* name) const
    {
        const auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(name));
        return widget && !widget->isHidden();
    }
    int number(const char* name) const { return label(name)->text().toInt(); }
    Stepper* stepper() const { return form_->findChild<Stepper*>(QStringLiteral("UpDown")); }

    void checkInvariants(const char* when)
    {
        SCOPED_TRACE(when);
        const int account = number("labAccount");
        ASSERT_GE(account, 0) << "the account never goes below 0";

        const bool anteControls = shown("cmdAnteUp") || shown("labAnte") || shown("UpDown");
        const bool bettingButtons = shown("cmdDouble") || shown("cmdStand");
        ASSERT_FALSE(anteControls && bettingButtons) << "the ante controls and Bet and Stand take turns";
        ASSERT_EQ(shown("cmdAnteUp") && shown("labAnte"), shown("cmdAnteUp") || shown("labAnte"));
        ASSERT_EQ(shown("cmdAnteUp") && shown("UpDown"), shown("cmdAnteUp") || shown("UpDown"));
        ASSERT_EQ(shown("cmdDouble"), shown("cmdStand"));

        if (shown("cmdAnteUp")) {
            const int ante = number("labAnte");
            const int limit = stepper()->Max;
            ASSERT_LE(5, ante);
            ASSERT_LE(ante, limit);
            ASSERT_LE(limit, account / 2);
            ASSERT_LE(limit, 100);
            ASSERT_EQ(stepper()->Position(), ante) << "the stepper agrees with labAnte";
        }
        ASSERT_GE(form_->HandNo, -1);
        ASSERT_LT(form_->HandNo, HandsPerDeck);
        // Before the first deal of a game the table shows only the place-holders. The deck itself
        // is read at 3 × HandNo and beyond, so a read with HandNo -1 would fall before its start:
        // in the sanitizer build the bounds check stops the test right there.
        if (form_->HandNo == -1) {
            ASSERT_EQ(form_->Phase, TForm1::PhasePlaceHolders);
        }
        if (bettingButtons) {
            ASSERT_TRUE(form_->Idle);
            ASSERT_EQ(form_->Phase, TForm1::PhaseOuterTurned) << "Bet and Stand are offered with both outer cards up";
        }
    }

    // A paint draws from Phase, HandNo and the deck: with no hand dealt it names no card.
    void checkPaintedTable()
    {
        if (form_->HandNo == -1) {
            ASSERT_EQ(form_->tableDescription(), "Left: empty. Middle: empty. Right: empty.");
        }
    }

    void checkStartState(const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(number("labAccount"), 100);
        ASSERT_EQ(label("labAnte")->text(), "5");
        ASSERT_EQ(stepper()->Position(), 5);
        ASSERT_EQ(stepper()->Max, 50);
        ASSERT_EQ(label("labMessage")->text(), "Place ante to deal");
        ASSERT_FALSE(label("labMessage")->autoFillBackground()) << "the message line is transparent";
        ASSERT_TRUE(shown("cmdAnteUp") && shown("labAnte") && shown("UpDown"));
        ASSERT_FALSE(shown("cmdDouble") || shown("cmdStand"));
        ASSERT_FALSE(form_->findChild<QTimer*>()->isActive()) << "the game-over blinking has stopped";
        ASSERT_EQ(form_->HandNo, -1);
        ASSERT_EQ(form_->Phase, TForm1::PhasePlaceHolders);
        ASSERT_TRUE(form_->Idle);
    }

    const std::uint64_t seed_;
    const int events_;
    std::mt19937_64 dice_;
    SeededShuffles shuffles_;
    FakeClock clock_;
    CardFaces cards_;
    std::unique_ptr<TForm1> form_;
    int depth_ = 0;
    bool reopenPending_ = false;
    bool expectStartState_ = false;
};

TEST_F(RandomPlay, TheTableKeepsItsRulesThroughTensOfThousandsOfRandomEvents)
{
    play();
    std::printf("Played %d events (%d inside the waits of a hand), %d new games, %d waits\n", played_,
                nestedEvents_, newGames_, waits());
}

} // namespace
