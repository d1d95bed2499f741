/*
 * Builds a form's dialog from its design, and tells the form of closing and of key presses before
 * QDialog handles them.
 */
#include "DialogBox.h"

#include "Controls.h"
#include "MainWindow.h"
#include "QtControls.h"
#include "QtGeometry.h"

#include <QKeyEvent>

DialogBox::DialogBox(TForm& form, const FormDesign& design, QWidget* owner) : QDialog(owner), form_(form)
{
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    // With the customize hint the title bar gets just the parts listed here, so no minimize or
    // maximize button.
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

// Accepting, rejecting and the title bar's close button all end here; the form hears of it while
// the dialog is still open.
void DialogBox::done(int result)
{
    form_.closeRequested();
    QDialog::done(result);
}

void DialogBox::keyPressEvent(QKeyEvent* event)
{
    const int key = keyCodeOf(event->key());
    const KeyModifiers held = heldOf(event->modifiers());
    // Only a key the form's hook has used up stops here; otherwise Escape and Enter still work the
    // dialog.
    if (form_.wouldTakeKey(key, held) && form_.keyPressed(key, held) == TForm::KeyRoute::Hook) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
