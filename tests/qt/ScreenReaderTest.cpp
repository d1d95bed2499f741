// What a screen reader hears of a game played from the keyboard, as Qt's accessibility tells it: a
// focus move says the focused widget's name, and the message line's notice, a child of a status
// bar, is spoken whenever it is shown. Qt's own moves of the focus add nothing to what the game
// decides (tests/table/ScreenReaderTest.cpp), and nothing is said of a table still being dealt.
#include "QtTableFixture.h"

#include "MessageLine.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr int A = 1;
constexpr int J = 11;

class ScreenReader : public QtTableFixture
{
protected:
    // Records what makes a screen reader speak, as it happens: a focus move says the focused
    // object's name; a notice says its words. (Without a desktop Qt sends no accessibility events;
    // the bus test checks those.)
    ScreenReader()
    {
        QObject::connect(qApp, &QApplication::focusChanged, window(), [this](QWidget*, QWidget* now) {
            if (!now)
                return;
            const QString name = QAccessible::queryAccessibleInterface(now)->text(QAccessible::Name);
            heard << QStringLiteral("focus %1%2").arg(now->objectName(), name.isEmpty() ? "" : ": " + name);
        });
        QObject::connect(window()->findChild<MessageLine*>(), &MessageLine::announced, window(),
                         [this](const QString& words) { heard << QStringLiteral("notice ") + words; });
        form->show();
        window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
    }

    QString focusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("nothing");
    }

    // What the events of one key press would have a screen reader say.
    QStringList heardAfter(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        heard.clear();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return heard;
    }

    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    QAccessibleInterface* messageLine() const { return QAccessible::queryAccessibleInterface(label("labMessage")); }

    QStringList heard;
};

TEST_F(ScreenReader, EachKeyBringsTheNewsOfItsStepOnceInOrder)
{
    // A triple, a won Stand, a tie, then a consecutive hand bet with everything and lost.
    arrangeHands({{7, 7, 7}, {6, 9, J}, {4, 2, 4}, {8, 2, 9}});
    ASSERT_EQ(focusName(), "cmdAnteUp");

    EXPECT_EQ(heardAfter(Qt::Key_Return),
              (QStringList{"focus Table", "notice Seven, seven and seven, triple! You won 55", "focus cmdAnteUp: Ante Up"}))
        << "a pair tells all three cards and the outcome; not the shuffle nor a half-dealt table";
    EXPECT_EQ(heardAfter(Qt::Key_Return),
              (QStringList{"focus Table", "notice Six and jack spread 4 pays 1 to 1", "focus cmdDouble: Bet"}))
        << "the outer cards, the odds, then Bet";
    EXPECT_EQ(heardAfter(Qt::Key_Shift),
              (QStringList{"focus Table", "notice Nine, you won 5, account 160", "focus cmdAnteUp: Ante Up"}));
    EXPECT_EQ(heardAfter(Qt::Key_Return),
              (QStringList{"focus Table", "notice Four, two and four, pair, tie hand!", "focus cmdAnteUp: Ante Up"}));

    for (int raise = 0; raise < 15; ++raise)
        EXPECT_EQ(heardAfter(Qt::Key_Up), QStringList());
    ASSERT_EQ(ante(), 80);
    EXPECT_EQ(heardAfter(Qt::Key_Return),
              (QStringList{"focus Table", "notice Eight and nine consecutive pays 4 to 1", "focus cmdDouble: Bet"}));
    EXPECT_EQ(heardAfter(Qt::Key_Return),
              (QStringList{"focus Table", "notice Two, you lose, account 0", "notice You're broke!",
                           "notice Choose Game, Start Again"}))
        << "the game over and how to start again, the account said once";
    EXPECT_EQ(heardAfter(Qt::Key_Return), (QStringList{"focus cmdAnteUp: Ante Up"}));
}

TEST_F(ScreenReader, NothingIsSaidOfATableStillBeingDealt)
{
    arrangeHands({{A, 2, 5}});
    QStringList focusDuringWaits;
    clock.onWait = [&](int) {
        QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->state().focused);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
        focusDuringWaits << focus->text(QAccessible::Name) + focus->text(QAccessible::Description);
    };
    EXPECT_EQ(heardAfter(Qt::Key_Return).value(1), "notice Ace and five spread 8 pays 1 to 1");
    EXPECT_FALSE(focusDuringWaits.isEmpty());
    EXPECT_EQ(focusDuringWaits.filter(QRegularExpression(".")), QStringList()) << "the table says nothing";
    for (const char* name : {"cmdDouble", "cmdStand"}) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(this->button(name));
        EXPECT_EQ(button->text(QAccessible::Description), "") << name << " says only its name";
    }
}

TEST_F(ScreenReader, TheNoticeSpeaksWithoutARoleNameAndTheLineReadsInWords)
{
    // A screen reader names the role of a notice unless it lies in a status bar.
    QAccessibleInterface* line = messageLine();
    ASSERT_EQ(line->role(), QAccessible::StatusBar);
    ASSERT_EQ(line->childCount(), 1);
    QAccessibleInterface* notice = line->child(0);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent()->object(), label("labMessage"));
    EXPECT_EQ(line->indexOfChild(notice), 0);
    EXPECT_EQ(line->text(QAccessible::Name), "Place ante to deal");

    arrangeHands({{8, 2, 9}});
    press(Qt::Key_Return);
    EXPECT_EQ(message(), "Consecutive pays 4:1") << "the line still shows the odds as ever";
    EXPECT_EQ(line->text(QAccessible::Name), "Consecutive pays 4 to 1");
    EXPECT_EQ(notice->text(QAccessible::Name), "Eight and nine consecutive pays 4 to 1");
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
    press(Qt::Key_Tab);
    EXPECT_EQ(heardAfter(Qt::Key_Shift).value(0), "focus Table") << "the focus does not stop at Bet on its way";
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
