// Hidden hand controls, as assistive technology reaches them through Qt: their widgets offer no
// press and take no focus, and a press they are sent changes nothing. And antes pressed by real
// keys and clicks while abandoned hands unwind each deal once.
#include "QtTableFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

bool offersAction(QWidget* widget, const QString& action)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    return actions && actions->actionNames().contains(action);
}

void pressThroughAccessibility(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr)
        actions->doAction(QAccessibleActionInterface::pressAction());
}

class HiddenControls : public QtTableFixture
{
protected:
    // What a hidden control could wrongly change.
    QString money() const
    {
        return QStringLiteral("account %1, ante %2, \"%3\", hand %4, stake %5, position %6")
            .arg(account())
            .arg(ante())
            .arg(message())
            .arg(form->HandNo)
            .arg(form->Stake)
            .arg(form->UpDown->Position());
    }

    void pressEveryHiddenControl(const char* state)
    {
        SCOPED_TRACE(state);
        for (const char* name : {"cmdAnteUp", "cmdDouble", "cmdStand", "UpDown"}) {
            if (shown(name))
                continue;
            SCOPED_TRACE(name);
            auto* widget = window()->findChild<QWidget*>(QString::fromLatin1(name));
            const QString before = money();
            pressThroughAccessibility(widget);
            for (auto* arrow : widget->findChildren<QToolButton*>())
                pressThroughAccessibility(arrow);
            widget->setFocus();
            EXPECT_EQ(money(), before);
            EXPECT_FALSE(widget->hasFocus()) << "a hidden control takes no focus";
            EXPECT_FALSE(offersAction(widget, QAccessibleActionInterface::pressAction()));
            EXPECT_FALSE(offersAction(widget, QAccessibleActionInterface::setFocusAction()));
            ++pressed;
        }
    }

    int pressed = 0;
};

TEST_F(HiddenControls, OfferNothingAndDoNothingBetweenAndInsideHands)
{
    arrangeHands({{3, 5, 9}});
    form->show();
    pressEveryHiddenControl("a fresh table");
    bool checked = false;
    clock.onWait = [&](int) {
        if (!checked) {
            checked = true;
            pressEveryHiddenControl("the deal");
        }
    };
    form->cmdAnteUp_Click();
    clock.onWait = nullptr;
    pressEveryHiddenControl("Bet and Stand offered");
    arrangeHands({{3, 9, 9}});
    form->StartGame(10);
    form->cmdAnteUp_Click();
    form->cmdStand_Click();
    ASSERT_EQ(message(), "Choose Game>Start Again");
    pressEveryHiddenControl("game over");
    EXPECT_GT(pressed, 10) << "the states above hide controls to press";
}

TEST_F(HiddenControls, ShownControlsStillOfferTheirPress)
{
    EXPECT_TRUE(offersAction(button("cmdAnteUp"), QAccessibleActionInterface::pressAction()));
    arrangeHands({{3, 5, 9}});
    form->cmdAnteUp_Click();
    for (const char* name : {"cmdDouble", "cmdStand"})
        EXPECT_TRUE(offersAction(button(name), QAccessibleActionInterface::pressAction())) << name;
    EXPECT_FALSE(offersAction(button("cmdAnteUp"), QAccessibleActionInterface::pressAction()));

    pressThroughAccessibility(button("cmdStand"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return account() == 105; })) << "the press reached Stand";
}

TEST_F(HiddenControls, EveryAntePressedByKeyOrClickWhileAbandonedHandsUnwindIsDealtOnce)
{
    // Ctrl+N then Ante Up inside a wait of every hand, thousands of times, by Enter or by a click:
    // each Ante Up comes while the hand that Ctrl+N abandoned is still on the stack. Every third
    // time Enter comes twice, as a quick or held Enter would.
    form->show();
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(window()->isActiveWindow());
    arrangeHands({{3, 5, 9}});
    constexpr int Pairs = 3000;
    int pairs = 0;
    int depth = 0;
    int deepest = 0;
    clock.onWait = [&](int) {
        deepest = std::max(deepest, ++depth);
        if (pairs < Pairs) {
            ++pairs;
            QTest::keyClick(window()->windowHandle(), Qt::Key_N, Qt::ControlModifier);
            if (pairs % 2 == 0)
                QTest::mouseClick(button("cmdAnteUp"), Qt::LeftButton);
            else
                QTest::keyClick(window()->windowHandle(), Qt::Key_Return);
            if (pairs % 3 == 0)
                QTest::keyClick(window()->windowHandle(), Qt::Key_Return);
        }
        --depth;
    };
    QTest::keyClick(window()->windowHandle(), Qt::Key_Return);
    clock.onWait = nullptr;

    ASSERT_EQ(pairs, Pairs);
    EXPECT_EQ(deepest, 1) << "one hand at a time: none runs inside another's wait";
    // Each Ante Up was the first of its game, so each one dealt shuffles once.
    EXPECT_EQ(random.shuffles, Pairs + 1);
    // The last one dealt its hand in full, and only once.
    EXPECT_EQ(account(), 95);
    EXPECT_EQ(form->HandNo, 0);
    EXPECT_EQ(message(), "Spread 5 pays 1:1");
    EXPECT_EQ(shownControls(), "cmdDouble cmdStand");
    EXPECT_TRUE(form->Idle);
}

} // namespace
