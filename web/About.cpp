#include "About.h"

#include "AboutPicture.h"
#include "Browser.h"
#include "LinkLabel.h"
#include "MakerAddress.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// The box's own text face; fontconfig picks the nearest face it has.
QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

void placeLabel(QLabel* label, const char* name, const QRect& place, Qt::Alignment alignment)
{
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    placeLabel(label, name, place, alignment);
    return label;
}

} // namespace

QPoint aboutBoxPosition(QRect mainFrame, QSize aboutFrame)
{
    // C++'s division truncates toward zero, as the box has always been placed.
    return {(mainFrame.width() - aboutFrame.width()) / 2 + mainFrame.left(),
            (mainFrame.height() - aboutFrame.height()) / 2 + mainFrame.top()};
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent)
{
    setUpWindow();
    createTitle();
    createPicture();
    createWebAddress();
    createButton();
}

void TfrmAbout::setUpWindow()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Gapjack"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // The button face's colour as the background; the labels keep writing in window text.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setFont(windowFont());
    // A client area that, with a usual sizeable frame and title bar, makes an outer 307 × 184.
    resize(299, 157);
    move(204, 142);
}

void TfrmAbout::createTitle()
{
    Label1 = makeLabel(this, "Label1", {88, 8, 206, 33}, QStringLiteral("Gapjack v2.0"), Qt::AlignHCenter);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(24);
    title.setBold(true);
    title.setItalic(true);
    Label1->setFont(title);

    Label2 = makeLabel(this, "Label2", {88, 49, 206, 31},
                       QStringLiteral("A card game of the in-between. Written in C++ with Qt."), Qt::AlignLeft);
    Label2->setWordWrap(true);
}

void TfrmAbout::createPicture()
{
    Image1 = makeLabel(this, "Image1", {8, 8, 72, 97}, QString(), Qt::AlignLeft);
    Image1->setPixmap(QPixmap::fromImage(aboutPicture()));
}

void TfrmAbout::createWebAddress()
{
    Label4 = makeLabel(this, "Label4", {90, 90, 26, 15}, QStringLiteral("Web:"), Qt::AlignLeft);
    Label4->setWordWrap(true);

    Label3 = new LinkLabel(QString::fromLatin1(MakerWebHost), this);
    placeLabel(Label3, "Label3", {121, 90, 159, 15}, Qt::AlignRight);
    Label3->setWordWrap(true);
    QFont link = windowFont();
    link.setUnderline(true);
    Label3->setFont(link);
    QPalette palette = Label3->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label3->setPalette(palette);
    Label3->setCursor(Qt::PointingHandCursor);
    connect(Label3, &LinkLabel::clicked, this, &TfrmAbout::Label3Click);
}

void TfrmAbout::createButton()
{
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(104, 124, 91, 26);
    Button1->setFont(windowFont());
    Button1->setDefault(true);
    // The only control that takes the focus, so Enter and Space reach it from the start.
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAbout::showCentredOn(QWidget* mainWindow)
{
    const QRect mainFrame = mainWindow->frameGeometry();
    QSize aboutFrame = frameGeometry().size();
    // Before its first showing the window system has not told us the box's frame; the main
    // window's is the best guess.
    if (aboutFrame == size())
        aboutFrame += mainFrame.size() - mainWindow->size();
    move(aboutBoxPosition(mainFrame, aboutFrame));
    exec();
}

void TfrmAbout::Label3Click()
{
    OpenInBrowser(QString::fromLatin1(MakerWebAddressShort));
}
