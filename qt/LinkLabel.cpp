#include "LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* clientArea, Report pressed, Report released)
    : QLabel(clientArea), pressed_(std::move(pressed)), released_(std::move(released))
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_(mapToParent(event->position().toPoint()));
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        released_(mapToParent(event->position().toPoint()));
    QLabel::mouseReleaseEvent(event);
}
