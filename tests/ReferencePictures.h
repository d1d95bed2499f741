#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// Compares pictures with reference PNGs kept in the source tree. A mismatch names the picture,
// counts the differing pixels, gives the box around them and writes the actual picture and a
// difference picture into the build folder. With GAPJACK_UPDATE_REFERENCES=1 in the environment
// (tools/update-references.sh sets it) a picture that does not match is written as the new
// reference instead, and the check passes.
class ReferencePictures
{
public:
    // channelTolerance: how far a colour channel may stray before its pixel counts as differing.
    explicit ReferencePictures(QString referenceFolder, int channelTolerance = 0);

    // name: the reference's file name without ".png".
    ::testing::AssertionResult matches(const QString& name, const QImage& actual) const;

    static bool updating();
    // Where mismatches are written.
    static QString differencesFolder();

private:
    QString referenceFolder_;
    int channelTolerance_;
};
