// A screen reader speaks what has the focus: at every step of a game played from the keyboard one
// shown widget of the table window has it, and what Qt's accessibility tells of it is the table's
// spoken text.
#include "QtTableFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

constexpr int J = 11;

class ScreenReader : public QtTableFixture
{
protected:
    ScreenReader()
    {
        form->show();
        window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
    }

    QString focusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("nothing");
    }

    // What the focused object says: its name, then its description.
    QString spoken() const
    {
        QWidget* focus = QApplication::focusWidget();
        QAccessibleInterface* accessible = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
        if (!accessible)
            return {};
        return accessible->text(QAccessible::Name) + QLatin1Char(' ') + accessible->text(QAccessible::Description);
    }

    // One shown object of the table window has the focus and tells the table as a player sees it.
    void expectFocusOn(const QString& expected, const char* step)
    {
        SCOPED_TRACE(step);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), expected);
        EXPECT_EQ(focus->window(), window());
        EXPECT_TRUE(focus->isVisible());
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(focus)->state().focused);
        const QString says = spoken();
        EXPECT_TRUE(says.contains(message())) << says.toStdString();
        EXPECT_TRUE(says.contains(QString::fromStdString(form->tableDescription()))) << says.toStdString();
        EXPECT_TRUE(says.contains(QStringLiteral("Account %1").arg(account()))) << says.toStdString();
    }

    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(ScreenReader, TheFocusFollowsAWholeGameAndTellsEachStep)
{
    // A won hand, a pair, then a Bet of everything that is lost.
    arrangeHands({{6, 9, J}, {4, 2, 4}, {2, 10, 3}});
    expectFocusOn("cmdAnteUp", "a new game");
    EXPECT_TRUE(spoken().startsWith("Ante Up Place ante to deal. Left: empty.")) << spoken().toStdString();

    QStringList focusDuringWaits;
    clock.onWait = [&](int) {
        expectFocusOn("Table", "inside a wait");
        focusDuringWaits << spoken();
    };
    press(Qt::Key_Return);
    EXPECT_TRUE(focusDuringWaits.value(0).startsWith("Left: face down. Middle: empty. Right: empty. "
                                                     "Shuffling deck... Account 95."))
        << focusDuringWaits.value(0).toStdString();
    expectFocusOn("cmdDouble", "Bet and Stand offered");
    EXPECT_EQ(spoken(), "Bet Spread 4 pays 1:1. Left: six of clubs. Middle: face down. Right: jack of clubs. "
                        "Account 95.");

    focusDuringWaits.clear();
    press(Qt::Key_Shift);
    EXPECT_TRUE(focusDuringWaits.contains("Left: six of clubs. Middle: nine of clubs. Right: jack of clubs. "
                                          "You won 5. Account 105."))
        << focusDuringWaits.join('\n').toStdString();
    expectFocusOn("cmdAnteUp", "after the hand");
    EXPECT_EQ(spoken(), "Ante Up You won 5. Place ante to deal. Left: six of clubs. Middle: nine of clubs. "
                        "Right: jack of clubs. Account 105.");

    press(Qt::Key_Up);
    press(Qt::Key_Return);
    expectFocusOn("cmdAnteUp", "after a pair");
    EXPECT_TRUE(spoken().startsWith("Ante Up Pair - tie hand! Place ante to deal.")) << spoken().toStdString();

    clock.onWait = nullptr;
    for (int raise = 0; raise < 10; ++raise)
        press(Qt::Key_Up);
    ASSERT_EQ(ante(), 50);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    ASSERT_EQ(message(), "Choose Game>Start Again");
    expectFocusOn("Table", "game over");
    EXPECT_TRUE(spoken().endsWith("You lose. You're broke! Choose Game>Start Again. Account 5."))
        << spoken().toStdString();

    press(Qt::Key_Return);
    expectFocusOn("cmdAnteUp", "a new game from the keyboard");
    EXPECT_FALSE(spoken().contains("broke")) << "a new game forgets the last one's outcome";
}

TEST_F(ScreenReader, TabMovesOnlyAmongTheShownButtons)
{
    arrangeHands({{6, 9, J}});
    press(Qt::Key_Return);
    ASSERT_EQ(focusName(), "cmdDouble");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "cmdStand");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "cmdDouble");
    press(Qt::Key_Space);
    EXPECT_EQ(shownControls(), "cmdDouble cmdStand") << "Space presses nothing";
}

TEST_F(ScreenReader, TheMoneyIsReadWithItsMeaning)
{
    auto name = [this](const char* label) {
        return QAccessible::queryAccessibleInterface(this->label(label))->text(QAccessible::Name);
    };
    EXPECT_EQ(name("labAnte"), "Ante 5");
    EXPECT_EQ(name("labAccount"), "Account 100");
    press(Qt::Key_Up);
    EXPECT_EQ(name("labAnte"), "Ante 10");
    EXPECT_EQ(ante(), 10) << "the caption stays the bare number";
    EXPECT_EQ(label("labAccount")->text(), "100");
}

} // namespace
