#pragma once

#include <QWidget>

class QToolButton;

// The ante stepper as the screen shows it: two stacked arrow buttons. A click on one reports
// its direction, up (+1) or down (-1); the position itself and its limits are TUpDown's.
class Stepper : public QWidget
{
    Q_OBJECT

public:
    Stepper(const QString& upName, const QString& downName, QWidget* parent = nullptr);

signals:
    void stepped(int direction);

private:
    void resizeEvent(QResizeEvent* event) override;

    QToolButton* up_;
    QToolButton* down_;
};
