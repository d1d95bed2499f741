// The table's paints as Qt asks for them: a repaint of the table area, a window restored from its
// icon, and controls that change over the table. Run once more on a screen of twice the density.
#include "QtTableFixture.h"

#include "Deck.h"

#include <QCoreApplication>

namespace {
// Numbers as cardNumber() gives them, suit * 13 + rank: the seven of hearts is 2 * 13 + 7 = 33,
// the queen of spades 3 * 13 + 12 = 51, the king of clubs 0 * 13 + 13 = 13.
constexpr int Card7H = 33, CardQS = 51, CardKC = 13;
constexpr std::uint32_t Magenta = 0xffff00ff;

class TablePaint : public QtTableFixture
{
protected:
    TablePaint()
    {
        form->show();
        QCoreApplication::processEvents();
    }

    // "symbol", "back", a card number, or "?" for anything else, in a slot of the table's surface.
    QString slotShows(TForm1::Slot slot)
    {
        const PixelBuffer& surface = form->canvas();
        const double ratio = surface.ratio();
        const int x = form->CardLeft[slot], y = form->CardTop[slot];
        // The slot's place is in table units and copy() wants device pixels, so it is scaled here.
        // The draw calls below take the unscaled x and y, with the ratio in the CardSurface.
        const Rect device{devicePixels(x, ratio), devicePixels(y, ratio), devicePixels(CardWidth, ratio),
                          devicePixels(CardHeight, ratio)};
        const PixelBuffer seen = surface.copy(device);
        PixelBuffer reference(surface.width(), surface.height(), ratio);
        CardSurface window{reference.bits(), reference.width(), reference.height(), reference.stride(), ratio,
                           nullptr, nullptr};
        // The fill wipes the previous attempt, and a pixel the drawing leaves out stays magenta,
        // so a match means the whole slot was drawn alike.
        const auto matches = [&](auto draw) {
            reference.fill(Magenta);
            draw();
            return reference.copy(device) == seen;
        };
        if (matches([&] { cards.DrawSymbol(&window, 3, x, y); }))
            return "symbol";
        if (matches([&] { cards.DrawBack(&window, 3, x, y); }))
            return "back";
        for (int card = 1; card <= DeckSize; ++card) {
            if (matches([&] { cards.DrawCard(&window, card, x, y); }))
                return QString::number(card);
        }
        return "?";
    }
    QString table3()
    {
        return slotShows(TForm1::LeftSlot) + " " + slotShows(TForm1::MiddleSlot) + " " + slotShows(TForm1::RightSlot);
    }

    void dealFirstHand() { random.arrange(deckStartingWith({Card7H, CardKC, CardQS})); }
};

TEST_F(TablePaint, RestoringTheWindowPaintsTheTableAfresh)
{
    dealFirstHand();
    QString during;
    // The check runs inside the deal, at wait 1. If that wait never came, `during` would stay
    // empty and the comparison would fail.
    clock.onWait = [&](int wait) {
        if (wait != 1)
            return;
        window()->setWindowState(Qt::WindowMinimized);
        window()->setWindowState(Qt::WindowNoState);
        // Delivers the repaint that the restored window asks for, before the slots are read.
        QCoreApplication::processEvents();
        during = table3();
    };
    form->cmdAnteUp_Click();
    EXPECT_EQ(during, "back back back");
}

// At wait 1 the deal has put a back in the left slot alone. A full paint at that moment would show
// three backs, as the restored window does, so "back symbol symbol" proves that changing the label
// and button left the surface as it was.
TEST_F(TablePaint, ControlsChangingOverTheTableDoNotRedrawIt)
{
    dealFirstHand();
    QString during;
    clock.onWait = [&](int wait) {
        if (wait != 1)
            return;
        label("labMessage")->setText("Something else");
        button("cmdAnteUp")->show();
        button("cmdAnteUp")->hide();
        QCoreApplication::processEvents();
        during = table3();
    };
    form->cmdAnteUp_Click();
    EXPECT_EQ(during, "back symbol symbol");
}

TEST_F(TablePaint, TheSurfaceHasTheScreensDensity)
{
    const PixelBuffer& surface = form->canvas();
    EXPECT_EQ(surface.ratio(), table()->devicePixelRatioF());
    EXPECT_EQ(surface.width(), devicePixels(324, surface.ratio()));
    EXPECT_EQ(surface.height(), devicePixels(251, surface.ratio()));
}
} // namespace
