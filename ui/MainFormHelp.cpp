// The help page, the About box and the web link.
#include "MainForm.h"

#include "About.h"
#include "Browser.h"
#include "MakerAddress.h"

#include <QCoreApplication>

QString TForm1::helpPagePath(const QString& programPath)
{
    const qsizetype separator = programPath.lastIndexOf(QLatin1Char('/'));
    return programPath.left(separator + 1) + QStringLiteral("index.htm");
}

void TForm1::cmdHelpPlay_Click()
{
    OpenInBrowser(helpPagePath(QCoreApplication::applicationFilePath()));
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
