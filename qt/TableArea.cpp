#include "TableArea.h"

#include "Controls.h"
#include "QtGeometry.h"
#include "QtPixels.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

TableArea::TableArea(TForm& form, QWidget* window) : QWidget(window), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableArea::paintEvent(QPaintEvent* event)
{
    Region region;
    for (const QRect& rect : event->region())
        region.add(fromQt(rect));
    const PixelBuffer& canvas = form_.paintRequested(region);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), imageOn(canvas));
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
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        form_.exposed();
        update();
    }
    return false;
}
