// The key hook on Qt's real key events: the event filter that shows the table window's key
// presses to the hook first, with Qt's keys as the game's key codes; the menu's shortcuts, the
// focused button, and the stepper's arrows.
#include "QtTableFixture.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
// Sees the key presses that get past the table's key hook to the widget they were meant for.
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

    // Presses and releases a key on the focused control; answers whether the press got past the hook.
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
};

const char* const Ante = "Place ante to deal | cmdAnteUp labAnte UpDown";

TEST_F(Keyboard, EachKeyInEachStateBetweenHands)
{
    struct Case { const char* state; int key; bool passedOn; QString after; };
    const QString decision = "Spread 5 pays 1:1 | cmdDouble cmdStand | ante 5 | account 95";
    const QString over = "Choose Game>Start Again |  | ante 5 | account 9";
    const Case cases[] = {
        {"ante", Qt::Key_Return, false, decision},
        {"ante", Qt::Key_Enter, false, decision},
        {"ante", Qt::Key_Shift, true, QString(Ante) + " | ante 5 | account 100"},
        {"ante", Qt::Key_Space, false, QString(Ante) + " | ante 5 | account 100"},
        {"ante", Qt::Key_Up, false, QString(Ante) + " | ante 10 | account 100"},
        {"ante", Qt::Key_PageUp, false, QString(Ante) + " | ante 10 | account 100"},
        {"ante", Qt::Key_Down, true, QString(Ante) + " | ante 5 | account 100"},
        {"ante", Qt::Key_PageDown, true, QString(Ante) + " | ante 5 | account 100"},
        {"ante", Qt::Key_Left, true, QString(Ante) + " | ante 5 | account 100"},
        {"ante", Qt::Key_Escape, true, QString(Ante) + " | ante 5 | account 100"},
        {"ante", Qt::Key_A, true, QString(Ante) + " | ante 5 | account 100"},
        {"decision", Qt::Key_Return, false, QString(Ante) + " | ante 5 | account 90"}, // bet and lose
        {"decision", Qt::Key_Shift, false, QString(Ante) + " | ante 5 | account 95"},  // stand and lose
        {"decision", Qt::Key_Space, false, decision},
        {"decision", Qt::Key_Up, false, decision},
        {"decision", Qt::Key_PageDown, false, decision},
        {"decision", Qt::Key_Right, true, decision},
        {"over", Qt::Key_Return, false, QString(Ante) + " | ante 5 | account 100"},
        {"over", Qt::Key_Shift, true, over},
        {"over", Qt::Key_Space, false, over},
        {"over", Qt::Key_Up, false, over},
        {"over", Qt::Key_Down, false, over},
        {"over", Qt::Key_Tab, true, over},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + QKeySequence(c.key).toString().toStdString());
        form->StartGame(100);
        random.shuffles = 0;
        if (QString(c.state) == "decision")
            toDecision();
        else if (QString(c.state) == "over")
            toGameOver();
        EXPECT_EQ(press(c.key), c.passedOn);
        EXPECT_EQ(table(), c.after);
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
    QSignalSpy help(action("Howtoplay1"), &QAction::triggered);
    form->Howtoplay1->onClick = nullptr; // no browser here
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
        EXPECT_EQ(help.count(), ++helps);
    });

    inEveryState([&] {
        press(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(message(), "Place ante to deal");
        EXPECT_EQ(account(), 100);
        EXPECT_EQ(form->HandNo, -1);
    });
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

} // namespace
