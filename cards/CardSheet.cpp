// card-sheet OUT.png [RATIO]: every picture of the card library on one sheet, drawn through the
// same loader and library as the game, at the given device pixel ratio (1 if not given).
#include "CardFaces.h"
#include "ImageSurface.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QTextStream>

#include <cstdio>

namespace {

// Thirteen columns put the 52 faces in the first four rows; the fifth row holds the back and the
// symbol.
constexpr int Columns = 13;
constexpr int Rows = 5;
constexpr int Gap = 8;
constexpr int Margin = 16;
const QColor SheetBackground(12, 14, 24);

QPoint cellAt(int column, int row)
{
    return {Margin + column * (CardWidth + Gap), Margin + row * (CardHeight + Gap)};
}

int fail(const QString& message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform while the application object is constructed, so the variable has to be
    // set before that. Where no display is named, offscreen lets the tool run without a screen; a
    // platform the user has chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    if (arguments.size() < 2 || arguments.size() > 3)
        return fail(QStringLiteral("usage: card-sheet OUT.png [RATIO]"));
    bool ratioIsNumber = true;
    const qreal ratio = arguments.size() == 3 ? arguments.at(2).toDouble(&ratioIsNumber) : 1.0;
    if (!ratioIsNumber || ratio <= 0 || ratio > 8)
        return fail(QStringLiteral("card-sheet: the ratio must be a number above 0, at most 8"));

    const QSize logicalSize(2 * Margin + Columns * CardWidth + (Columns - 1) * Gap,
                            2 * Margin + Rows * CardHeight + (Rows - 1) * Gap);
    QImage sheet(logicalSize * ratio, QImage::Format_RGB32);
    // Set before cardSurfaceOn, which copies the ratio into the surface; the library then turns
    // logical cell positions into device pixels by it.
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(SheetBackground);
    // The surface points straight at the sheet's pixels, so the sheet must not be resized or
    // replaced while cards are being drawn.
    CardSurface window = cardSurfaceOn(sheet);

    CardFaces cards;
    if (!cards.InitializeDeck(&window))
        return fail(QStringLiteral("card-sheet: cannot load %1").arg(QString::fromStdString(CardFaces::libraryFileName())));

    for (int card = 1; card <= 52; ++card) {
        // Cards count from 1: card 14 gives 13 % 13 = 0 and 13 / 13 = 1, the first cell of the
        // second row.
        const QPoint cell = cellAt((card - 1) % Columns, (card - 1) / Columns);
        cards.DrawCard(&window, card, cell.x(), cell.y());
    }
    const QPoint backCell = cellAt(0, Rows - 1);
    const QPoint symbolCell = cellAt(1, Rows - 1);
    cards.DrawBack(&window, 3, backCell.x(), backCell.y());
    cards.DrawSymbol(&window, 3, symbolCell.x(), symbolCell.y());

    // The format is named, so the file is a PNG whatever its extension.
    if (!sheet.save(arguments.at(1), "PNG"))
        return fail(QStringLiteral("card-sheet: cannot write %1").arg(arguments.at(1)));
    return 0;
}
