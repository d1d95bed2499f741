#pragma once

#include <QWidget>

class QToolButton;

// The ante stepper: two stacked arrow buttons with a position kept between Min and Max in steps of
// Increment, without wrapping. clicked() fires only when a click of the player moved the position,
// never when the program sets it.
class Stepper : public QWidget
{
    Q_OBJECT

public:
    explicit Stepper(QWidget* parent = nullptr);

    int Min = 0;
    int Max = 100;
    int Increment = 1;

    int Position() const { return position_; }
    void setPosition(int position);
    // Whether one step up (+1) or down (-1) stays within Min and Max.
    bool canStep(int direction) const;

signals:
    void clicked();

private:
    void step(int direction);
    void resizeEvent(QResizeEvent* event) override;

    int position_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};
