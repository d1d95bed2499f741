#pragma once

#include "ArrangedDeck.h"
#include "CardFaces.h"
#include "FakeClock.h"
#include "MainForm.h"
#include "QtPrinters.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

class Stepper;

// A table window with a clock and a deck the test controls, and the real card library.
class TableFixture : public ::testing::Test
{
protected:
    TableFixture();
    ~TableFixture() override;

    // Deals these hands from the next shuffle on.
    void arrangeHands(const std::vector<std::array<int, 3>>& hands);

    QLabel* label(const char* name) const;
    QPushButton* button(const char* name) const;
    Stepper* stepper() const;
    QString message() const { return label("labMessage")->text(); }
    int account() const { return label("labAccount")->text().toInt(); }
    int ante() const { return label("labAnte")->text().toInt(); }
    int stakeLimit() const;
    bool shown(const char* name) const;
    // The hand controls that are shown, in the order Ante Up, ante, stepper, Bet, Stand.
    QString shownControls() const;

    // Records the message line's text at every wait, once per change.
    void recordMessages();
    QStringList messagesDuringWaits;

    FakeClock clock;
    ArrangedDeck random;
    CardFaces cards;
    std::unique_ptr<TForm1> form;
};
