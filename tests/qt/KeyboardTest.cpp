// The table window's keys on Qt's real key events: the event filter that hands each key to the form,
// with Qt's keys as the game's key codes, and carries out where the form says it goes: the key
// hook, the menu's shortcuts, the focused control or nowhere; and the stepper's arrows.
#include "QtTableFixture.h"

#include "About.h"
#include "KeyCases.h"
#include "KeyCodes.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>
#include <optional>

namespace {
// Sees the key presses that reach the widget they were meant for, past the form.
class PassedOnKeys : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
    QList<int> keys;
};

class Keyboard : public QtTableFixture
{
protected:
    Keyboard()
    {
        form->show();
        QApplication::setActiveWindow(window());
        QCoreApplication::processEvents();
        EXPECT_TRUE(window()->isActiveWindow());
        // A hand that offers Bet and Stand and loses, then more of the same.
        arrangeHands({{3, 9, 9}, {3, 9, 9}, {4, 10, 10}, {4, 10, 10}, {5, J, J}});
    }

    static constexpr int J = 11;

    QWidget* target() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : window();
    }

    // Presses and releases a key on the focused control; answers whether the press reached it.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* receiver = target();
        PassedOnKeys probe;
        receiver->installEventFilter(&probe);
        QTest::keyClick(receiver, Qt::Key(key), modifiers);
        receiver->removeEventFilter(&probe);
        return probe.keys.contains(key);
    }

    // What the player sees of the game, in short.
    QString table() const
    {
        return QStringLiteral("%1 | %2 | ante %3 | account %4").arg(message(), shownControls()).arg(ante()).arg(account());
    }

    void toDecision() { form->cmdAnteUp_Click(); }
    void toGameOver()
    {
        form->StartGame(19);
        form->cmdAnteUp_Click();
        form->cmdDouble_Click();
    }

    QAction* action(const char* name) const { return window()->findChild<QAction*>(QString::fromLatin1(name)); }

    // A key as the window system delivers it: to the window, then to whatever holds the keyboard
    // there (the focused control, the menu bar, an open menu).
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window()->windowHandle(), Qt::Key(key), modifiers);
    }

    // The menu bar navigated from the keyboard: it has the focus and a menu title marked.
    QString menuBarMarks() const
    {
        QMenuBar* bar = window()->menuBar();
        if (QApplication::focusWidget() != bar || !bar->activeAction())
            return QStringLiteral("nothing");
        return bar->activeAction()->text();
    }

    QString focusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("nothing");
    }
};

const char* const Ante = "Place ante to deal | cmdAnteUp labAnte UpDown";

// Qt's key for a key code.
Qt::Key qtKeyOf(int code)
{
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return Qt::Key(code);
    if (code >= KeyCode::F1 && code < KeyCode::F1 + 24)
        return Qt::Key(Qt::Key_F1 + (code - KeyCode::F1));
    const std::map<int, Qt::Key> keys{
        {KeyCode::Tab, Qt::Key_Tab},       {KeyCode::Enter, Qt::Key_Return},     {KeyCode::Shift, Qt::Key_Shift},
        {KeyCode::Control, Qt::Key_Control}, {KeyCode::Alt, Qt::Key_Alt},        {KeyCode::Escape, Qt::Key_Escape},
        {KeyCode::Space, Qt::Key_Space},   {KeyCode::PageUp, Qt::Key_PageUp},    {KeyCode::PageDown, Qt::Key_PageDown},
        {KeyCode::Left, Qt::Key_Left},     {KeyCode::Up, Qt::Key_Up},            {KeyCode::Right, Qt::Key_Right},
        {KeyCode::Down, Qt::Key_Down},     {KeyCode::Other, Qt::Key_Menu},
    };
    return keys.at(code);
}

