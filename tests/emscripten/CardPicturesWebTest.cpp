// The card library of the page: its pictures, the native library's rendered at build time, drawn
// at the pixel ratios of the reference pictures (1 and 2) through the program's loader, equal
// pixel for pixel to them.
#include "CardFaces.h"
#include "PixelBuffer.h"
#include "ScaledPictures.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// clang-format off
EM_JS(int, referenceInto, (const char* file, unsigned* into, int width, int height), {
    var fs = require('fs');
    var path = UTF8ToString(file);
    if (!fs.existsSync(path)) return 0;
    var picture = PngPixels.decode(new Uint8Array(fs.readFileSync(path)), require('zlib').inflateSync);
    if (picture.width !== width || picture.height !== height) return 0;
    HEAPU32.set(picture.pixels, into >> 2);
    return 1;
});
// clang-format on

PixelBuffer drawn(const CardFaces& cards, int picture, double ratio)
{
    // Just the size of one picture, which is drawn at 0, 0, so the whole buffer can be compared
    // with the reference.
    PixelBuffer surface(pictureWidthAt(ratio), pictureHeightAt(ratio), ratio, 0xff123456);
    // The window borrows the buffer's pixels, so what the library draws lands in surface. The two
    // nulls are the change callback and its argument, as no rectangles are recorded here.
    CardSurface window{surface.bits(), surface.width(), surface.height(), surface.stride(), ratio, nullptr, nullptr};
    if (picture == ScaledPictures::Back)
        cards.DrawBack(&window, 3, 0, 0);
    else if (picture == ScaledPictures::Symbol)
        cards.DrawSymbol(&window, 3, 0, 0);
    else
        cards.DrawCard(&window, picture, 0, 0);
    return surface;
}

class CardPicturesWeb : public testing::TestWithParam<double>
{
};

TEST_P(CardPicturesWeb, EqualTheReferencePictures)
{
    const double ratio = GetParam();
    CardFaces cards;
    // One pixel is enough, as this surface only serves to initialise the deck and no picture is
    // drawn on it.
    PixelBuffer probe(1, 1, ratio);
    CardSurface window{probe.bits(), 1, 1, probe.stride(), ratio, nullptr, nullptr};
    ASSERT_TRUE(cards.InitializeDeck(&window));
    for (int picture = 1; picture <= ScaledPictures::Count; ++picture) {
        // Without int() the name would carry the decimals to_string writes for a double; 2.0 has
        // to end in -ratio2.png.
        const std::string name = ScaledPictures::pictureName(picture) + "-ratio" + std::to_string(int(ratio)) + ".png";
        PixelBuffer reference(pictureWidthAt(ratio), pictureHeightAt(ratio), ratio);
        // Gives 0 when the file is missing or its size differs, before anything is written. The
        // buffer must already have the picture's size, as the pixels are copied into it in one
        // run, row after row without gaps.
        ASSERT_TRUE(referenceInto((CARD_REFERENCES_DIR "/" + name).c_str(), reference.bits(), reference.width(),
                                  reference.height()))
            << name;
        EXPECT_TRUE(drawn(cards, picture, ratio) == reference) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CardPicturesWeb, testing::Values(1.0, 2.0));

} // namespace
