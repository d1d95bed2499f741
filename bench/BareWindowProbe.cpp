// The least a Qt Widgets program does to show a window of the table's size.
#include "FirstPaintReporter.h"
#include "TableSize.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(TableWidth, TableHeight);
    new FirstPaintReporter(&window);
    window.show();
    return app.exec();
}
