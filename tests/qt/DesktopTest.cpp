// The table window on an X display with a window manager (on-desktop.sh gives one): where the
// frames of the table and of the start-up failure box stand, and what the table shows when a window
// that lay over it goes away. What the player sees is read back from the X server's screen.
#include "QtTableFixture.h"

#include "ImageSurface.h"
#include "QtFormPeer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {
constexpr QPoint FirstPosition{197, 165};
constexpr QSize TableSize{324, 251};

// Tries the condition at least once and then about every 10 ms until it holds or the time is up.
// Conditions may store what they saw in the caller's variables, so a failure can report the last
// state.
bool waitFor(const std::function<bool()>& condition, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        // Runs the event loop while waiting; a plain sleep would keep Qt from handling the exposes
        // and moves that the conditions wait for.
        QTest::qWait(10);
    }
    return true;
}

QString xwininfo(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Reads the number after "name:", so "Width: 324" gives 324; a minus sign is allowed for windows
// partly off the screen. A missing field gives 0, so a failed xwininfo shows up as an empty
// rectangle. The name goes into the pattern unescaped.
int field(const QString& text, const char* name)
{
    const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
    return pattern.match(text).captured(1).toInt();
}

// The outer rectangle of a top-level window as the X server has it: the outermost window that the
// window manager put around it, or the window itself where there is none.
QRect outerFrame(WId window)
{
    QString id = QStringLiteral("0x%1").arg(window, 0, 16);
    // Climbs from parent to parent until the parent is the root window, so id ends as the
    // outermost window below the root. It also stops if xwininfo names no parent, for example
    // because the window is gone.
    for (;;) {
        const QRegularExpression parentLine(QStringLiteral("Parent window id: (0x[0-9a-f]+)( \\(the root window\\))?"));
        const QRegularExpressionMatch parent = parentLine.match(xwininfo({"-tree", "-id", id}));
        if (!parent.hasMatch() || !parent.captured(2).isEmpty())
            break;
        id = parent.captured(1);
    }
    const QString info = xwininfo({"-id", id});
    return {field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"), field(info, "Width"),
            field(info, "Height")};
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Draws the card library's pictures on their own, to tell what a slot shows on the screen.
struct ReferenceWindow
{
    ReferenceWindow() : image(TableSize, QImage::Format_RGB32), surface(cardSurfaceOn(image)) {}
    // Must stay before surface: members are built in the order of declaration, and the surface is
    // made on this image.
    QImage image;
    CardSurface surface;
};

class Desktop : public QtTableFixture
{
protected:
    QImage tableOnScreen() const
    {
        // Grabs from the root window at the table's place, so a window lying over the table is in
        // the picture too. RGB32 is also the format of the reference image, which lets the two be
        // compared.
        const QPoint at = table()->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), TableSize.width(), TableSize.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // "symbol", "back", or "?" for anything else, in each slot of the table as the screen shows it.
    QString slotsOnScreen()
    {
        // One grab serves all the slots, so they show the same moment.
        const QImage seen = tableOnScreen();
        QStringList shows;
        for (TForm1::Slot slot : TForm1::Slots) {
            const QRect place(form->CardLeft[slot], form->CardTop[slot], CardWidth, CardHeight);
            // Draws one picture at the slot's own place on a fresh image and compares just that
            // rectangle. Magenta shows through where the picture leaves pixels undrawn, so those
            // must be magenta on the screen as well to match.
            const auto matches = [&](auto draw) {
                ReferenceWindow reference;
                reference.image.fill(Qt::magenta);
                draw(reference, place.topLeft());
                return reference.image.copy(place) == seen.copy(place);
            };
            if (matches([&](ReferenceWindow& window, QPoint at) { cards.DrawSymbol(&window.surface, 3, at.x(), at.y()); }))
                shows << "symbol";
            else if (matches([&](ReferenceWindow& window, QPoint at) { cards.DrawBack(&window.surface, 3, at.x(), at.y()); }))
                shows << "back";
            else
                shows << "?";
        }
        return shows.join(' ');
    }
};

TEST_F(Desktop, TheWindowsFrameStandsAtTheFirstPosition)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    QRect frame;
    // Polled because the window manager frames and moves the window in its own time, after the
    // expose.
    EXPECT_TRUE(waitFor([&] {
        frame = outerFrame(window()->winId());
        return frame.topLeft() == FirstPosition;
    })) << "outer frame at " << rectText(frame).toStdString();
    EXPECT_GT(frame.height(), window()->height()) << "the window manager framed the window";
}

TEST(DesktopFailureBox, TheStartupFailureBoxIsCentredWithItsFrame)
{
    FakeClock clock;
    ArrangedDeck random;
    CardFaces noCards(std::vector<std::string>{"/nonexistent"});
    QtFrontEnd frontEnd;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Compares doubled centres, which avoids halving odd sizes; 2 in doubled units is one pixel.
    // On a screen from 0 to 1280, a frame at 440 and 401 wide gives 1281 against 1280 and passes.
    const auto centred = [&](const QRect& frame) {
        return std::abs(2 * frame.x() + frame.width() - (2 * available.x() + available.width())) <= 2
               && std::abs(2 * frame.y() + frame.height() - (2 * available.y() + available.height())) <= 2;
    };
    QRect frame;
    QElapsedTimer sinceStart;
    sinceStart.start();
    QTimer poll;
    poll.setInterval(20);
    // TForm1's constructor does not return while the box is up, so this timer, run by the box's
    // own event loop, has to measure and close it. It must be started before the form is built.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const bool shown = box && box->windowHandle() && box->windowHandle()->isExposed();
        if (shown)
            frame = outerFrame(box->winId());
        // A frame taller than the box shows that the window manager has framed it. After 5 seconds
        // the box is accepted anyway, so a wrong position fails the checks below and does not hang
        // the test.
        if ((shown && centred(frame) && frame.height() > box->height()) || sinceStart.elapsed() > 5000) {
            poll.stop();
            if (box)
                box->accept();
        }
    });
    poll.start();
    TForm1 form(frontEnd, clock, random, noCards);
    EXPECT_FALSE(form.created());
    EXPECT_TRUE(centred(frame)) << "outer frame at " << rectText(frame).toStdString() << " in "
                                << rectText(available).toStdString();
    EXPECT_GT(frame.height(), 0) << "the box was framed and shown";
}

