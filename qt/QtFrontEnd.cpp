/*
 * Turns the game's neutral requests into Qt widgets and desktop calls. A window request becomes a
 * dialog or main-window peer, a message runs in a blocking box, and both browser requests end in
 * the same desktop call.
 */
#include "QtFrontEnd.h"

#include "FileNameText.h"
#include "FramePlacement.h"
#include "Placement.h"
#include "ProgramFolder.h"
#include "QtBrowser.h"
#include "QtFormPeer.h"
#include "QtGeometry.h"

#include <QMessageBox>

std::unique_ptr<FormPeer> QtFrontEnd::createForm(TForm& form, const FormDesign& design, TForm* owner)
{
    // Only a dialog makes use of the owner, and it may be null.
    if (design.kind == FormDesign::Kind::Dialog)
        return makeDialogPeer(form, design, owner ? widgetOf(*owner) : nullptr);
    return makeMainWindowPeer(form, design);
}

void QtFrontEnd::showMessage(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    // Attached before exec(), which does not return until the box is closed.
    new FramePlacement(&box, [](const QSize& frameSize, const QRect& available) {
        return toQt(centredFrameCorner(fromQt(frameSize), fromQt(available)));
    });
    box.exec();
}

void QtFrontEnd::openInBrowser(const std::string& address)
{
    openInDesktopBrowser(address);
}

void QtFrontEnd::openPageInBrowser(const std::string& file)
{
    // Qt names files in UTF-8 here, so one encoding carries an address and a page's path alike.
    openInDesktopBrowser(pageTarget(file).toStdString());
}

std::string QtFrontEnd::programFile()
{
    return ProgramFolder::programFile();
}
