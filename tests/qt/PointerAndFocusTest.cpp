// The table window's rules for the mouse and the focus, played with Qt's real mouse events and
// widgets; the same cases as on the test front-end.
#include "PointerAndFocusCases.h"
#include "QtGeometry.h"
#include "QtTableFixture.h"

#include <QApplication>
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

TEST_F(QtPointerAndFocus, AControlHiddenWithTheFocusHandsItToTheTable)
{
    playHideCases(*form, [] { return QApplication::focusWidget()->objectName().toStdString(); });
}

} // namespace