// The form's cases of keys, pressed as Qt delivers them to the focused widget.
class QtKeys : public Keyboard, public KeyStage
{
protected:
    TForm1& table() override { return *form; }
    ArrangedDeck& tableDeck() override { return random; }
    // As X11 delivers keys: each event with the modifiers held before it, Shift+Tab as Backtab,
    // and a held key's repeats as a release and a press that both say they repeat.
    std::optional<bool> keyDown(int key, KeyModifiers held, bool repeat) override
    {
        const Qt::KeyboardModifiers modifiers = modifiersOf(heldAfter(held, key, false));
        const int qtKey = key == KeyCode::Tab && held.shift ? Qt::Key_Backtab : qtKeyOf(key);
        QWidget* receiver = target();
        if (repeat)
            QTest::simulateEvent(receiver, false, qtKey, modifiers, QString(), true);
        PassedOnKeys probe;
        receiver->installEventFilter(&probe);
        QTest::simulateEvent(receiver, true, qtKey, modifiers, QString(), repeat);
        receiver->removeEventFilter(&probe);
        return probe.keys.contains(qtKey);
    }
    void keyUp(int key, KeyModifiers held) override
    {
        const int qtKey = key == KeyCode::Tab && held.shift ? Qt::Key_Backtab : qtKeyOf(key);
        QTest::simulateEvent(target(), false, qtKey, modifiersOf(held), QString(), false);
    }
    static Qt::KeyboardModifiers modifiersOf(KeyModifiers held)
    {
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ControlModifier, held.ctrl);
        modifiers.setFlag(Qt::AltModifier, held.alt);
        modifiers.setFlag(Qt::ShiftModifier, held.shift);
        return modifiers;
    }
};

TEST_F(QtKeys, EachKeyInEachStateBetweenHandsGoesWhereTheFormSendsIt)
{
    playKeyCases(*this);
}

// X11's repeats of a held Shift each bring a release: none of them stands, the real release does.
TEST_F(QtKeys, AHeldShiftStandsAtItsRealRelease)
{
    toDecision();
    constexpr KeyModifiers held{.shift = true};
    keyDown(KeyCode::Shift, held, false);
    keyDown(KeyCode::Shift, held, true);
    keyDown(KeyCode::Shift, held, true);
    EXPECT_TRUE(shown("cmdStand"));
    keyUp(KeyCode::Shift, held);
    EXPECT_EQ(Keyboard::table(), QString(Ante) + " | ante 5 | account 95");
}

// Sees the key releases that reach a widget.
class ReleasedKeys : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
    QList<int> keys;
};

// A hand button sees no key's release but the modifier keys': its release of Space would press it
// while the mouse holds it down. The table sees them all.
TEST_F(Keyboard, AReleaseReachesTheFocusedWidgetUnlessItIsAHandButton)
{
    struct Case { const char* focus; Qt::Key key; bool reaches; };
    const Case cases[] = {{"cmdAnteUp", Qt::Key_Space, false}, {"cmdAnteUp", Qt::Key_A, false},
                          {"cmdAnteUp", Qt::Key_Shift, true},  {"Table", Qt::Key_Space, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + QKeySequence(c.key).toString().toStdString());
        QWidget* focus = std::string(c.focus) == "Table" ? QtTableFixture::table() : button(c.focus);
        focus->setFocus();
        ReleasedKeys probe;
        focus->installEventFilter(&probe);
        QTest::sendKeyEvent(QTest::Release, focus, c.key, QString(), Qt::NoModifier);
        focus->removeEventFilter(&probe);
        EXPECT_EQ(probe.keys.contains(c.key), c.reaches);
    }
}

TEST_F(Keyboard, ModifiersAndTheKeypadDoNotChangeEnter)
{
    for (Qt::KeyboardModifiers modifiers : {Qt::ControlModifier, Qt::AltModifier, Qt::KeypadModifier}) {
        form->StartGame(100);
        EXPECT_FALSE(press(Qt::Key_Enter, modifiers));
        EXPECT_TRUE(shown("cmdStand")) << modifiers;
    }
}

TEST_F(Keyboard, EnterBetsAndSpacePressesNothingWhateverHasTheFocus)
{
    button("cmdAnteUp")->setFocus();
    EXPECT_FALSE(press(Qt::Key_Space));
    EXPECT_EQ(table(), QString(Ante) + " | ante 5 | account 100");

    press(Qt::Key_Return);
    button("cmdStand")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button("cmdStand"));
    EXPECT_FALSE(press(Qt::Key_Space));
    EXPECT_TRUE(shown("cmdStand"));
    press(Qt::Key_Return);
    EXPECT_EQ(account(), 90) << "Enter bet, although Stand had the focus";
}

