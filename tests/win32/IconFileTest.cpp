// The icon file writer's refusals: each names the picture and what is wrong with it.
#include "IconFile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// The start of a PNG file up to its header chunk's size fields, which is all the writer reads.
std::string pngOf(unsigned width, unsigned height)
{
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>(value >> shift & 0xff);
    return png + std::string("\x08\x06\0\0\0", 5);
}

} // namespace

TEST(IconFileTest, RefusesWhatIsNoSquarePngOfAnIconsSize)
{
    const struct {
        std::vector<IconPicture> pictures;
        std::string message;
    } cases[] = {
        {{}, "an icon needs at least one picture"},
        {{{"a.png", "GIF89a"}}, "a.png: not a PNG picture"},
        {{{"a.png", pngOf(16, 16).substr(0, 20)}}, "a.png: not a PNG picture"},
        {{{"a.png", pngOf(32, 16)}}, "a.png: an icon picture must be square, not 32 x 16"},
        {{{"a.png", pngOf(512, 512)}}, "a.png: an icon picture has 1 to 256 pixels a side, not 512"},
        {{{"a.png", pngOf(0, 0)}}, "a.png: an icon picture has 1 to 256 pixels a side, not 0"},
        {{{"a.png", pngOf(32, 32)}, {"b.png", pngOf(32, 32)}}, "b.png: a second picture of 32 pixels"},
    };
    for (const auto& refused : cases) {
        try {
            iconFile(refused.pictures);
            ADD_FAILURE() << "accepted: " << refused.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), refused.message);
        }
    }
}
