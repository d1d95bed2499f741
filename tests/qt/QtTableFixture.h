#pragma once

#include "ArrangedDeck.h"
#include "CardFaces.h"
#include "FakeClock.h"
#include "MainForm.h"
#include "QtFrontEnd.h"
#include "QtPrinters.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

// A table window on the Qt front-end, with a clock and a deck the test controls, and the real card
// library. The clock's waits serve Qt's pending events. What the player sees is read from the
// widgets, found by their controls' names.
class QtTableFixture : public ::testing::Test
{
protected:
    QtTableFixture();
    ~QtTableFixture() override;

    // Deals these hands from the next shuffle on.
    void arrangeHands(const std::vector<std::array<int, 3>>& hands);

    QMainWindow* window() const;
    QWidget* table() const;
    QLabel* label(const char* name) const;
    QPushButton* button(const char* name) const;
    QString message() const { return label("labMessage")->text(); }
    int account() const { return label("labAccount")->text().toInt(); }
    int ante() const { return label("labAnte")->text().toInt(); }
    bool shown(const char* name) const;
    // The hand controls that are shown, in the order Ante Up, ante, stepper, Bet, Stand.
    QString shownControls() const;

    FakeClock clock;
    ArrangedDeck random;
    CardFaces cards;
    QtFrontEnd frontEnd;
    std::unique_ptr<TForm1> form;
};