TEST_F(Keyboard, TheMenuShortcutsPassTheHookInEveryState)
{
    int helpsChosen = 0;
    form->Howtoplay1->onClick = [&helpsChosen] { ++helpsChosen; }; // no browser here
    const auto inEveryState = [&](const std::function<void()>& check) {
        check();
        toDecision();
        check();
        toGameOver();
        check();
        form->StartGame(100);
        bool checked = false;
        clock.onWait = [&](int) {
            if (!checked) {
                checked = true;
                check();
            }
        };
        form->cmdAnteUp_Click();
        clock.onWait = nullptr;
    };

    int helps = 0;
    inEveryState([&] {
        press(Qt::Key_F1);
        EXPECT_EQ(helpsChosen, ++helps);
    });

    inEveryState([&] {
        press(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(message(), "Place ante to deal");
        EXPECT_EQ(account(), 100);
        EXPECT_EQ(form->HandNo, -1);
    });
}

TEST_F(Keyboard, F1OverTheAboutBoxOpensTheHelpAndLeavesTheBoxUp)
{
    TfrmAbout about(frontEnd, form.get());
    form->setAboutBox(&about);
    int helpsChosen = 0;
    about.onHelp = [&helpsChosen] { ++helpsChosen; }; // no browser here
    bool upAfterF1 = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_F1);
        upAfterF1 = box->isVisible();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
    });
    form->cmdHelpAbout_Click();
    EXPECT_EQ(helpsChosen, 1);
    EXPECT_TRUE(upAfterF1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Keyboard, CtrlQQuitsAlsoInTheMiddleOfAHand)
{
    int waitsAfter = 0;
    bool quit = false;
    clock.onWait = [&](int) {
        if (quit) {
            ++waitsAfter;
            return;
        }
        press(Qt::Key_Q, Qt::ControlModifier);
        quit = true;
    };
    press(Qt::Key_Return);
    EXPECT_TRUE(quit);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(waitsAfter, 0);
}

TEST_F(Keyboard, TheStepperArrowsMoveTheAnteWithinItsLimits)
{
    auto* up = window()->findChild<QToolButton*>("UpDownUp");
    auto* down = window()->findChild<QToolButton*>("UpDownDown");
    int changes = 0;
    const auto upDownClick = form->UpDown->onClick;
    form->UpDown->onClick = [&] {
        ++changes;
        upDownClick();
    };
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(ante(), 5);
    EXPECT_EQ(changes, 0) << "no change at the lower limit";
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(ante(), 50);
    EXPECT_EQ(changes, 9);
    form->UpDown->setPosition(20);
    EXPECT_EQ(changes, 9) << "the program setting the position is no change event";
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(ante(), 15);
}

// Keys the hook passes on: whatever has the focus, none of them plays, moves the ante or shows or
// hides a control. Select and Space are what a push button itself takes for a press.
TEST_F(Keyboard, KeysOutsideTheGamesOwnPlayNothingInAnyState)
{
    const int keys[] = {Qt::Key_Select, Qt::Key_Execute, Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backtab,
                        Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Home,   Qt::Key_End,    Qt::Key_Insert,
                        Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Menu, Qt::Key_Control, Qt::Key_Yes,
                        Qt::Key_A,      Qt::Key_B,       Qt::Key_S,      Qt::Key_0,      Qt::Key_F2};
    // Presses and releases each key on each control that can hold the focus now.
    const auto pressEachKey = [&](const char* state) {
        QList<QWidget*> focusable{QtTableFixture::table()};
        for (const char* name : {"cmdAnteUp", "cmdDouble", "cmdStand"}) {
            if (shown(name))
                focusable << button(name);
        }
        for (QWidget* focus : focusable) {
            for (int key : keys) {
                SCOPED_TRACE(std::string(state) + ", focus on " + focus->objectName().toStdString() + ", key "
                             + QKeySequence(key).toString().toStdString());
                focus->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), focus);
                const QString before = table();
                const int hand = form->HandNo;
                QTest::sendKeyEvent(QTest::Press, focus, Qt::Key(key), QString(), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, focus, Qt::Key(key), QString(), Qt::NoModifier);
                EXPECT_EQ(table(), before);
                EXPECT_EQ(form->HandNo, hand);
            }
        }
    };
    const auto insideTheFirstWait = [&](const char* state) {
        clock.onWait = [&, state, done = false](int) mutable {
            if (!std::exchange(done, true))
                pressEachKey(state);
        };
    };

    pressEachKey("awaiting the ante");
    insideTheFirstWait("dealing");
    form->cmdAnteUp_Click();
    clock.onWait = nullptr;
    pressEachKey("awaiting the decision");
    insideTheFirstWait("settling");
    form->cmdStand_Click();
    clock.onWait = nullptr;
    toGameOver();
    ASSERT_EQ(message(), "Choose Game>Start Again");
    pressEachKey("game over");
}

