/*
 * Posts one event to a handler that throws and one to a handler that counts, to show that the
 * error appears in a message box and the event loop carries on.
 */
#include "ModalBoxCatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FailingHandler : public QObject
{
protected:
    void customEvent(QEvent*) override { throw std::runtime_error("The disk is full"); }
};

class CountingHandler : public QObject
{
public:
    int handled = 0;

protected:
    void customEvent(QEvent*) override { ++handled; }
};

} // namespace

TEST(GapjackApplication, showsAnErrorThatEscapesAHandlerAndGoesOn)
{
    FailingHandler failing;
    CountingHandler counting;
    ModalBoxCatcher catcher;
    // Events of equal priority arrive in posting order, so the throw comes before the count.
    // postEvent takes ownership of both.
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&counting, new QEvent(QEvent::User));
    EXPECT_TRUE(QTest::qWaitFor([&counting] { return counting.handled == 1; }, 5000));

    ASSERT_EQ(catcher.count(), 1);
    EXPECT_EQ(catcher.last()->title, QStringLiteral("Gapjack"));
    EXPECT_EQ(catcher.last()->text, QStringLiteral("The disk is full"));
}
