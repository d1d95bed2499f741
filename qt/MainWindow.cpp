#include "MainWindow.h"

#include "Controls.h"
#include "FramePlacement.h"
#include "KeyCodes.h"
#include "MenuBarKeyboard.h"
#include "Placement.h"
#include "QtControls.h"
#include "QtGeometry.h"
#include "TableArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QWindowStateChangeEvent>

MainWindow::MainWindow(TForm& form, const FormDesign& design)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form), table_(new TableArea(form, this)), menuKeyboard_(new MenuBarKeyboard(menuBar()))
{
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    table_->setObjectName(QStringLiteral("Table"));
    table_->setFixedSize(toQt(design.clientSize));
    setColours(table_, design.fontColour, design.colour);
    setCentralWidget(table_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    const Point firstPosition = design.firstPosition;
    move(toQt(firstPosition));
    // Where the window stands when first shown: its frame's outer corner at the first position, or
    // as near as keeps the whole window on the screen.
    new FramePlacement(this, [firstPosition](const QSize& frameSize, const QRect& available) {
        return toQt(frameCornerOnScreen(firstPosition, fromQt(frameSize), fromQt(available)));
    });
    qApp->installEventFilter(this);
}

void MainWindow::changeEvent(QEvent* event)
{
    // A window restored from its icon is painted afresh, as after any exposure.
    if (event->type() == QEvent::WindowStateChange
        && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) && !isMinimized()) {
        form_.exposed();
        table_->update();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A hand waiting in the middle of its deal stops there; the program ends at once.
    form_.closeRequested();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !isActiveWindow() || !isEnabled())
        return false;
    // After Alt the arrows, Enter and the letters move in the menu bar and its menus, not the game.
    if (menuKeyboard_->held())
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyCodeOf(keyEvent->key());
    const KeyModifiers held = heldOf(keyEvent->modifiers());
    switch (type) {
    case QEvent::ShortcutOverride:
        // Keep the game's keys from Qt's own shortcuts; the key press itself comes next.
        if (form_.wouldTakeKey(key, held))
            event->accept();
        return false;
    case QEvent::KeyRelease:
        // X11's repeats of a held key come as a release and a press each: the key is still held.
        if (keyEvent->isAutoRepeat())
            return form_.releaseRoute(key) != TForm::KeyRoute::System;
        return form_.keyReleased(key) != TForm::KeyRoute::System;
    default:
        // Qt's menu bar and the desktop's window menu take their keys before they come here.
        return form_.keyPressed(key, held) != TForm::KeyRoute::System;
    }
}

KeyModifiers heldOf(Qt::KeyboardModifiers modifiers)
{
    return {.ctrl = modifiers.testFlag(Qt::ControlModifier),
            .alt = modifiers.testFlag(Qt::AltModifier),
            .shift = modifiers.testFlag(Qt::ShiftModifier)};
}

int keyCodeOf(int qtKey)
{
    // Qt's letters and digits are their characters, as the key codes are.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return KeyCode::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Enter;
    case Qt::Key_Shift:
        return KeyCode::Shift;
    case Qt::Key_Control:
        return KeyCode::Control;
    case Qt::Key_Alt:
        return KeyCode::Alt;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    case Qt::Key_Space:
        return KeyCode::Space;
    case Qt::Key_PageUp:
        return KeyCode::PageUp;
    case Qt::Key_PageDown:
        return KeyCode::PageDown;
    case Qt::Key_End:
        return KeyCode::End;
    case Qt::Key_Home:
        return KeyCode::Home;
    case Qt::Key_Left:
        return KeyCode::Left;
    case Qt::Key_Up:
        return KeyCode::Up;
    case Qt::Key_Right:
        return KeyCode::Right;
    case Qt::Key_Down:
        return KeyCode::Down;
    default:
        return KeyCode::Other;
    }
}
