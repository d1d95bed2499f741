/*
 * Lays two tool buttons over each other and turns their clicks into one signal carrying +1 or -1,
 * keeping no position of its own.
 */
#include "Stepper.h"

#include <QToolButton>

Stepper::Stepper(const QString& upName, const QString& downName, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        // A held arrow keeps emitting clicked, so one long press steps repeatedly.
        arrow->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("UpDownUp"));
    down_->setObjectName(QStringLiteral("UpDownDown"));
    up_->setAccessibleName(upName);
    down_->setAccessibleName(downName);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void Stepper::resizeEvent(QResizeEvent*)
{
    // The lower arrow takes the odd pixel: a height of 25 splits into 12 and 13.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}
