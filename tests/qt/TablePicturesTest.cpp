// The table window and the About box as the screen shows them, menu bar included, compared with
// reference pictures at the screen's pixel ratio: run once on an ordinary screen and once, as
// table_pictures_test_ratio2, on one of twice the density.
#include "QtTableFixture.h"

#include "About.h"
#include "FrameScript.h"
#include "QtFormPeer.h"
#include "ReferencePictures.h"

#include <QBackingStore>
#include <QTest>

namespace {

class TablePictures : public QtTableFixture
{
protected:
    TablePictures()
    {
        // Active, as the player's window is. The button the game gives the focus shows no focus
        // mark: the style draws one only once the keyboard has moved the focus (Tab), and no
        // picture here is taken after that.
        form->show();
        window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
    }

    // What the window last handed to the screen, not a fresh rendering: the deal draws between
    // paints, and that is what the player sees.
    static QImage onScreen(QWidget* window)
    {
        QCoreApplication::processEvents();
        const auto* shown = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
        if (!shown)
            return window->grab().toImage();
        const qreal ratio = window->devicePixelRatio();
        return shown->copy(QRect(QPoint(0, 0), window->size() * ratio));
    }

    ::testing::AssertionResult looksLike(const std::string& state, QWidget* window = nullptr)
    {
        QWidget* shown = window ? window : this->window();
        const QString name = QStringLiteral("%1-ratio%2").arg(QString::fromStdString(state)).arg(shown->devicePixelRatio());
        return references.matches(name, onScreen(shown));
    }

    // Compared exactly: drawn headless, the window gives the same pixels run after run, in the
    // sanitizer build as well, so any difference is a change of the looks.
    const ReferencePictures references{QStringLiteral(TABLE_REFERENCES_DIR)};
};

// The frames of scripted hands, the whole window with its menu bar; the Windows build compares its
// own window's table with the table of these same pictures.
class TableFrames : public TablePictures, public FrameStage, public testing::WithParamInterface<FrameScene>
{
protected:
    TForm1& table() override { return *form; }
    FakeClock& tableClock() override { return clock; }
    ArrangedDeck& tableDeck() override { return random; }
    void expectFrame(const std::string& frame) override { EXPECT_TRUE(looksLike(frame)) << frame; }
};

TEST_P(TableFrames, ShowTheirReferencePictures)
{
    GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TableFrames, testing::ValuesIn(frameScenes()),
                         [](const testing::TestParamInfo<FrameScene>& scene) { return std::string(scene.param.name); });

TEST_F(TablePictures, TheAboutBox)
{
    TfrmAbout about(frontEnd);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(about)));
    EXPECT_TRUE(looksLike("about", widgetOf(about)));
}

} // namespace
