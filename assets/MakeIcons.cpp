// Writes the application icon into a hicolor icon theme folder, one PNG for each size asked for and
// an SVG for the word "scalable": make-icons <theme folder> <icon name> <size or scalable>...

#include "AppIcon.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The scalable icon is the drawing of the largest bitmap, so at that size the two are alike; its
// view box lets the desktop scale it to any other.
constexpr int ScalableDesignSize = 256;

bool writeScalable(const QString& file)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    // A view box and no size of its own: the picture takes whatever size the desktop asks for.
    svg.setViewBox(QRect(0, 0, ScalableDesignSize, ScalableDesignSize));
    svg.setTitle(QStringLiteral("Gapjack"));
    svg.setDescription(QStringLiteral("The ace of hearts lying over the two of hearts"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    // The icon has no text, but every group the generator writes names the painter's font; a
    // font of a real size keeps those attributes valid.
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(12);
    painter.setFont(font);
    paintAppIcon(painter, ScalableDesignSize);
    return painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <theme folder> <icon name> <size or scalable>...\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const QString sizeName = QString::fromLocal8Bit(argv[i]);
        const bool scalable = sizeName == QLatin1String("scalable");
        bool isNumber = false;
        const int size = sizeName.toInt(&isNumber);
        if (!scalable && (!isNumber || size < 16)) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString folder = (scalable ? sizeName : QStringLiteral("%1x%1").arg(size)) + QStringLiteral("/apps");
        const QString file = theme.filePath(folder + QLatin1Char('/') + name + (scalable ? QStringLiteral(".svg") : QStringLiteral(".png")));
        const bool written = theme.mkpath(folder) && (scalable ? writeScalable(file) : appIconImage(size).save(file, "PNG"));
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
