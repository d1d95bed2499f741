#pragma once

#include "Controls.h"

// Where the About box's outer frame goes so that it stands centred on the main window's frame.
// The halves truncate toward zero, so a box larger than the main window lies one pixel nearer to
// its left or top than a floor would put it. It is not kept within the screen.
Point aboutBoxPosition(Rect mainFrame, Size aboutFrame);

// The About box: the game's name and version, a word from its maker and the maker's web address.
// One instance lives from start-up to the end, hidden between showings.
class TfrmAbout : public TForm
{
public:
    // `mainWindow` is the window it is shown over, where there is one.
    explicit TfrmAbout(FrontEnd& frontEnd, TForm* mainWindow = nullptr);

    // Centres the box on the main window with its present size, then shows it modally.
    void showCentredOn(TForm& mainWindow);

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TImage* Image1 = nullptr;
    TButton* Button1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;

    void Label3Click();
    // The game's help, which F1 opens over the box as it does at the table.
    std::function<void()> onHelp;

private:
    void createTitle();
    void createPicture();
    void createWebAddress();
    void createButton();
    void createKeys();
};
