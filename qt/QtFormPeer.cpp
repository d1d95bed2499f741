/*
 * Carries a neutral form's requests to a Qt window. Creating controls is passed on to QtControls,
 * painting, focus and accessible texts go to the client widget, and place, size and showing go to
 * the window itself. For the table window the client is its table; a dialog is its own client. The
 * make functions build the window and wrap it in the peer, which deletes it at the end.
 */
#include "QtFormPeer.h"

#include "Controls.h"
#include "DialogBox.h"
#include "KeyCodes.h"
#include "MainWindow.h"
#include "QtGeometry.h"
#include "TableArea.h"

#include <QMenuBar>

namespace {

// Letters and F1 to F12 are moved to Qt's ranges by their distance from the first: 'C' is 2 past
// 'A' and becomes Qt::Key_A + 2, which is Qt::Key_C. Other codes pass unchanged, and key 0 gives
// an empty sequence, that is, no shortcut.
QKeySequence toQt(ShortCut shortCut)
{
    if (shortCut.key == 0)
        return {};
    int key = shortCut.key;
    if (shortCut.key >= 'A' && shortCut.key <= 'Z')
        key = Qt::Key_A + (shortCut.key - 'A');
    else if (shortCut.key >= KeyCode::F1 && shortCut.key < KeyCode::F1 + 12)
        key = Qt::Key_F1 + (shortCut.key - KeyCode::F1);
    return QKeySequence(shortCut.ctrl ? (Qt::CTRL | Qt::Key(key)) : QKeyCombination(Qt::Key(key)));
}

} // namespace

QtFormPeer::QtFormPeer(QWidget* window, QWidget* client, MenuBarKeyboard* keyboard)
    : window_(window), client_(client), keyboard_(keyboard), controls_(client, keyboard)
{
}

QtFormPeer::~QtFormPeer()
{
    // Null if the dialog's owner has deleted it already, and then nothing happens.
    delete window_.data();
}

std::unique_ptr<LabelPeer> QtFormPeer::createLabel(TLabel& label, const LabelDesign& design)
{
    return controls_.createLabel(label, design);
}

std::unique_ptr<ControlPeer> QtFormPeer::createButton(TButton& button, const ButtonDesign& design)
{
    return controls_.createButton(button, design);
}

std::unique_ptr<ControlPeer> QtFormPeer::createUpDown(TUpDown& upDown, const UpDownDesign& design)
{
    return controls_.createUpDown(upDown, design);
}

std::unique_ptr<ImagePeer> QtFormPeer::createImage(TImage& image, const ImageDesign& design)
{
    return controls_.createImage(image, design);
}

std::unique_ptr<TimerPeer> QtFormPeer::createTimer(TTimer& timer)
{
    return controls_.createTimer(timer);
}

void QtFormPeer::createMenu(const TMainMenu& menu)
{
    // Only a main window has a menu bar; for a dialog the menu is passed over.
    auto* mainWindow = qobject_cast<QMainWindow*>(window_);
    if (!mainWindow)
        return;
    for (TMenuItem* title : menu.items()) {
        QMenu* column = mainWindow->menuBar()->addMenu(QString::fromStdString(title->caption()));
        column->setObjectName(QString::fromStdString(title->name()));
        for (TMenuItem* entry : title->items()) {
            // The action keeps a bare pointer to its entry, so the menu must outlive the window.
            // Separators are actions too and get a name like the rest.
            QAction* action = entry->isSeparator()
                                  ? column->addSeparator()
                                  : column->addAction(QString::fromStdString(entry->caption()),
                                                      toQt(entry->shortCut()), window_, [entry] { entry->click(); });
            // The window's keys reach the entries through its form; the menu shows the shortcut, and
            // takes it only while it is open itself.
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setObjectName(QString::fromStdString(entry->name()));
        }
    }
}

void QtFormPeer::setTabOrder(const std::vector<TControl*>& controls)
{
    controls_.setTabOrder(controls);
}

double QtFormPeer::devicePixelRatio() const
{
    return client_->devicePixelRatioF();
}

void QtFormPeer::canvasChanged(Rect logical)
{
    // Only schedules the repaint; Qt paints when control returns to the event loop and merges
    // requests made before then.
    client_->update(toQt(logical));
}

void QtFormPeer::setFocus()
{
    if (keyboard_)
        keyboard_->setFocusWhenFree(client_);
    else
        client_->setFocus();
}

void QtFormPeer::setAccessibleName(const std::string& name)
{
    client_->setAccessibleName(QString::fromStdString(name));
}

void QtFormPeer::setAccessibleDescription(const std::string& description)
{
    client_->setAccessibleDescription(QString::fromStdString(description));
}

Rect QtFormPeer::frameGeometry() const
{
    return fromQt(window_->frameGeometry());
}

Size QtFormPeer::windowSize() const
{
    return fromQt(window_->size());
}

Size QtFormPeer::clientSize() const
{
    return fromQt(client_->size());
}

void QtFormPeer::moveFrame(Point corner)
{
    window_->move(toQt(corner));
}

bool QtFormPeer::isVisible() const
{
    return window_->isVisible();
}

void QtFormPeer::show()
{
    window_->show();
}

void QtFormPeer::showModal()
{
    // A dialog's exec() runs its own event loop and returns once the box is closed. Another window
    // is merely shown, and the call returns at once.
    if (auto* box = qobject_cast<QDialog*>(window_))
        box->exec();
    else
        window_->show();
}

void QtFormPeer::close()
{
    // accept() ends the exec() that showModal waits in; close() goes through the window's
    // closeEvent.
    if (auto* box = qobject_cast<QDialog*>(window_))
        box->accept();
    else
        window_->close();
}

std::unique_ptr<QtFormPeer> makeMainWindowPeer(TForm& form, const FormDesign& design)
{
    auto* window = new MainWindow(form, design);
    return std::make_unique<QtFormPeer>(window, window->table(), window->menuKeyboard());
}

std::unique_ptr<QtFormPeer> makeDialogPeer(TForm& form, const FormDesign& design, QWidget* owner)
{
    auto* box = new DialogBox(form, design, owner);
    // No keyboard is passed, so focus moves in a dialog do not wait.
    return std::make_unique<QtFormPeer>(box, box);
}

// Null when the form's peer is not a QtFormPeer, or its window is gone.
QWidget* widgetOf(const TForm& form)
{
    const auto* peer = dynamic_cast<const QtFormPeer*>(&form.peer());
    return peer ? peer->window() : nullptr;
}
