// The table window: creation, layout, menu and closing.
#include "MainForm.h"

#include "CardFaces.h"
#include "FramePlacement.h"
#include "GamePace.h"
#include "HandButton.h"
#include "LinkLabel.h"
#include "MakerAddress.h"
#include "MenuBarKeyboard.h"
#include "MessageLine.h"
#include "Stepper.h"
#include "TableArea.h"
#include "TableSize.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindowStateChangeEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr QPoint FirstPosition{197, 165};

const QColor Yellow{255, 255, 0};
const QColor Red{255, 0, 0};
const QColor Lime{0, 255, 0};
// The desktop's own colours for window text and buttons vary; these keep the ante and the
// account legible on their yellow and red whatever the theme.
const QColor WindowText{0, 0, 0};
const QColor ButtonFace{240, 240, 240};

QFont arialBold(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void setColours(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

template <typename Label> Label* makeLabel(QWidget* parent, const char* name, QRect place, const QFont& font)
{
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

void useButtonColours(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, WindowText);
    palette.setColor(QPalette::WindowText, WindowText);
    palette.setColor(QPalette::Button, ButtonFace);
    widget->setPalette(palette);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* button = new HandButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(arialBold(16));
    button->setAutoDefault(false);
    useButtonColours(button);
    return button;
}
} // namespace

TForm1::TForm1(Clock& clock, RandomSource& random, CardFaces& cards, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      clock_(clock), random_(random), cards_(cards)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Gapjack"));
    createControls();
    createMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(FirstPosition);
    // Where the window stands when first shown: its frame's outer corner at the first position, or
    // as near as keeps the whole window on the screen.
    new FramePlacement(this, [](const QSize& frameSize, const QRect& available) {
        return frameCornerOnScreen(FirstPosition, frameSize, available);
    });
    ensureSurface();
    FormCreate();
    qApp->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    table_ = new TableArea(this);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setFixedSize(TableWidth, TableHeight);
    setColours(table_, Yellow, Qt::black);
    setCentralWidget(table_);

    labMessage = makeLabel<MessageLine>(table_, "labMessage", {24, 136, 273, 26}, arialBold(19));
    labMessage->setAlignment(Qt::AlignCenter);
    setColours(labMessage, Yellow, Qt::black);
    labMessage->setAutoFillBackground(true);

    labAnte = makeLabel<QLabel>(table_, "labAnte", {115, 178, 74, 26}, arialBold(19));
    labAnte->setAlignment(Qt::AlignCenter);
    setColours(labAnte, WindowText, Yellow);
    labAnte->setAutoFillBackground(true);

    labAccount = makeLabel<QLabel>(table_, "labAccount", {216, 178, 91, 26}, arialBold(19));
    labAccount->setAlignment(Qt::AlignCenter);
    setColours(labAccount, WindowText, Red);
    labAccount->setAutoFillBackground(true);

    QFont small = arialBold(13);
    Label1 = makeLabel<QLabel>(table_, "Label1", {98, 212, 112, 16}, small);
    Label1->setText(QStringLiteral("Brought to you by"));
    setColours(Label1, Yellow, Qt::black);
    Label1->setAutoFillBackground(true);
    Label1->adjustSize();

    small.setUnderline(true);
    auto* link = makeLabel<LinkLabel>(table_, "Label2", {38, 228, 249, 16}, small);
    link->setText(QString::fromLatin1(MakerWebAddress));
    link->setWordWrap(true);
    link->setCursor(Qt::PointingHandCursor);
    setColours(link, Lime, Qt::black);
    link->setAutoFillBackground(true);
    link->setFixedHeight(link->heightForWidth(link->width()));
    connect(link, &LinkLabel::clicked, this, &TForm1::WebLink_Click);
    Label2 = link;

    cmdAnteUp = makeButton(table_, "cmdAnteUp", QStringLiteral("Ante Up"), {14, 178, 91, 26});
    cmdDouble = makeButton(table_, "cmdDouble", QStringLiteral("Bet"), {14, 178, 91, 26});
    cmdStand = makeButton(table_, "cmdStand", QStringLiteral("Stand"), {115, 178, 91, 26});
    cmdDouble->hide();
    cmdStand->hide();
    connect(cmdAnteUp, &QPushButton::clicked, this, &TForm1::cmdAnteUp_Click);
    connect(cmdDouble, &QPushButton::clicked, this, &TForm1::cmdDouble_Click);
    connect(cmdStand, &QPushButton::clicked, this, &TForm1::cmdStand_Click);

    UpDown = new Stepper(table_);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    UpDown->setGeometry(189, 178, 17, 26);
    UpDown->Min = MinimumAnte;
    UpDown->Max = stakeLimitFor(StartingAccount);
    UpDown->Increment = AnteStep;
    UpDown->setPosition(MinimumAnte);
    UpDown->setAccessibleName(tr("Ante"));
    useButtonColours(UpDown);
    connect(UpDown, &Stepper::clicked, this, &TForm1::UpDownClick);

    setTabOrder(cmdAnteUp, cmdDouble);
    setTabOrder(cmdDouble, cmdStand);

    // Repaints that the controls cause behind themselves never redraw the table.
    for (const QWidget* control : table_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controlsRegion_ += control->geometry();

    Blinker = new QTimer(this);
    Blinker->setInterval(GamePace::BlinkerIntervalMs);
    connect(Blinker, &QTimer::timeout, this, &TForm1::BlinkerTime);
}

void TForm1::createMenu()
{
    menuKeyboard_ = new MenuBarKeyboard(menuBar());
    Game1 = menuBar()->addMenu(tr("&Game"));
    New1 = Game1->addAction(tr("Start &Again"), QKeySequence(Qt::CTRL | Qt::Key_N), this, &TForm1::cmdNewGame_Click);
    N2 = Game1->addSeparator();
    Quit1 = Game1->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &TForm1::cmdQuit_Click);

    Help1 = menuBar()->addMenu(tr("&Help"));
    Howtoplay1 = Help1->addAction(tr("&Contents"), QKeySequence(Qt::Key_F1), this, &TForm1::cmdHelpPlay_Click);
    AboutGapjack1 = Help1->addAction(tr("&About..."), this, &TForm1::cmdHelpAbout_Click);

    Game1->setObjectName(QStringLiteral("Game1"));
    Help1->setObjectName(QStringLiteral("Help1"));
    N2->setObjectName(QStringLiteral("N2"));
    New1->setObjectName(QStringLiteral("New1"));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    Howtoplay1->setObjectName(QStringLiteral("Howtoplay1"));
    AboutGapjack1->setObjectName(QStringLiteral("AboutGapjack1"));
}

void TForm1::FormCreate()
{
    if (!cards_.InitializeDeck(this)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Gapjack"),
                        QStringLiteral("Sorry. Unable to locate or open ") + CardFaces::libraryFileName(),
                        QMessageBox::Ok);
        new FramePlacement(&box, &centredFrameCorner);
        box.exec();
        close();
        return;
    }
    for (Slot slot : Slots) {
        CardLeft[slot] = 24 + 101 * (slot - LeftSlot);
        CardTop[slot] = 24;
    }
    for (std::size_t spread = 0; spread < PayTable.size(); ++spread)
        PayTable[spread] = StandardPayTable[spread];
    BlinkOn = false;
    created_ = true;
    StartGame(StartingAccount);
}

void TForm1::FormClose()
{
    ResetBlinker();
}

void TForm1::changeEvent(QEvent* event)
{
    // A window restored from its icon is painted afresh, as after any exposure.
    if (event->type() == QEvent::WindowStateChange
        && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) && !isMinimized())
        tableExposed();
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    // A hand waiting in the middle of its deal stops there; the program ends at once.
    closing_ = true;
    event->accept();
}
