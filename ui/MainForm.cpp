// The table window: creation, layout, menu and closing.
#include "MainForm.h"

#include "CardFaces.h"
#include "TableLayout.h"

TForm1::TForm1(FrontEnd& frontEnd, Clock& clock, RandomSource& random, CardFaces& cards)
    : TForm(frontEnd, TableLayout::Form), clock_(clock), random_(random), cards_(cards)
{
    // Order matters: FormCreate starts a game, which writes to the labels, stepper, buttons and
    // Blinker made here.
    createControls();
    createMenu();
    onPaint = [this] { FormPaint(); };
    onClose = [this] { FormClose(); };
    onShortCut = [this](int key) { return FormShortCut(key); };
    // Asks without acting, as keyAction is const. KeyAction::Nothing still answers true, so such a
    // key counts as taken; only PassOn answers false.
    onShortCutQuery = [this](int key) { return keyAction(key) != KeyAction::PassOn; };
    onKeyUpAlone = [this](int key) { return FormKeyUpAlone(key); };
    onKeyUpAloneQuery = [this](int key) { return standsOnRelease(key); };
    FormCreate();
}

void TForm1::createControls()
{
    labMessage = add<TLabel>(TableLayout::labMessage);
    labAnte = add<TLabel>(TableLayout::labAnte);
    labAccount = add<TLabel>(TableLayout::labAccount);
    Label1 = add<TLabel>(TableLayout::Label1);
    Label2 = add<TLabel>(TableLayout::Label2);
    Label2->onClick = [this] { WebLink_Click(); };
    imgBackGround = add<TImage>(TableLayout::imgBackGround);

    cmdAnteUp = add<TButton>(TableLayout::cmdAnteUp);
    cmdDouble = add<TButton>(TableLayout::cmdDouble);
    cmdStand = add<TButton>(TableLayout::cmdStand);
    cmdAnteUp->onClick = [this] { cmdAnteUp_Click(); };
    cmdDouble->onClick = [this] { cmdDouble_Click(); };
    cmdStand->onClick = [this] { cmdStand_Click(); };

    UpDown = add<TUpDown>(TableLayout::UpDown);
    UpDown->onClick = [this] { UpDownClick(); };

    // TabOrder holds names, so the controls it lists have to be added before this lookup.
    std::vector<TControl*> tabOrder;
    for (const char* name : TableLayout::TabOrder)
        tabOrder.push_back(find<TControl>(name));
    setTabOrder(tabOrder);

    Blinker = add<TTimer>(TableLayout::Blinker, TableLayout::BlinkerIntervalMs);
    Blinker->onTimer = [this] { BlinkerTime(); };
}

void TForm1::createMenu()
{
    MainMenu1 = addMenu(TableLayout::MainMenu1, TableLayout::Menus);
    Game1 = find<TMenuItem>("Game1");
    New1 = find<TMenuItem>("New1");
    N2 = find<TMenuItem>("N2");
    Quit1 = find<TMenuItem>("Quit1");
    Help1 = find<TMenuItem>("Help1");
    Howtoplay1 = find<TMenuItem>("Howtoplay1");
    AboutGapjack1 = find<TMenuItem>("AboutGapjack1");
    New1->onClick = [this] { cmdNewGame_Click(); };
    Quit1->onClick = [this] { cmdQuit_Click(); };
    Howtoplay1->onClick = [this] { cmdHelpPlay_Click(); };
    AboutGapjack1->onClick = [this] { cmdHelpAbout_Click(); };
}

void TForm1::FormCreate()
{
    // On failure no game starts and created_ stays false, which makes GameProgram skip the About
    // box and started() answer false.
    if (!cards_.InitializeDeck(cardWindow())) {
        frontEnd().showMessage(TableLayout::ApplicationTitle,
                               "Sorry. Unable to locate or open " + CardFaces::libraryFileName());
        close();
        return;
    }
    for (Slot slot : Slots) {
        // Slots count from 1, so the left card sits at FirstSlot, the middle one spacing further
        // and the right two.
        CardLeft[slot] = TableLayout::FirstSlot.x + TableLayout::SlotSpacing * (slot - LeftSlot);
        CardTop[slot] = TableLayout::FirstSlot.y;
    }
    // The odds announced and the bets settled both read this copy, so it is filled before a hand
    // can run.
    for (std::size_t spread = 0; spread < PayTable.size(); ++spread)
        PayTable[spread] = StandardPayTable[spread];
    BlinkOn = false;
    created_ = true;
    // Read before the new game is kept over it.
    const std::vector<int> kept = frontEnd().keptGame();
    // Leaves HandNo at -1, so the first ante of a fresh game moves it to 0 and shuffles.
    StartGame(StartingAccount);
    resumeKeptGame(kept);
}

void TForm1::FormClose()
{
    // Stops the timer and swaps the message colours back if a blink left them exchanged; the swap
    // back works only while Phase is still PhaseAllFaces.
    ResetBlinker();
    // Quitting ends the game: the next run starts afresh.
    keepNothing();
}
