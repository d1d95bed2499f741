#include "TableArea.h"

#include "MainForm.h"

#include <QPaintEvent>
#include <QPainter>

TableArea::TableArea(TForm1* form) : QWidget(form), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    form_->paintTable(painter, event->region());
}
