// Starts the game as its own main() does and reports at the table's first paint.
#include "FirstPaintReporter.h"
#include "GameProgram.h"
#include "MainForm.h"

int main(int argc, char** argv)
{
    return runGame(argc, argv, [](TForm1& table) { new FirstPaintReporter(table.centralWidget()); });
}
