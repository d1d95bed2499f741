#pragma once

#include "CardSurface.h"
#include "Controls.h"
#include "Rules.h"

#include <array>
#include <string>
#include <vector>

class CardFaces;
struct KeptGame;
class Clock;
class RandomSource;
class TfrmAbout;

// The table window, without a toolkit: a form of the window library in Controls.h, with the
// game's state as members and its behaviour as event handlers. One class across several files,
// one concern each:
//   MainForm.cpp           creation from TableLayout.h (every number and text of the layout),
//                          FormCreate, FormClose
//   MainFormHandCycle.cpp  antes, bets, settling, new games
//   MainFormPaint.cpp      the table's painting and the deal animation with its timed wait
//   MainFormBlink.cpp      the message line's flashing and the game-over blinker
//   MainFormKeys.cpp       the key hook on the key codes of KeyCodes.h, the stepper, Quit
//   MainFormHelp.cpp       help page (HelpPage.h), About box (web/About.h), web link
//   MainFormKeptGame.cpp   the game kept for a page's reload (KeptGame.h), and resumed
//   MainFormSpeech.cpp     the focus and what a screen reader hears: the spoken texts, and when
//                          the message line announces them
// Beside it: Controls.h, the controls and the form with its surface and paint rule;
// FrontEnd.h, what a front-end supplies; GameProgram.h, the start-up order.
// A front-end shows it through the peers of its controls and decides none of its rules: qt/ on the
// Linux desktop, win32/ on Windows, and the recording fake the tests of the game play it on
// (tests/support/FakeFrontEnd.h).
class TForm1 : public TForm
{
public:
    // What the table shows, Phase's values; other parts read it as the number 0..3.
    static constexpr int PhasePlaceHolders = 0;
    static constexpr int PhaseLeftTurned = 1;
    static constexpr int PhaseOuterTurned = 2;
    static constexpr int PhaseAllFaces = 3;

    // The card slots, left to right; CardLeft and CardTop are indexed by them.
    enum Slot { LeftSlot = 1, MiddleSlot = 2, RightSlot = 3 };
    static constexpr std::array<Slot, 3> Slots{LeftSlot, MiddleSlot, RightSlot};

    TForm1(FrontEnd& frontEnd, Clock& clock, RandomSource& random, CardFaces& cards);

    // False when the card library could not be initialised: the window is closed and must not be shown.
    bool created() const { return created_; }
    void setAboutBox(TfrmAbout* about);

    // Hand cycle.
    void StartGame(int account);
    void StopGame();
    void cmdAnteUp_Click();
    void cmdDouble_Click();
    void cmdStand_Click();
    void cmdNewGame_Click();
    void ShuffleDeck();

    // Painting and the deal.
    void FormPaint();
    void ShowOneCard(int card, Slot slot);
    void ShowSomeCards();
    void ShowAllCards();
    void WaitDelay();

    // The message line.
    void BlinkMessage();
    void BlinkerTime();
    void ResetBlinker();

    // Keyboard, stepper, Quit. FormShortCut answers whether it consumed the key pressed,
    // FormKeyUpAlone whether it acted on the key released alone.
    bool FormShortCut(int key);
    bool FormKeyUpAlone(int key);
    void UpDownClick();
    void cmdQuit_Click();

    // Help and links.
    void cmdHelpPlay_Click();
    void cmdHelpAbout_Click();
    void WebLink_Click();

    // What the three slots show, in words.
    std::string tableDescription() const;

    // Game state.
    int HandNo = 0;
    int Stake = 0;
    int Spread = 0;
    bool Idle = false;
    PayTableArray PayTable{};
    int Phase = 0;
    bool FaceShown = false;
    std::array<int, 4> CardLeft{}; // by Slot; index 0 unused
    std::array<int, 4> CardTop{};
    int DelayStart = 0;
    int DelayNow = 0;
    int DelayMs = 0;
    bool BlinkOn = false;

    // The controls.
    TLabel* labMessage = nullptr;
    TLabel* labAnte = nullptr;
    TLabel* labAccount = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TImage* imgBackGround = nullptr;
    TButton* cmdAnteUp = nullptr;
    TButton* cmdDouble = nullptr;
    TButton* cmdStand = nullptr;
    TUpDown* UpDown = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* Game1 = nullptr;
    TMenuItem* New1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* Quit1 = nullptr;
    TMenuItem* Help1 = nullptr;
    TMenuItem* Howtoplay1 = nullptr;
    TMenuItem* AboutGapjack1 = nullptr;
    TTimer* Blinker = nullptr;

private:
    // Creation, in order.
    void createControls();
    void createMenu();
    void FormCreate();
    void FormClose();

