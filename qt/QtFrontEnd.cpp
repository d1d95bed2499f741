#include "QtFrontEnd.h"

#include "Browser.h"
#include "FileNameText.h"
#include "FramePlacement.h"
#include "Placement.h"
#include "ProgramFolder.h"
#include "QtFormPeer.h"
#include "QtGeometry.h"

#include <QMessageBox>

std::unique_ptr<FormPeer> QtFrontEnd::createForm(TForm& form, const FormDesign& design, TForm* owner)
{
    if (design.kind == FormDesign::Kind::Dialog)
        return makeDialogPeer(form, design, owner ? widgetOf(*owner) : nullptr);
    return makeMainWindowPeer(form, design);
}

void QtFrontEnd::showMessage(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    new FramePlacement(&box, [](const QSize& frameSize, const QRect& available) {
        return toQt(centredFrameCorner(fromQt(frameSize), fromQt(available)));
    });
    box.exec();
}

void QtFrontEnd::openInBrowser(const std::string& address)
{
    OpenInBrowser(QString::fromStdString(address));
}

void QtFrontEnd::openPageInBrowser(const std::string& file)
{
    OpenInBrowser(pageTarget(file));
}

std::string QtFrontEnd::programFile()
{
    return ProgramFolder::programFile();
}
