// The help page, the About box and the web link.
#include "MainForm.h"

#include "About.h"
#include "Browser.h"
#include "MakerAddress.h"
#include "ProgramFolder.h"

#include <QFile>

QString TForm1::helpPagePath(const QByteArray& programFile)
{
    const QByteArray page = programFile.left(programFile.lastIndexOf('/') + 1) + "index.htm";
    if (ProgramFolder::namesAsText(page))
        return QFile::decodeName(page);
    // Text cannot name this file, a URI can: byte for byte, in escapes.
    return QStringLiteral("file://") + QString::fromLatin1(page.toPercentEncoding("/"));
}

void TForm1::cmdHelpPlay_Click()
{
    // The program's folder is known, or the card library beside it could not have been loaded.
    OpenInBrowser(helpPagePath(ProgramFolder::programFile()));
}

void TForm1::cmdHelpAbout_Click()
{
    if (frmAbout)
        frmAbout->showCentredOn(this);
}

void TForm1::WebLink_Click()
{
    OpenInBrowser(QString::fromLatin1(MakerWebAddress));
}
