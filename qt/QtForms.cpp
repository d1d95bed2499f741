/*
 * Joins the neutral forms to Qt's windows in both directions. Requests go down through QtFormPeer
 * to the window, its client widget and the controls on it; keys, closing and restoring come back
 * up as calls on the form, which the windows hold by reference and which must outlive them. A key
 * for the table window meets the form twice: first Qt asks whether it is claimed ahead of the
 * menu's shortcuts, then the press itself is carried out.
 */
#include "QtForms.h"

#include "Controls.h"
#include "FramePlacement.h"
#include "KeyCodes.h"
#include "Placement.h"
#include "QtGeometry.h"
#include "TableArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QWindowStateChangeEvent>

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Qt numbers its keys differently from the game for function keys, so a key is carried over by its
// distance from the first of its range: F3 is KeyCode::F1 + 2 and becomes Qt::Key_F1 + 2. A code
// outside both ranges is used as it stands, and 0 means no shortcut.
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

void setColours(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

} // namespace

// --- The peer

QtFormPeer::QtFormPeer(QWidget* window, QWidget* client) : window_(window), client_(client), controls_(client) {}

// The peer owns its window. A dialog deleted earlier with its owner has left the pointer null,
// which delete accepts.
QtFormPeer::~QtFormPeer()
{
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
    // The cast fails for a dialog, which then gets no menu.
    auto* mainWindow = qobject_cast<QMainWindow*>(window_);
    if (!mainWindow)
        return;
    for (TMenuItem* title : menu.items()) {
        QMenu* column = mainWindow->menuBar()->addMenu(text(title->caption()));
        column->setObjectName(text(title->name()));
        for (TMenuItem* entry : title->items()) {
            // The click goes straight to the neutral entry, held by a bare pointer that must stay
            // valid as long as the window.
            QAction* action = entry->isSeparator()
                                  ? column->addSeparator()
                                  : column->addAction(text(entry->caption()), toQt(entry->shortCut()), window_,
                                                      [entry] { entry->click(); });
            action->setObjectName(text(entry->name()));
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
    // The area is in logical pixels of the client, and is painted later from the event loop, not
    // here.
    client_->update(toQt(logical));
}

void QtFormPeer::setFocus()
{
    client_->setFocus();
}

void QtFormPeer::setAccessibleName(const std::string& name)
{
    client_->setAccessibleName(text(name));
}

void QtFormPeer::setAccessibleDescription(const std::string& description)
{
    client_->setAccessibleDescription(text(description));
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
    // Only a dialog holds the caller here until it is closed.
    if (auto* box = qobject_cast<QDialog*>(window_))
        box->exec();
    else
        window_->show();
}

void QtFormPeer::close()
{
    // accept() passes through DialogBox::done, and close() through MainWindow::closeEvent, so the
    // form hears closeRequested either way.
    if (auto* box = qobject_cast<QDialog*>(window_))
        box->accept();
    else
        window_->close();
}

// --- The table window

MainWindow::MainWindow(TForm& form, const FormDesign& design)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form), table_(new TableArea(form, this))
{
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    table_->setObjectName(QStringLiteral("Table"));
    table_->setFixedSize(toQt(design.clientSize));
    setColours(table_, toQt(design.fontColour), toQt(design.colour));
    setCentralWidget(table_);
    // Holds the window at the size its contents ask for, the fixed table with the menu bar above
    // it. A menu added later by createMenu thus makes the window taller instead of taking height
    // from the table.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The lambda below takes its own copy, so it does not need the design after the constructor
    // returns.
    const Point firstPosition = design.firstPosition;
    move(toQt(firstPosition));
    // Where the window stands when first shown: its frame's outer corner at the first position, or
    // as near as keeps the whole window on the screen.
    new FramePlacement(this, [firstPosition](const QSize& frameSize, const QRect& available) {
        return toQt(frameCornerOnScreen(firstPosition, fromQt(frameSize), fromQt(available)));
    });
    // On the application, the filter sees a key whichever widget has the focus. It sees the other
    // windows' events as well, which eventFilter has to sort out.
    qApp->installEventFilter(this);
}

// The state event comes on minimizing too, so the test asks for both: minimized before, and no
// longer so now.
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
    // Accepted whatever the form has done, so the form cannot keep the window open.
    event->accept();
}

// Returning true ends an event's delivery, which happens only for a key press the form has taken.
// An override is claimed by accepting it instead, and still travels on.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // An open menu is a window of its own, so its keys pass by here. Qt also sends a key to the
    // native window object before the focused widget; that is no QWidget, so the form is not asked
    // then.
    if (!widget || widget->window() != this || !isActiveWindow() || !isEnabled())
        return false;
    const int key = keyCodeOf(static_cast<QKeyEvent*>(event)->key());
    if (type == QEvent::ShortcutOverride) {
        // Keep the game's keys from the menu's shortcuts; the key press itself comes next.
        if (form_.wouldTakeShortCut(key))
            event->accept();
        return false;
    }
    // A key the form takes goes no further: Space, once taken, does not also press the button that
    // has the focus.
    return form_.shortCut(key);
}

// The two Enter keys share one code. Keys not listed, letters and function keys among them, all
// become Other, so the form cannot tell them apart.
int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Enter;
    case Qt::Key_Shift:
        return KeyCode::Shift;
    case Qt::Key_Space:
        return KeyCode::Space;
    case Qt::Key_PageUp:
        return KeyCode::PageUp;
    case Qt::Key_PageDown:
        return KeyCode::PageDown;
    case Qt::Key_Up:
        return KeyCode::Up;
    case Qt::Key_Down:
        return KeyCode::Down;
    default:
        return KeyCode::Other;
    }
}

// --- A dialog box

DialogBox::DialogBox(TForm& form, const FormDesign& design, QWidget* owner) : QDialog(owner), form_(form)
{
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    // CustomizeWindowHint drops the default title bar buttons, leaving only what is named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    QPalette face = palette();
    // With a button face the box keeps the desktop's colours, and the design's own two colours are
    // not used.
    if (design.background == FormDesign::Background::ButtonFace) {
        face.setColor(QPalette::Window, face.color(QPalette::Button));
    } else {
        face.setColor(QPalette::Window, toQt(design.colour));
        face.setColor(QPalette::WindowText, toQt(design.fontColour));
    }
    setPalette(face);
    // Controls made on the box later inherit this font unless their design brings its own.
    if (design.font)
        setFont(toQt(*design.font));
    resize(toQt(design.clientSize));
    move(toQt(design.firstPosition));
}

// Accepting, rejecting, Escape and the title bar's close button all end here, so one call covers
// them. The form is told before the dialog closes and exec() returns.
void DialogBox::done(int result)
{
    form_.closeRequested();
    QDialog::done(result);
}

std::unique_ptr<QtFormPeer> makeMainWindowPeer(TForm& form, const FormDesign& design)
{
    auto* window = new MainWindow(form, design);
    // The controls go on the table, not on the window, whose area also holds the menu bar.
    return std::make_unique<QtFormPeer>(window, window->table());
}

std::unique_ptr<QtFormPeer> makeDialogPeer(TForm& form, const FormDesign& design, QWidget* owner)
{
    auto* box = new DialogBox(form, design, owner);
    // The box serves as both window and client area.
    return std::make_unique<QtFormPeer>(box, box);
}

// Gives null for a form whose peer is of another kind or whose window has been deleted, so callers
// must allow for it.
QWidget* widgetOf(const TForm& form)
{
    const auto* peer = dynamic_cast<const QtFormPeer*>(&form.peer());
    return peer ? peer->window() : nullptr;
}
