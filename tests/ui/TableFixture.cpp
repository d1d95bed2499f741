/*
 * Builds a new, not yet shown window for each test from the controlled clock and deck, and finds
 * its controls by object name.
 */
#include "TableFixture.h"

#include "Stepper.h"

TableFixture::TableFixture()
{
    form = std::make_unique<TForm1>(clock, random, cards);
}

// Members are destroyed in reverse order of declaration, so the window goes before the clock, deck
// and cards it was built with.
TableFixture::~TableFixture() = default;

void TableFixture::arrangeHands(const std::vector<std::array<int, 3>>& hands)
{
    random.arrange(deckWithHands(hands));
}

QLabel* TableFixture::label(const char* name) const
{
    auto* found = form->findChild<QLabel*>(QString::fromLatin1(name));
    // ASSERT_NE cannot be used here, as it returns no value.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QPushButton* TableFixture::button(const char* name) const
{
    auto* found = form->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

Stepper* TableFixture::stepper() const
{
    return form->findChild<Stepper*>(QStringLiteral("UpDown"));
}

int TableFixture::stakeLimit() const
{
    return stepper()->Max;
}

bool TableFixture::shown(const char* name) const
{
    auto* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
    // A child of a window not yet shown is invisible but not hidden, so this works before show().
    return widget && !widget->isHidden();
}

QString TableFixture::shownControls() const
{
    QStringList names;
    for (const char* name : {"cmdAnteUp", "labAnte", "UpDown", "cmdDouble", "cmdStand"}) {
        if (shown(name))
            names << QString::fromLatin1(name);
    }
    return names.join(QLatin1Char(' '));
}

void TableFixture::recordMessages()
{
    messagesDuringWaits.clear();
    clock.onWait = [this](int) {
        // Only neighbours are compared: texts A, A, B, A are recorded as A, B, A.
        if (messagesDuringWaits.isEmpty() || messagesDuringWaits.last() != message())
            messagesDuringWaits.append(message());
    };
}
