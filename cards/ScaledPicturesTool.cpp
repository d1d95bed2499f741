// scaled-pictures FOLDER: renders every picture of the card library at every scale CardFaces.dll
// offers, through the same loader and library as the game, into FOLDER as PNG files, and writes
// CardPictures.rc there, which makes them the DLL's resources.
#include "CardFaces.h"
#include "ImageSurface.h"
#include "ScaledPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "scaled-pictures: " << message << '\n';
    return 1;
}

void drawPicture(const CardFaces& cards, CardSurface* surface, int picture)
{
    if (picture == ScaledPictures::Back)
        cards.DrawBack(surface, 3, 0, 0);
    else if (picture == ScaledPictures::Symbol)
        cards.DrawSymbol(surface, 3, 0, 0);
    else
        cards.DrawCard(surface, picture, 0, 0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2)
        return fail(QStringLiteral("usage: scaled-pictures FOLDER"));
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make %1").arg(folder.path()));

    CardFaces cards;
    QImage probe(1, 1, QImage::Format_RGB32);
    CardSurface probeSurface = cardSurfaceOn(probe);
    if (!cards.InitializeDeck(&probeSurface))
        return fail(QStringLiteral("cannot load %1").arg(QString::fromStdString(CardFaces::libraryFileName())));

    QString resources;
    QTextStream rc(&resources);
    rc << "// Made by scaled-pictures: every picture of the card library at every scale, by number.\n";
    for (std::size_t scale = 0; scale < ScaledPictures::Scales.size(); ++scale) {
        const double ratio = ScaledPictures::Scales[scale];
        for (int picture = 1; picture <= ScaledPictures::Count; ++picture) {
            QImage image(pictureWidthAt(ratio), pictureHeightAt(ratio), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            CardSurface surface = cardSurfaceOn(image);
            drawPicture(cards, &surface, picture);
            const QString name = QString::fromStdString(ScaledPictures::fileName(scale, picture));
            // Compressed as far as PNG goes: the DLL carries them all.
            if (!image.save(folder.filePath(name), "PNG", 0))
                return fail(QStringLiteral("cannot write %1").arg(folder.filePath(name)));
            rc << ScaledPictures::resourceId(scale, picture) << " RCDATA \"" << name << "\"\n";
        }
    }
    rc.flush();

    // Written last and whole, so a resource list always names pictures already written.
    QSaveFile list(folder.filePath(QStringLiteral("CardPictures.rc")));
    if (!list.open(QIODevice::WriteOnly) || list.write(resources.toUtf8()) < 0 || !list.commit())
        return fail(QStringLiteral("cannot write %1").arg(list.fileName()));
    return 0;
}
