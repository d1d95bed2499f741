// The help page, the About box and the web link.
#include "MainForm.h"

#include "About.h"
#include "HelpPage.h"
#include "MakerAddress.h"

void TForm1::cmdHelpPlay_Click()
{
    // The program's folder is known, or the card library beside it could not have been loaded.
    frontEnd().openPageInBrowser(helpPagePath(frontEnd().programFile(), frontEnd().folderSeparators()));
}

void TForm1::setAboutBox(TfrmAbout* about)
{
    frmAbout = about;
    if (frmAbout)
        frmAbout->onHelp = [this] { cmdHelpPlay_Click(); };
}

void TForm1::cmdHelpAbout_Click()
{
    if (frmAbout)
        frmAbout->showCentredOn(*this);
}

void TForm1::WebLink_Click()
{
    frontEnd().openInBrowser(MakerWebAddress);
}
