/*
 * Checks the table window before any play: its look, its menu and its focus order, and then what
 * happens when the card pictures cannot be loaded. The Startup tests each get a new window from
 * the fixture. The last test builds its own, because the fixture's window comes with the real card
 * library.
 */
#include "TableFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace {
using Startup = TableFixture;

TEST_F(Startup, TheTableWindowOpensWaitingForTheAnte)
{
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->windowTitle(), "Gapjack");
    EXPECT_EQ(form->centralWidget()->size(), QSize(324, 251));
    EXPECT_EQ(form->pos(), QPoint(197, 165));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(message(), "Place ante to deal");
    EXPECT_EQ(label("labAnte")->text(), "5");
    EXPECT_EQ(label("labAnte")->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(label("labAccount")->text(), "100");
    EXPECT_EQ(label("labAccount")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
    EXPECT_EQ(label("Label1")->text(), "Brought to you by");
    EXPECT_EQ(label("Label2")->text(), "https://gapjack.example.com/");
    EXPECT_LT(label("Label1")->y(), label("Label2")->y());
    EXPECT_EQ(button("cmdAnteUp")->text(), "Ante Up");
    EXPECT_EQ(button("cmdDouble")->text(), "Bet");
    EXPECT_EQ(button("cmdStand")->text(), "Stand");
    // Ante Up and Bet take turns in one place, so they must keep the same geometry.
    EXPECT_EQ(button("cmdDouble")->geometry(), button("cmdAnteUp")->geometry());
    EXPECT_EQ(button("cmdStand")->geometry(), QRect(115, 178, 91, 26));
}

TEST_F(Startup, TheMenuHoldsGameAndHelpWithTheirShortcuts)
{
    QStringList entries;
    for (QAction* top : form->menuBar()->actions()) {
        entries << top->text();
        // The space before the shortcut is added even when there is none, which is why the
        // expected About entry ends in a blank.
        for (QAction* entry : top->menu()->actions())
            entries << "  " + (entry->isSeparator() ? "-" : entry->text() + " " + entry->shortcut().toString());
    }
    EXPECT_EQ(entries, (QStringList{"&Game", "  Start &Again Ctrl+N", "  -", "  &Quit Ctrl+Q", "&Help",
                                    "  &Contents F1", "  &About... "}));
}

TEST_F(Startup, TabMovesAmongTheShownButtonsOnly)
{
    form->show();
    QCoreApplication::processEvents();
    // The focus chain also holds hidden buttons, so the order can be checked while Bet and Stand
    // are hidden; Tab itself skips them.
    EXPECT_EQ(button("cmdAnteUp")->nextInFocusChain(), button("cmdDouble"));
    EXPECT_EQ(button("cmdDouble")->nextInFocusChain(), button("cmdStand"));
    EXPECT_EQ(form->findChild<QWidget*>("UpDown")->focusPolicy(), Qt::NoFocus);
}

TEST(StartupFailure, AMissingCardLibraryIsReportedAndNoWindowShows)
{
    // No library where the program looks, and a program whose folder has no absolute name.
    for (const QList<QByteArray>& folders : {QList<QByteArray>{"/nonexistent"}, CardFaces::foldersBeside("gapjack")}) {
        FakeClock clock;
        ArrangedDeck random;
        CardFaces noCards(folders);
        QString title, text;
        // The constructor does not return while its modal message box is open, so the check is
        // queued first and runs in the box's own event loop. Accepting the box lets the
        // constructor finish; title and text are copied out for the checks after it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        TForm1 form(clock, random, noCards);
        EXPECT_FALSE(form.created());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(title, "Gapjack");
        EXPECT_EQ(text, "Sorry. Unable to locate or open libCardFaces.so");
    }
}
} // namespace