TEST_F(Keyboard, TabStillMovesTheFocusAmongTheShownButtons)
{
    toDecision();
    ASSERT_EQ(focusName(), "cmdDouble");
    type(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "cmdStand");
    type(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "cmdDouble");
}

// After Alt the menu bar holds the keyboard: Enter opens the menu marked there, as the menu bar
// does it, and none of the game's keys plays.
TEST_F(Keyboard, AltThenEnterOpensTheGameMenuAndChangesNoMoney)
{
    for (const char* state : {"ante", "decision", "over"}) {
        SCOPED_TRACE(state);
        form->StartGame(100);
        if (QString(state) == "decision")
            toDecision();
        else if (QString(state) == "over")
            toGameOver();
        const QString before = table();
        const int hand = form->HandNo;
        const QString focusBefore = focusName();

        type(Qt::Key_Alt, Qt::AltModifier);
        EXPECT_EQ(menuBarMarks(), "&Game");
        for (int key : {Qt::Key_Shift, Qt::Key_Space, Qt::Key_Up})
            type(key); // the arrow opens the Game menu, as Enter does
        type(Qt::Key_Escape);
        type(Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), window()->findChild<QMenu*>("Game1"));
        EXPECT_EQ(table(), before);
        EXPECT_EQ(form->HandNo, hand);

        type(Qt::Key_Escape); // closes the menu
        type(Qt::Key_Escape); // leaves the menu bar
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(menuBarMarks(), "nothing");
        EXPECT_EQ(focusName(), focusBefore);
        EXPECT_EQ(table(), before);
    }
}

TEST_F(Keyboard, AltDownEnterOnStartAgainStartsANewGame)
{
    toDecision();
    ASSERT_EQ(account(), 95);
    type(Qt::Key_Alt, Qt::AltModifier);
    type(Qt::Key_Down);
    ASSERT_EQ(QApplication::activePopupWidget(), window()->findChild<QMenu*>("Game1"));
    ASSERT_EQ(window()->findChild<QMenu*>("Game1")->activeAction(), action("New1"));
    type(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(table(), QString(Ante) + " | ante 5 | account 100");
    EXPECT_EQ(form->HandNo, -1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(menuBarMarks(), "nothing");
    EXPECT_EQ(focusName(), "cmdAnteUp") << "the focus goes where the new game wants it";
}

TEST_F(Keyboard, ADealRunningWhileTheMenuBarHoldsTheKeyboardLeavesItThere)
{
    // Alt in the deal's first wait: the deal goes on, and the menu bar keeps its mark and the focus.
    QStringList marks;
    clock.onWait = [&](int wait) {
        if (wait == 1)
            type(Qt::Key_Alt, Qt::AltModifier);
        marks << menuBarMarks();
    };
    clock.waits = 0;
    type(Qt::Key_Return);
    EXPECT_EQ(marks, (QStringList{"&Game", "&Game"}));
    EXPECT_EQ(table(), "Spread 5 pays 1:1 | cmdDouble cmdStand | ante 5 | account 95");
    EXPECT_EQ(menuBarMarks(), "&Game");
    type(Qt::Key_Right);
    EXPECT_EQ(menuBarMarks(), "&Help") << "still moving in the menu bar";

    // A menu opened in the first wait of the settling stays open through the flashing.
    type(Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_EQ(focusName(), "cmdDouble") << "once the menu bar lets go, the focus goes to the next button";
    QList<QWidget*> openMenus;
    clock.onWait = [&](int wait) {
        if (wait == 1) {
            type(Qt::Key_Alt, Qt::AltModifier);
            type(Qt::Key_Down);
        }
        openMenus << QApplication::activePopupWidget();
    };
    clock.waits = 0;
    type(Qt::Key_Shift);
    clock.onWait = nullptr;
    EXPECT_EQ(openMenus.size(), 7); // the middle card, then the flashed "You lose"
    EXPECT_EQ(openMenus.count(window()->findChild<QMenu*>("Game1")), openMenus.size());
    EXPECT_EQ(table(), QString(Ante) + " | ante 5 | account 95");
    EXPECT_EQ(QApplication::activePopupWidget(), window()->findChild<QMenu*>("Game1"));
    type(Qt::Key_Escape);
    type(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusName(), "cmdAnteUp");
}
} // namespace
