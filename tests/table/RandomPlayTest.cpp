// Random play: tens of thousands of random events on the table window, many of them inside the
// waits of a running hand, with the table's rules checked after every one. The seed is printed
// first; GAPJACK_RANDOM_PLAY_SEED=<seed> plays the same game again, and
// GAPJACK_RANDOM_PLAY_EVENTS=<count> plays longer or shorter.
#include "About.h"
#include "CardFaces.h"
#include "Deck.h"
#include "FakeClock.h"
#include "FakeFrontEnd.h"
#include "KeyCodes.h"
#include "MainForm.h"
#include "RandomSource.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    const char* text = std::getenv(name);
    char* end = nullptr;
    const unsigned long long value = text && *text ? std::strtoull(text, &end, 10) : 0;
    return end && *end == '\0' ? value : otherwise;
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

// Keys the game does not use, by their codes (Left, Right, Tab, Escape, A, Z, 0, Home, End,
// Backspace); none of them opens a menu, a box or the browser.
const int OtherKeys[] = {37, 39, 9, 27, 'A', 'Z', '0', 36, 35, 8};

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
        frontEnd_.whileModal = nullptr;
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
        form_ = std::make_unique<TForm1>(frontEnd_, clock_, shuffles_, cards_);
        ASSERT_TRUE(form_->created());
        about_ = std::make_unique<TfrmAbout>(frontEnd_, form_.get());
        form_->setAboutBox(about_.get());
        form_->show();
        ++newGames_;
        checkStartState("in a new window");
    }

    void reopenWindow()
    {
        reopenPending_ = false;
        EXPECT_FALSE(form_->isVisible()) << "Quit closes the table window";
        about_.reset();
        form_.reset();
        openWindow();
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
        case Event::KeypadEnter:
            newGame = gameOver;
            key(KeyCode::Enter);
            break;
        case Event::Shift:
            key(KeyCode::Shift);
            break;
        case Event::Space:
            key(KeyCode::Space);
            break;
        case Event::ArrowUp:
            key(KeyCode::Up);
            break;
        case Event::ArrowDown:
            key(KeyCode::Down);
            break;
        case Event::PageUp:
            key(KeyCode::PageUp);
            break;
        case Event::PageDown:
            key(KeyCode::PageDown);
            break;
        case Event::OtherKey:
            key(OtherKeys[roll(std::size(OtherKeys))]);
            break;
        case Event::ClickShownButton:
            clickShownButton();
            break;
        case Event::ClickStepperUp:
            clickStepperArrow(+1);
            break;
        case Event::ClickStepperDown:
            clickStepperArrow(-1);
            break;
        case Event::StartAgain:
            form_->New1->click();
            newGame = true;
            break;
        case Event::StartAgainKey:
            key(KeyCode::letter('N'), true);
            newGame = true;
            break;
        case Event::QuitAndReopen:
            form_->Quit1->click();
            reopenPending_ = true;
            break;
        case Event::QuitKeyAndReopen:
            key(KeyCode::letter('Q'), true);
            EXPECT_FALSE(form_->isVisible()) << "Ctrl+Q quits in every state";
            reopenPending_ = true;
            break;
        case Event::Repaint:
            fakeWindow(*form_).repaint();
            checkPaintedTable();
            break;
        case Event::About:
            openAndCloseAbout();
            break;
        case Event::BlinkerTick:
            // What the running blinker's timer would do at its next second.
            if (form_->Blinker->isActive())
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

    // As the window system delivers it: to the window's key hook, then to its menu.
    void key(int code, bool ctrl = false) { fakeWindow(*form_).pressKey(code, ctrl); }

    void clickShownButton()
    {
        std::vector<TButton*> shownButtons;
        for (TButton* button : {form_->cmdAnteUp, form_->cmdDouble, form_->cmdStand}) {
            if (button->isVisible())
                shownButtons.push_back(button);
        }
        if (shownButtons.empty())
            return;
        shownButtons[std::size_t(roll(int(shownButtons.size())))]->click();
    }

    void clickStepperArrow(int direction)
    {
        if (!shown("UpDown"))
            return;
        form_->UpDown->userStep(direction);
    }

    // While the box is up the table takes no input: Enter from the window system changes nothing.
    void openAndCloseAbout()
    {
        bool shownModally = false;
        frontEnd_.whileModal = [this, &shownModally](TForm& box) {
            shownModally = &box == about_.get();
            const std::string account = label("labAccount")->caption();
            const std::string message = label("labMessage")->caption();
            key(KeyCode::Enter);
            EXPECT_EQ(label("labAccount")->caption(), account);
            EXPECT_EQ(label("labMessage")->caption(), message);
            box.close();
        };
        form_->AboutGapjack1->click();
        frontEnd_.whileModal = nullptr;
        EXPECT_TRUE(shownModally) << "the About box is modal";
        EXPECT_FALSE(about_->isVisible());
    }

    TLabel* label(const char* name) const { return form_->find<TLabel>(name); }
    bool shown(const char* name) const
    {
        const auto* control = form_->find<TControl>(name);
        return control && !control->isHidden();
    }
    int number(const char* name) const { return decimalValue(label(name)->caption()); }
    TUpDown* stepper() const { return form_->UpDown; }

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
        ASSERT_EQ(label("labAnte")->caption(), "5");
        ASSERT_EQ(stepper()->Position(), 5);
        ASSERT_EQ(stepper()->Max, 50);
        ASSERT_EQ(label("labMessage")->caption(), "Place ante to deal");
        ASSERT_TRUE(label("labMessage")->isTransparent()) << "the message line is transparent";
        ASSERT_TRUE(shown("cmdAnteUp") && shown("labAnte") && shown("UpDown"));
        ASSERT_FALSE(shown("cmdDouble") || shown("cmdStand"));
        ASSERT_FALSE(form_->Blinker->isActive()) << "the game-over blinking has stopped";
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
    FakeFrontEnd frontEnd_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TfrmAbout> about_;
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
