// The table window's rules for the mouse and the focus, played with Qt's real mouse events and
// widgets; the same cases as on the test front-end.
#include "PointerAndFocusCases.h"
#include "QtGeometry.h"
#include "QtTableFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

class QtPointerAndFocus : public QtTableFixture
{
protected:
    QtPointerAndFocus()
    {
        form->show();
        QApplication::setActiveWindow(window());
        QCoreApplication::processEvents();
    }
};

// The button's release goes to the widget the press was on, as Qt's mouse grab sends it.
TEST_F(QtPointerAndFocus, TheWebAddressIsClickedByAPressAndAReleaseOnIt)
{
    playLinkCases(*form, [this](Point press, Point release) {
        QWidget* pressed = table()->childAt(toQt(press));
        if (!pressed)
            pressed = table();
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->mapFrom(table(), toQt(press)));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFrom(table(), toQt(release)));
    });
}

// A screen reader finds the web address as a link, named by its text, whose default action clicks it.
TEST_F(QtPointerAndFocus, TheWebAddressIsALinkThatAReadersDefaultActionClicks)
{
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(label("Label2"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("https://gapjack.example.com/"));
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_TRUE(actions);
    const QString press = QAccessibleActionInterface::pressAction();
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_EQ(actions->actionNames().first(), press);
    playLinkActionCases(*form, [&] { actions->doAction(press); });

    // A modal box over the table holds its input, the reader's action as the mouse's.
    int clicks = 0;
    form->Label2->onClick = [&clicks] { ++clicks; };
    QDialog box(window());
    box.setModal(true);
    box.show();
    actions->doAction(press);
    EXPECT_EQ(clicks, 0);
    box.hide();
    actions->doAction(press);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtPointerAndFocus, AControlHiddenWithTheFocusHandsItToTheTable)
{
    playHideCases(*form, [] { return QApplication::focusWidget()->objectName().toStdString(); });
}

} // namespace
