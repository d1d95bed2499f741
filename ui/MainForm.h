#pragma once

#include "CardWindow.h"
#include "Rules.h"

#include <QImage>
#include <QMainWindow>
#include <QRegion>

#include <array>

class CardFaces;
class Clock;
class MessageLine;
class QAction;
class QLabel;
class QMenu;
class MenuBarKeyboard;
class QPushButton;
class QTimer;
class RandomSource;
class TableArea;
class TfrmAbout;
class Stepper;

// The table window. One class across several files, one concern each:
//   MainForm.cpp        creation, layout, menu, closing
//   MainFormHandCycle.cpp  antes, bets, settling, new games
//   MainFormPaint.cpp   the table's painting and the deal animation
//   MainFormBlink.cpp   the message line's flashing and the game-over blinker
//   MainFormKeys.cpp    the key hook, the stepper, Quit
//   MainFormHelp.cpp    help page, About box, web link
//   MainFormSpeech.cpp  the focus and what a screen reader hears of the table
class TForm1 : public QMainWindow, public CardWindow
{
    Q_OBJECT

public:
    // What the table shows, Phase's values; other parts read it as the number 0..3.
    static constexpr int PhasePlaceHolders = 0;
    static constexpr int PhaseLeftTurned = 1;
    static constexpr int PhaseOuterTurned = 2;
    static constexpr int PhaseAllFaces = 3;

    // The card slots, left to right; CardLeft and CardTop are indexed by them.
    enum Slot { LeftSlot = 1, MiddleSlot = 2, RightSlot = 3 };
    static constexpr std::array<Slot, 3> Slots{LeftSlot, MiddleSlot, RightSlot};

    TForm1(Clock& clock, RandomSource& random, CardFaces& cards, QWidget* parent = nullptr);
    ~TForm1() override;

    // False when the card library could not be initialised: the window is closed and must not be shown.
    bool created() const { return created_; }
    void setAboutBox(TfrmAbout* about) { frmAbout = about; }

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

    // Keyboard, stepper, Quit. FormShortCut answers whether it consumed the key.
    bool FormShortCut(int key);
    void UpDownClick();
    void cmdQuit_Click();

    // Help and links.
    void cmdHelpPlay_Click();
    void cmdHelpAbout_Click();
    void WebLink_Click();
    // The help page beside the program file, as the launcher takes it: its path, or its file URI
    // where the folder's name is not valid text.
    static QString helpPagePath(const QByteArray& programFile);

    // CardWindow: the table's off-screen surface.
    QImage& cardSurface() override { return surface_; }
    void cardSurfaceChanged(const QRect& logicalRect) override;

    // What the three slots show, in words.
    QString tableDescription() const;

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

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TableArea;

    // Creation, in order.
    void createControls();
    void createMenu();
    void FormCreate();
    void FormClose();

    // The table area's paint: the surface is redrawn from Phase and FaceShown unless the paint
    // only shows what the deal itself drew.
    void paintTable(QPainter& painter, const QRegion& region);
    // The window system shows the table again (uncovered, restored): it is drawn afresh.
    void tableExposed();
    void drawSlot(Slot slot);
    void ensureSurface();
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
    void setMessage(const QString& text);
    // Shows an outcome on the message line, announces it and flashes it.
    void flashOutcome(const QString& outcome);

    // The message line's looks.
    void exchangeMessageColours();
    void setMessageTransparent(bool transparent);

    // What the key hook does with a key in the table's present state.
    enum class KeyAction { PassOn, Nothing, AnteUp, Bet, NewGame, Stand, RaiseAnte, LowerAnte };
    KeyAction keyAction(int key) const;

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

    void showAnteControls(bool shown);
    void showBettingButtons(bool shown);

    Clock& clock_;
    RandomSource& random_;
    CardFaces& cards_;
    TfrmAbout* frmAbout = nullptr;
    bool created_ = false;

    // Which game a hand handler belongs to; a hand whose game is gone draws and credits nothing more.
    static constexpr int NoHand = -1;
    int gameNumber_ = 0;
    int handGame_ = NoHand;
    // A hand is on the stack: running, or abandoned and not yet back from its wait.
    bool handRunning_ = false;
    // A hand pressed while an abandoned one was still on the stack; it starts once that has unwound.
    HandPress pendingHand_ = HandPress::None;
    bool closing_ = false;

    QImage surface_;
    QImage imgBackGround;
    // Parts of the table that only the deal or the controls asked to repaint.
    QRegion dealDrawn_;
    QRegion controlsRegion_;
    bool surfaceStale_ = true;
    bool inFormPaint_ = false;
    // What each slot shows: a card number, or one of these.
    static constexpr int SlotShowsSymbol = 0;
    static constexpr int SlotShowsBack = -1;
    std::array<int, 4> slotShows_{};
    // What each slot showed when a screen reader was last told the table.
    std::array<int, 4> toldShows_{};

    TableArea* table_ = nullptr;
    MessageLine* labMessage = nullptr;
    QLabel* labAnte = nullptr;
    QLabel* labAccount = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdAnteUp = nullptr;
    QPushButton* cmdDouble = nullptr;
    QPushButton* cmdStand = nullptr;
    Stepper* UpDown = nullptr;
    QTimer* Blinker = nullptr;

    // Whether the menu bar holds the keyboard, which the key hook and the focus then leave to it.
    MenuBarKeyboard* menuKeyboard_ = nullptr;
    QMenu* Game1 = nullptr;
    QAction* New1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Quit1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Howtoplay1 = nullptr;
    QAction* AboutGapjack1 = nullptr;
};