TEST_F(Desktop, ATableUncoveredDuringTheLeftCardsWaitShowsThreeBacks)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    arrangeHands({{7, 13, 12}});
    // Another program's window, laid over the table and taken away again.
    QWidget cover(nullptr, Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);
    QPalette magenta = cover.palette();
    magenta.setColor(QPalette::Window, Qt::magenta);
    cover.setPalette(magenta);
    cover.setAutoFillBackground(true);

    QString before, uncovered;
    bool covered = false;
    // Runs inside cmdAnteUp_Click(), while the deal is waiting, and acts only on a wait of 1.
    clock.onWait = [&](int wait) {
        if (wait != 1)
            return;
        before = slotsOnScreen();
        cover.setGeometry(QRect(table()->mapToGlobal(QPoint(0, 0)), TableSize));
        cover.show();
        // Samples one point, half way across the table's 324 pixels, to know that the cover has
        // reached the screen.
        covered = waitFor([&] { return tableOnScreen().pixelColor(162, 80) == QColor(Qt::magenta); });
        cover.hide();
        // The result is not needed: uncovered keeps the last state seen, and the check at the end
        // compares that.
        waitFor([&] {
            uncovered = slotsOnScreen();
            return !uncovered.contains('?');
        });
    };
    form->cmdAnteUp_Click();
    // The handler refers to local variables, so it must not outlive them in the clock.
    clock.onWait = nullptr;
    EXPECT_EQ(before, "back symbol symbol") << "the deal's own drawing, before the table was covered";
    EXPECT_TRUE(covered) << "the other window lay over the table";
    // The repaint turns the two symbols that the deal had drawn into backs, so the table does not
    // simply restore its earlier pixels.
    EXPECT_EQ(uncovered, "back back back");
}
using SmallScreen = Desktop;

TEST_F(SmallScreen, TheWindowMovesJustEnoughToShowWhole)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame's corner at 197,165 plus 324x251 reaches to 521,416, so the test needs a screen
    // that ends before that in both directions.
    ASSERT_LT(screen.right(), FirstPosition.x() + TableSize.width()) << "a screen too small for the first position";
    ASSERT_LT(screen.bottom(), FirstPosition.y() + TableSize.height());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    QRect frame;
    waitFor([&] {
        frame = outerFrame(window()->winId());
        return screen.contains(frame);
    });
    EXPECT_TRUE(screen.contains(frame)) << rectText(frame).toStdString();
    // Touching both edges exactly shows that the window moved no further than it had to.
    EXPECT_EQ(frame.right(), screen.right());
    EXPECT_EQ(frame.bottom(), screen.bottom());
}
} // namespace
