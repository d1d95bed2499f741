#pragma once

#include "ArrangedDeck.h"
#include "CardFaces.h"
#include "FakeClock.h"
#include "FakeFrontEnd.h"
#include "MainForm.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A table window on the fake front-end, with a clock and a deck the test controls, and the real
// card library.
class TableFixture : public ::testing::Test
{
protected:
    explicit TableFixture(double ratio = 1.0);
    ~TableFixture() override;

    // Deals these hands from the next shuffle on.
    void arrangeHands(const std::vector<std::array<int, 3>>& hands);

    TLabel* label(const char* name) const;
    TButton* button(const char* name) const;
    TUpDown* stepper() const;
    FakeWindow& window() const { return fakeWindow(*form); }
    std::string message() const { return label("labMessage")->caption(); }
    int account() const;
    int ante() const;
    int stakeLimit() const;
    bool shown(const char* name) const;
    // The hand controls that are shown, in the order Ante Up, ante, stepper, Bet, Stand.
    std::string shownControls() const;

    // Records the message line's text at every wait, once per change.
    void recordMessages();
    std::vector<std::string> messagesDuringWaits;

    FakeClock clock;
    ArrangedDeck random;
    CardFaces cards;
    FakeFrontEnd frontEnd;
    std::unique_ptr<TForm1> form;
};
