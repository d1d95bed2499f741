#include "TableArea.h"

#include "MainForm.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

TableArea::TableArea(TForm1* form) : QWidget(form), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    form_->paintTable(painter, event->region());
}

void TableArea::showEvent(QShowEvent* event)
{
    // The native window exists once the table is shown. Installing twice keeps one filter.
    if (QWindow* native = window()->windowHandle())
        native->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TableArea::eventFilter(QObject* watched, QEvent* event)
{
    // When the window system uncovers the window, Qt would put back its stored copy of the last
    // picture; the table is drawn afresh from what the hand shows instead.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
        form_->tableExposed();
    return false;
}
