/*
 * Builds a table window on the test's own front-end, clock and deck, and reads its state back
 * through named controls. Money and ante come from the captions, so the tests check what the
 * player sees.
 */
#include "TableFixture.h"

#include "Text.h"

TableFixture::TableFixture(double ratio)
{
    frontEnd.ratio = ratio;
    // The ratio is set before this, so the window is built with it already in place.
    form = std::make_unique<TForm1>(frontEnd, clock, random, cards);
}

TableFixture::~TableFixture() = default;

void TableFixture::arrangeHands(const std::vector<std::array<int, 3>>& hands)
{
    random.arrange(deckWithHands(hands));
}

TLabel* TableFixture::label(const char* name) const
{
    auto* found = form->find<TLabel>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TButton* TableFixture::button(const char* name) const
{
    auto* found = form->find<TButton>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TUpDown* TableFixture::stepper() const
{
    return form->find<TUpDown>("UpDown");
}

int TableFixture::account() const
{
    return decimalValue(label("labAccount")->caption());
}

int TableFixture::ante() const
{
    return decimalValue(label("labAnte")->caption());
}

int TableFixture::stakeLimit() const
{
    return stepper()->Max;
}

bool TableFixture::shown(const char* name) const
{
    const auto* control = form->find<TControl>(name);
    // A name that finds no control counts as not shown.
    return control && !control->isHidden();
}

std::string TableFixture::shownControls() const
{
    std::string names;
    for (const char* name : {"cmdAnteUp", "labAnte", "UpDown", "cmdDouble", "cmdStand"}) {
        if (shown(name))
            names += (names.empty() ? "" : " ") + std::string(name);
    }
    return names;
}

void TableFixture::recordMessages()
{
    messagesDuringWaits.clear();
    // Takes the place of any earlier wait handler. Equal neighbours collapse into one entry, but a
    // text that returns after another is recorded again.
    clock.onWait = [this](int) {
        if (messagesDuringWaits.empty() || messagesDuringWaits.back() != message())
            messagesDuringWaits.push_back(message());
    };
}
