#include "AppIcon.h"

#include <QSet>

#include <gtest/gtest.h>

// Small icons keep to a handful of flat colours on whole pixels, as the 16-colour icon did; no
// smoothing blurs them.
TEST(AppIcon, comesAtEverySizeAndStaysFlatWhenSmall)
{
    const QList<QSize> windowSizes = appIcon().availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_EQ(windowSizes.contains(QSize(size, size)), size <= 64) << size;
        const QImage image = appIconImage(size);
        EXPECT_EQ(image.size(), QSize(size, size));
        if (size > 32)
            continue;
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours.insert(image.pixel(x, y));
        EXPECT_LE(colours.size(), 5) << size; // face, edge, red, shadow, and the clear ground
    }
}
