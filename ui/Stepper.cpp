/*
 * Turns clicks on two child arrows into steps of one shared position. Both go through step, which
 * asks canStep first and signals only after a move.
 */
#include "Stepper.h"

#include <QToolButton>

#include <algorithm>

Stepper::Stepper(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("UpDownUp"));
    down_->setObjectName(QStringLiteral("UpDownDown"));
    up_->setAccessibleName(tr("Raise the ante"));
    down_->setAccessibleName(tr("Lower the ante"));
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void Stepper::setPosition(int position)
{
    // A Max below Min would break clamp's precondition, so Min then serves as both ends.
    position_ = std::clamp(position, Min, std::max(Min, Max));
}

bool Stepper::canStep(int direction) const
{
    const int next = position_ + direction * Increment;
    // A step that would overshoot is refused whole, not shortened: from 8 by 5 with Max 10,
    // nothing moves.
    return next >= Min && next <= Max;
}

void Stepper::step(int direction)
{
    if (!canStep(direction))
        return;
    // Moved before the signal, so a listener reads the new position.
    position_ += direction * Increment;
    emit clicked();
}

void Stepper::resizeEvent(QResizeEvent*)
{
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    // The lower arrow takes the odd pixel: height 25 splits into 12 and 13.
    down_->setGeometry(0, upper, width(), height() - upper);
}
