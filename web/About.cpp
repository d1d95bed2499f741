#include "About.h"

#include "AboutPicture.h"
#include "KeyCodes.h"
#include "MakerAddress.h"

namespace {

// The box's own text face; the desktop picks the nearest face it has.
constexpr FontDesign WindowFont{"MS Sans Serif", 11};
constexpr FontDesign TitleFont{"Arial", 24, true, true};
constexpr FontDesign LinkFont{"MS Sans Serif", 11, false, false, true};
constexpr Rgb Blue{0, 0, 255};

// A client area that, with a usual sizeable frame and title bar, makes an outer 307 × 184.
constexpr FormDesign Box{"frmAbout", "About Gapjack", FormDesign::Kind::Dialog, {299, 157}, {204, 142},
                         FormDesign::Background::ButtonFace, {}, {}, &WindowFont};

const LabelDesign Title{"Label1", {88, 8, 206, 33}, "Gapjack v2.0", &TitleFont, {}, {}, true, Across::Centre, Down::Top};
// The words name what the program is built on, which differs between the two systems.
#ifdef _WIN32
constexpr const char* AboutWords = "A card game of the in-between. Written in C++ for Windows.";
#elif defined(__EMSCRIPTEN__)
constexpr const char* AboutWords = "A card game of the in-between. Written in C++ for web browsers.";
#else
constexpr const char* AboutWords = "A card game of the in-between. Written in C++ with Qt.";
#endif
const LabelDesign Words{"Label2", {88, 49, 206, 31}, AboutWords,
                        nullptr, {}, {}, true, Across::Left, Down::Top, true};
constexpr ImageDesign Picture{"Image1", {8, 8, 72, 97}};
const LabelDesign WebWord{"Label4", {90, 90, 26, 15}, "Web:", nullptr, {}, {}, true, Across::Left, Down::Top, true};
const LabelDesign WebAddress{"Label3", {121, 90, 159, 15}, MakerWebHost, &LinkFont, Blue, {}, true,
                             Across::Right, Down::Top, true, false, false, true};
const ButtonDesign Ok{"Button1", {104, 124, 91, 26}, "OK", &WindowFont, {}, {}, true, true};

} // namespace

Point aboutBoxPosition(Rect mainFrame, Size aboutFrame)
{
    // C++'s division truncates toward zero, as the box has always been placed.
    return {(mainFrame.width - aboutFrame.width) / 2 + mainFrame.left,
            (mainFrame.height - aboutFrame.height) / 2 + mainFrame.top};
}

TfrmAbout::TfrmAbout(FrontEnd& frontEnd, TForm* mainWindow) : TForm(frontEnd, Box, mainWindow)
{
    createTitle();
    createPicture();
    createWebAddress();
    createButton();
    createKeys();
}

void TfrmAbout::createTitle()
{
    Label1 = add<TLabel>(Title);
    Label2 = add<TLabel>(Words);
}

void TfrmAbout::createPicture()
{
    Image1 = add<TImage>(Picture);
    Image1->setPicture(aboutPicture());
}

void TfrmAbout::createWebAddress()
{
    Label4 = add<TLabel>(WebWord);
    Label3 = add<TLabel>(WebAddress);
    Label3->onClick = [this] { Label3Click(); };
}

void TfrmAbout::createButton()
{
    Button1 = add<TButton>(Ok);
    // The only control that takes the focus, so Enter and Space reach it from the start.
    Button1->setFocus();
    Button1->onClick = [this] { close(); };
}

void TfrmAbout::createKeys()
{
    // F1 is the game's help in whichever of its windows is in front.
    onShortCutQuery = [this](int key) { return key == KeyCode::F1 && onHelp; };
    onShortCut = [this](int key) {
        if (key != KeyCode::F1 || !onHelp)
            return false;
        onHelp();
        return true;
    };
}

void TfrmAbout::showCentredOn(TForm& mainWindow)
{
    const Rect mainFrame = mainWindow.frameGeometry();
    Size aboutFrame = frameGeometry().size();
    // Before its first showing the window system has not told us the box's frame; the main
    // window's is the best guess.
    if (aboutFrame == windowSize()) {
        const Size mainInside = mainWindow.windowSize();
        aboutFrame.width += mainFrame.width - mainInside.width;
        aboutFrame.height += mainFrame.height - mainInside.height;
    }
    moveFrame(aboutBoxPosition(mainFrame, aboutFrame));
    showModal();
}

void TfrmAbout::Label3Click()
{
    frontEnd().openInBrowser(MakerWebAddressShort);
}
