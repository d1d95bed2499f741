// Starts the game as its own main() does and reports at the table's first paint.
#include "FirstPaintReporter.h"
#include "GameStart.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    return runGame(argc, argv, [](QMainWindow& table) { new FirstPaintReporter(table.centralWidget()); });
}
