// The table window as Qt shows it: the window, the widgets that show its controls, its menu bar,
// the focus chain, and the start-up failure's box.
#include "QtTableFixture.h"

#include "KeyCodes.h"
#include "MainWindow.h"
#include "QtFormPeer.h"
#include "QtGeometry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace {
using Startup = QtTableFixture;

TEST_F(Startup, TheTableWindowOpensWaitingForTheAnte)
{
    form->show();
    // Showing the window posts events. Running them here lets the layout settle, so the size and
    // position read below are the final ones.
    QCoreApplication::processEvents();
    EXPECT_EQ(window()->windowTitle(), "Gapjack");
    // The central widget is the table area without the menu bar, so 324 by 251 holds whatever
    // height the style gives the bar.
    EXPECT_EQ(window()->centralWidget()->size(), QSize(324, 251));
    EXPECT_EQ(window()->pos(), QPoint(197, 165));
    EXPECT_EQ(window()->minimumSize(), window()->maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window()->windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(message(), "Place ante to deal");
    EXPECT_EQ(label("labAnte")->text(), "5");
    EXPECT_EQ(label("labAnte")->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(label("labAccount")->text(), "100");
    EXPECT_EQ(label("labAccount")->palette().color(QPalette::Window), QColor(255, 0, 0));
    // cmdDouble and cmdStand exist from the start but are not among the shown controls, so their
    // texts and places can be checked below before any hand is dealt.
    EXPECT_EQ(shownControls(), "cmdAnteUp labAnte UpDown");
    EXPECT_EQ(label("Label1")->text(), "Brought to you by");
    EXPECT_EQ(label("Label2")->text(), "https://gapjack.example.com/");
    EXPECT_LT(label("Label1")->y(), label("Label2")->y());
    EXPECT_EQ(button("cmdAnteUp")->text(), "Ante Up");
    EXPECT_EQ(button("cmdDouble")->text(), "Bet");
    EXPECT_EQ(button("cmdStand")->text(), "Stand");
    // The two buttons lie in exactly the same place, so if both were shown at once one would cover
    // the other.
    EXPECT_EQ(button("cmdDouble")->geometry(), button("cmdAnteUp")->geometry());
    EXPECT_EQ(button("cmdStand")->geometry(), QRect(115, 178, 91, 26));
}

// The widgets show what the controls hold, and the controls know where the widgets lie.
TEST_F(Startup, TheWidgetsMirrorTheControls)
{
    // The comparison is made after an ante on a known hand (3, 5, 9), so it covers controls the
    // game has changed since the start and not just their first values.
    arrangeHands({{3, 5, 9}});
    form->cmdAnteUp_Click();
    for (const char* name : {"labMessage", "labAnte", "labAccount", "Label1", "Label2"}) {
        SCOPED_TRACE(name);
        const TLabel* control = form->find<TLabel>(name);
        EXPECT_EQ(label(name)->text().toStdString(), control->caption());
        EXPECT_EQ(label(name)->geometry(), toQt(control->bounds()));
        // isHidden() tells whether the label itself is hidden. isVisible() would also be false
        // while the window is not shown, and this test does not show it.
        EXPECT_EQ(label(name)->isHidden(), control->isHidden());
        EXPECT_EQ(label(name)->accessibleName().toStdString(), control->accessibleName());
    }
    EXPECT_EQ(label("Label2")->height(), label("Label2")->heightForWidth(249)) << "its height fits the address";
    for (const char* name : {"cmdAnteUp", "cmdDouble", "cmdStand"}) {
        SCOPED_TRACE(name);
        const TButton* control = form->find<TButton>(name);
        EXPECT_EQ(button(name)->isHidden(), control->isHidden());
        EXPECT_EQ(button(name)->isEnabled(), control->isVisible()) << "hidden means disabled";
        EXPECT_EQ(button(name)->accessibleDescription().toStdString(), control->accessibleDescription());
    }
    EXPECT_EQ(table()->accessibleName().toStdString(), form->accessibleName());
    EXPECT_EQ(table()->accessibleDescription().toStdString(), form->accessibleDescription());

    // StopGame() starts the one-second timer and makes the message label opaque. ResetBlinker()
    // must undo both, so the two states are checked as a pair.
    form->StopGame();
    // The timer is found by its object name among the window's children. The assertion after it
    // ends the test before a null pointer could be used.
    auto* blinker = window()->findChild<QTimer*>(QStringLiteral("Blinker"));
    ASSERT_NE(blinker, nullptr);
    EXPECT_TRUE(blinker->isActive());
    EXPECT_EQ(blinker->interval(), 1000);
    EXPECT_TRUE(label("labMessage")->autoFillBackground()) << "opaque at game over";
    form->ResetBlinker();
    EXPECT_FALSE(blinker->isActive());
    EXPECT_FALSE(label("labMessage")->autoFillBackground());
}

TEST_F(Startup, TheMenuHoldsGameAndHelpWithTheirShortcuts)
{
    // The menu bar is flattened into one list: top menus as they are, their entries indented by
    // two spaces, a separator as "-". Text and shortcut are joined by a space, so an entry with no
    // shortcut keeps a space at its end, as "&About... " does.
    QStringList entries;
    for (QAction* top : window()->menuBar()->actions()) {
        entries << top->text();
        for (QAction* entry : top->menu()->actions())
            entries << "  " + (entry->isSeparator() ? "-" : entry->text() + " " + entry->shortcut().toString());
    }
    EXPECT_EQ(entries, (QStringList{"&Game", "  Start &Again Ctrl+N", "  -", "  &Quit Ctrl+Q", "&Help",
                                    "  &Contents F1", "  &About... "}));
    // Object names are matched together with the type: the top menus must be QMenu objects, while
    // their entries, the separator included, are QAction objects.
    for (const char* name : {"Game1", "Help1"})
        EXPECT_NE(window()->findChild<QMenu*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"New1", "N2", "Quit1", "Howtoplay1", "AboutGapjack1"})
        EXPECT_NE(window()->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(Startup, TabMovesAmongTheShownButtonsOnly)
{
    form->show();
    QCoreApplication::processEvents();
    // The focus chain also holds hidden widgets, so this order can be read while cmdDouble and
    // cmdStand are hidden. Tab passes over hidden and disabled widgets as it walks the chain.
    EXPECT_EQ(button("cmdAnteUp")->nextInFocusChain(), button("cmdDouble"));
    EXPECT_EQ(button("cmdDouble")->nextInFocusChain(), button("cmdStand"));
    EXPECT_EQ(window()->findChild<QWidget*>("UpDown")->focusPolicy(), Qt::NoFocus);
}

TEST(StartupFailure, AMissingCardLibraryIsReportedAndNoWindowShows)
{
    FakeClock clock;
    ArrangedDeck random;
    // The one place given to look in does not exist, so loading the card library fails.
    CardFaces noCards(std::vector<std::string>{"/nonexistent"});
    QtFrontEnd frontEnd;
    QString title, text;
    // The failure's box is modal and runs its own event loop inside the form's constructor, which
    // returns once the box is closed. The timer must therefore be set before the form is made: it
    // fires in that loop, copies the texts while the box still exists, and accepts it. If no box
    // is up, the assertion leaves just this lambda, and the empty title and text then fail the
    // checks below.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    TForm1 form(frontEnd, clock, random, noCards);
    EXPECT_FALSE(form.created());
    EXPECT_FALSE(widgetOf(form)->isVisible());
    EXPECT_EQ(title, "Gapjack");
    EXPECT_EQ(text, "Sorry. Unable to locate or open libCardFaces.so");
}

// Every key the game or its menu has a use for, by the code it has on every system.
TEST(KeyCodes, QtsKeysAreTheGamesCodes)
{
    // Several Qt keys may share one code: Return and the keypad's Enter, or Tab and Backtab, which
    // is what Qt reports for Shift+Tab. Letters and digits have their character as code, and F12
    // shows that the function keys count up from F1 (F1 + 11). Select and Menu stand for the keys
    // that fall through to Other.
    const struct
    {
        Qt::Key key;
        int code;
    } cases[] = {
        {Qt::Key_Return, KeyCode::Enter},  {Qt::Key_Enter, KeyCode::Enter},       {Qt::Key_Shift, KeyCode::Shift},
        {Qt::Key_Space, KeyCode::Space},   {Qt::Key_PageUp, KeyCode::PageUp},     {Qt::Key_PageDown, KeyCode::PageDown},
        {Qt::Key_Up, KeyCode::Up},         {Qt::Key_Down, KeyCode::Down},         {Qt::Key_Left, KeyCode::Left},
        {Qt::Key_Right, KeyCode::Right},   {Qt::Key_Tab, KeyCode::Tab},           {Qt::Key_Backtab, KeyCode::Tab},
        {Qt::Key_A, 'A'},                  {Qt::Key_N, 'N'},                      {Qt::Key_Q, 'Q'},
        {Qt::Key_7, '7'},                  {Qt::Key_F1, KeyCode::F1},             {Qt::Key_F12, KeyCode::F1 + 11},
        {Qt::Key_Control, KeyCode::Control}, {Qt::Key_Select, KeyCode::Other},   {Qt::Key_Menu, KeyCode::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyCodeOf(c.key), c.code) << QKeySequence(c.key).toString().toStdString();
}
} // namespace
