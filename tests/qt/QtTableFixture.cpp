/*
 * Builds a real table window over a controlled clock and deck, and reads its state back from the
 * child widgets by object name.
 */
#include "QtTableFixture.h"

#include "QtFormPeer.h"

#include <QCoreApplication>

QtTableFixture::QtTableFixture()
{
    clock.serveEvents = [] { QCoreApplication::processEvents(); };
    form = std::make_unique<TForm1>(frontEnd, clock, random, cards);
}

// Members are destroyed in reverse order, so the form, declared last, goes before the clock, deck,
// cards and front end it was built with.
QtTableFixture::~QtTableFixture() = default;

void QtTableFixture::arrangeHands(const std::vector<std::array<int, 3>>& hands)
{
    random.arrange(deckWithHands(hands));
}

QMainWindow* QtTableFixture::window() const
{
    return static_cast<QMainWindow*>(widgetOf(*form));
}

QWidget* QtTableFixture::table() const
{
    return window()->findChild<QWidget*>(QStringLiteral("Table"));
}

QLabel* QtTableFixture::label(const char* name) const
{
    auto* found = window()->findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QPushButton* QtTableFixture::button(const char* name) const
{
    auto* found = window()->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

bool QtTableFixture::shown(const char* name) const
{
    auto* widget = window()->findChild<QWidget*>(QString::fromLatin1(name));
    // isHidden() reads the widget's own state, so a control counts as shown even while the window
    // is not yet visible; an unknown name gives false.
    return widget && !widget->isHidden();
}

QString QtTableFixture::shownControls() const
{
    QStringList names;
    for (const char* name : {"cmdAnteUp", "labAnte", "UpDown", "cmdDouble", "cmdStand"}) {
        if (shown(name))
            names << QString::fromLatin1(name);
    }
    return names.join(QLatin1Char(' '));
}
