/*
 * Checks a drawn picture against its stored PNG in stages: something was drawn, a reference
 * exists, the sizes agree, then the pixels agree within the tolerance. The first stage to fail
 * sets the mismatch text, and only the pixel stage also yields a difference picture. A mismatch
 * then either becomes the new reference, in updating mode, or is saved for inspection and reported
 * as a failure.
 */
#include "ReferencePictures.h"

#include <QDir>

#include <cstdlib>
#include <iostream>

namespace {

const QString RegenerateHint = QStringLiteral("tools/update-references.sh rewrites the references");

// A channel may stray by the tolerance itself: with 2, a step from 100 to 102 passes and 103
// differs. Alpha counts like the colours.
bool channelsDiffer(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
        || std::abs(qBlue(a) - qBlue(b)) > tolerance || std::abs(qAlpha(a) - qAlpha(b)) > tolerance;
}

// The reference faded to a light grey, so the differing pixels stand out in magenta over a
// recognisable picture.
QImage differencePicture(const QImage& reference, const QImage& actual, int tolerance, int& count, QRect& box)
{
    // Both pictures must have the same size and 32-bit pixels, since the loops run over the
    // reference's dimensions and read the lines of both as QRgb; matches() sees to this before
    // calling. The result is opaque, so a pixel differing in alpha alone still shows as magenta.
    QImage difference(reference.size(), QImage::Format_RGB32);
    count = 0;
    box = QRect();
    for (int y = 0; y < reference.height(); ++y) {
        const auto* expectedLine = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        const auto* actualLine = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(difference.scanLine(y));
        for (int x = 0; x < reference.width(); ++x) {
            if (channelsDiffer(expectedLine[x], actualLine[x], tolerance)) {
                ++count;
                // Uniting with the initial null rectangle gives just this pixel, so the box starts
                // at the first difference.
                box |= QRect(x, y, 1, 1);
                out[x] = qRgb(255, 0, 255);
            } else {
                // Squeezes brightness into 160 to 255: black becomes 160, a grey of 128 becomes
                // 207 and white stays 255.
                const int grey = 160 + qGray(expectedLine[x]) * 95 / 255;
                out[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return difference;
}

QString describe(const QRect& box)
{
    // QRect's right and bottom are the last pixels inside, so a single differing pixel at x 5
    // reads as 5..5.
    return QStringLiteral("x %1..%2, y %3..%4 of the picture").arg(box.left()).arg(box.right()).arg(box.top()).arg(box.bottom());
}

QString picturePath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

// Pictures are compared as straight ARGB, whatever format they were made or loaded in.
QImage comparable(const QImage& image)
{
    QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    // The ratio does not bear on the comparison, which goes by raw pixels.
    plain.setDevicePixelRatio(1.0);
    return plain;
}

// Without an alpha channel the PNG is smaller and says the same.
QImage savable(const QImage& image)
{
    return image.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

ReferencePictures::ReferencePictures(QString referenceFolder, int channelTolerance)
    : referenceFolder_(std::move(referenceFolder)), channelTolerance_(channelTolerance)
{
}

bool ReferencePictures::updating()
{
    // Any other value, such as "true" or "0", leaves updating off.
    return qEnvironmentVariable("GAPJACK_UPDATE_REFERENCES") == QLatin1String("1");
}

QString ReferencePictures::differencesFolder()
{
    return QStringLiteral(PICTURE_DIFFERENCES_DIR);
}

::testing::AssertionResult ReferencePictures::matches(const QString& name, const QImage& actual) const
{
    const QString referencePath = picturePath(referenceFolder_, name);
    const QImage actualPixels = comparable(actual);
    const QImage stored(referencePath);

    QString mismatch;
    QImage difference;
    // Fails even in updating mode, so an empty picture cannot become a reference.
    if (actual.isNull()) {
        return ::testing::AssertionFailure() << "picture " << name.toStdString() << ": nothing was drawn";
    } else if (stored.isNull()) {
        // Not final yet: in updating mode this is how a new picture gets its first reference.
        mismatch = QStringLiteral("picture %1: no reference %2").arg(name, referencePath);
    } else if (stored.size() != actual.size()) {
        mismatch = QStringLiteral("picture %1: %2x%3 pixels, the reference %4x%5")
                       .arg(name)
                       .arg(actual.width())
                       .arg(actual.height())
                       .arg(stored.width())
                       .arg(stored.height());
    } else {
        int count = 0;
        QRect box;
        difference = differencePicture(comparable(stored), actualPixels, channelTolerance_, count, box);
        // Returns before the updating branch, so a reference that matches within the tolerance is
        // not rewritten.
        if (count == 0)
            return ::testing::AssertionSuccess();
        mismatch = QStringLiteral("picture %1: %2 of %3 pixels differ from the reference, within %4")
                       .arg(name)
                       .arg(count)
                       .arg(actual.width() * actual.height())
                       .arg(describe(box));
    }

    if (updating()) {
        QDir().mkpath(referenceFolder_);
        if (!savable(actual).save(referencePath, "PNG"))
            return ::testing::AssertionFailure() << "cannot write " << referencePath.toStdString();
        std::cout << "Wrote " << referencePath.toStdString() << " (" << mismatch.toStdString() << ")\n";
        return ::testing::AssertionSuccess();
    }

    QDir().mkpath(differencesFolder());
    const QString actualPath = picturePath(differencesFolder(), name + QStringLiteral("-actual"));
    savable(actual).save(actualPath, "PNG");
    QString written = QStringLiteral("actual picture: ") + actualPath;
    // Null when the reference is missing or has another size, as there is then no pixel-by-pixel
    // comparison to show.
    if (!difference.isNull()) {
        const QString differencePath = picturePath(differencesFolder(), name + QStringLiteral("-difference"));
        difference.save(differencePath, "PNG");
        written += QStringLiteral("; differing pixels in magenta: ") + differencePath;
    }
    return ::testing::AssertionFailure() << mismatch.toStdString() << "\n  " << written.toStdString() << "\n  "
                                         << RegenerateHint.toStdString() << " after an intended change";
}
