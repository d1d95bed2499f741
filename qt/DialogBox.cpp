#include "DialogBox.h"

#include "Controls.h"
#include "QtControls.h"
#include "QtGeometry.h"

DialogBox::DialogBox(TForm& form, const FormDesign& design, QWidget* owner) : QDialog(owner), form_(form)
{
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    QPalette face = palette();
    if (design.background == FormDesign::Background::ButtonFace) {
        face.setColor(QPalette::Window, face.color(QPalette::Button));
    } else {
        face.setColor(QPalette::Window, toQt(design.colour));
        face.setColor(QPalette::WindowText, toQt(design.fontColour));
    }
    setPalette(face);
    if (design.font)
        setFont(toQt(*design.font));
    resize(toQt(design.clientSize));
    move(toQt(design.firstPosition));
}

void DialogBox::done(int result)
{
    form_.closeRequested();
    QDialog::done(result);
}