    // The card library draws on the window's canvas through this.
    CardSurface* cardWindow();
    static void cardDrawn(void* form, int x, int y, int width, int height);
    void drawSlot(Slot slot);
    void drawCardAt(int card, Slot slot);
    void drawBackAt(Slot slot);
    void drawSymbolAt(Slot slot);
    void recordSlot(Slot slot, int shows);

    // The focus goes to the control a player presses next, or to the table while none shows.
    void placeFocus();
    // A screen reader hears the news once it shows: the cards turned since the last announcement,
    // the message line, and once Bet or Stand has settled a hand the account; in words that a
    // voice reads without punctuation, short enough to be heard before the next key press.
    void announceNews();
    // A slot that shows a back or the empty symbol again has its next card told afresh.
    void forgetToldSlot(Slot slot);
    // The message line in words, for reviewing the screen.
    void updateSpokenMessage();

    // Money lives in the captions.
    int account() const;
    void setAccount(int value);
    int ante() const;
    void setAnte(int value);
    void moveAnte(int value);
    int stakeLimit() const;
    void setStakeLimit(int value);
    void setMessage(const std::string& text);
    // Shows an outcome on the message line, announces it and flashes it.
    void flashOutcome(const std::string& outcome);

    // The message line's looks.
    void exchangeMessageColours();
    void setMessageTransparent(bool transparent);

    // What the key hook does with a key in the table's present state.
    enum class KeyAction { PassOn, Nothing, AnteUp, Bet, NewGame, StandOnRelease, RaiseAnte, LowerAnte };
    KeyAction keyAction(int key) const;
    // Whether the key released alone stands.
    bool standsOnRelease(int key) const;

    // The hand buttons' presses, which the buttons, the accessibility action and the key hook all
    // reach through their handlers.
    enum class HandPress { None, AnteUp, Bet, Stand };
    void pressHand(HandPress press);
    bool handButtonShown(HandPress press) const;
    // Runs one hand; a new game or the window closing abandons it at the wait it is in.
    void runHand(HandPress press);
    bool handAbandoned() const;
    void anteUp();
    void bet();
    void settle();
    void readyForNextAnte();

    // The hand's odds on the message line, and Bet and Stand offered.
    void announceOdds();

    // The game is kept (KeptGame.h) at each point the table waits for the player, and found again
    // when the window is made: waiting for the ante with this money and the deck as it stands; a
    // hand settled, with the account it leaves; nothing, once the game is over or the window closed.
    void keepGame(const KeptGame& game);
    void keepAwaitingAnte(int account, int ante, int stakeLimit);
    void keepSettledHand(int accountAfter);
    void keepNothing();
    // A record read back from an earlier run; a game the rules could not have kept leaves the new
    // game with 100 as it is.
    void resumeKeptGame(const std::vector<int>& record);

    void showAnteControls(bool shown);
    void showBettingButtons(bool shown);

    Clock& clock_;
    RandomSource& random_;
    CardFaces& cards_;
    TfrmAbout* frmAbout = nullptr;
    bool created_ = false;
    CardSurface cardWindow_{};

    // Which game a hand handler belongs to; a hand whose game is gone draws and credits nothing more.
    static constexpr int NoHand = -1;
    int gameNumber_ = 0;
    int handGame_ = NoHand;
    // A hand is on the stack: running, or abandoned and not yet back from its wait.
    bool handRunning_ = false;
    // A hand pressed while an abandoned one was still on the stack; it starts once that has unwound.
    HandPress pendingHand_ = HandPress::None;
    // Shift was last pressed while Stand showed, and no hand was pressed since: its release alone
    // stands. A Shift held across a click of Ante Up never stands on the hand it dealt.
    bool shiftPressedAtStand_ = false;

    // What each slot shows: a card number, or one of these.
    static constexpr int SlotShowsSymbol = 0;
    static constexpr int SlotShowsBack = -1;
    std::array<int, 4> slotShows_{};
    // What each slot showed when a screen reader was last told the table.
    std::array<int, 4> toldShows_{};
};
