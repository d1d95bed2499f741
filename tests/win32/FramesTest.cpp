// The table window's frames during scripted hands, read back from the real window at the screen's
// scale and compared with the table of the Linux window's reference pictures: the card slots and the
// table around the controls pixel for pixel, and the message line within two device pixels of where
// its glyphs lie, for the two systems draw text each with its own renderer. Runs on Wine's desktop at
// 96 and 192 dpi (tests/win32/desktop/frames_test.py); every frame it saw is written beside it.
#include "CardFacesExports.h"
#include "FrameScript.h"
#include "PictureMatch.h"
#include "PngFile.h"
#include "Win32Controls.h"
#include "Win32TableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The table's pixels as the window shows them: read from its device context, where the system
// keeps what was last painted.
PixelBuffer clientPixels(HWND window, double ratio)
{
    RECT client{};
    GetClientRect(window, &client);
    PixelBuffer pixels(client.right, client.bottom, ratio);
    const BITMAPINFO info = bitmapInfoOf(pixels);
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ before = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
        SelectObject(memory, before);
        const auto* read = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; i < client.right * client.bottom; ++i)
            pixels.bits()[i] = read[i] | 0xff000000;
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

Rect deviceRect(Rect logical, double ratio)
{
    const int left = devicePixels(logical.left, ratio);
    const int top = devicePixels(logical.top, ratio);
    return {left, top, devicePixels(logical.right(), ratio) - left, devicePixels(logical.bottom(), ratio) - top};
}

Rect grown(Rect rect, int by)
{
    return {rect.left - by, rect.top - by, rect.width + 2 * by, rect.height + 2 * by};
}

class Win32Frames : public testing::TestWithParam<FrameScene>, public FrameStage, protected Win32TableFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form->created());
        ratio = form->canvas().ratio();
        if (ratio != 1.0 && ratio != 2.0)
            GTEST_SKIP() << "the reference pictures are drawn at pixel ratios 1 and 2, not " << ratio;
        form->show();
        serve();
    }

    TForm1& table() override { return *form; }
    FakeClock& tableClock() override { return clock; }
    ArrangedDeck& tableDeck() override { return random; }

    void expectFrame(const std::string& frame) override
    {
        serve();
        const std::string suffix = "-ratio" + std::to_string(int(ratio));
        const PixelBuffer shown = clientPixels(window(), ratio);
        writePng(FRAMES_DIR "/" + frame + suffix + ".png", shown);
        const PixelBuffer window = readPng(TABLE_REFERENCES_DIR "/" + frame + suffix + ".png", ratio);
        ASSERT_FALSE(window.isNull()) << "no reference picture for " << frame;
        // The reference is the whole Linux window: its menu bar, then the table.
        ASSERT_EQ(window.width(), shown.width()) << frame;
        ASSERT_GE(window.height(), shown.height()) << frame;
        const PixelBuffer reference = window.copy({0, window.height() - shown.height(), shown.width(), shown.height()});

        // The Linux window's card library blends a glyph's edge a shade apart now and then.
        constexpr int Shade = 2;
        for (TForm1::Slot slot : TForm1::Slots) {
            const Rect place = deviceRect({form->CardLeft[slot], form->CardTop[slot], CardWidth, CardHeight}, ratio);
            EXPECT_EQ(differingPixels(shown.copy(place), reference.copy(place), Shade), 0) << frame << ", slot " << slot;
        }
        // Around the controls, whose looks are each system's own, the table is the same picture.
        Region controls;
        for (const TControl* control : {(TControl*)form->labMessage, (TControl*)form->labAnte, (TControl*)form->labAccount,
                                        (TControl*)form->Label1, (TControl*)form->Label2, (TControl*)form->cmdAnteUp,
                                        (TControl*)form->cmdStand, (TControl*)form->UpDown})
            controls.add(deviceRect(grown(control->bounds(), 2), ratio));
        EXPECT_EQ(differingPixels(shown, reference, Shade, controls), 0) << frame << ", the table around the controls";

        // The same words land within two device pixels of the reference's, with a few dozen pixels
        // of other shades at their edges; other words leave hundreds apart, another look thousands.
        const Rect line = deviceRect(form->labMessage->bounds(), ratio);
        const int strays = pixelsWithoutLikeNeighbour(shown.copy(line), reference.copy(line), 2, 96);
        EXPECT_LE(strays, line.width * line.height / 100) << frame << ", the message line";
    }

    double ratio = 1.0;
};

TEST_P(Win32Frames, ShowTheReferencePictures)
{
    GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Win32Frames, testing::ValuesIn(frameScenes()),
                         [](const testing::TestParamInfo<FrameScene>& scene) { return std::string(scene.param.name); });

} // namespace

int main(int argc, char** argv)
{
    // Crisp at the screen's scale, as the program's manifest asks.
    SetProcessDPIAware();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
