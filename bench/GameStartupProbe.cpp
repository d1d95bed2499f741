// Starts the game as its own main() does and reports at the table's first paint.
#include "AppIcon.h"
#include "FirstPaintReporter.h"
#include "GameProgram.h"
#include "GapjackApplication.h"
#include "MainForm.h"

int main(int argc, char** argv)
{
    GapjackApplication app(argc, argv);
    app.setWindowIcon(appIcon());

    GameProgram program;
    if (!program.started())
        return 1;
    new FirstPaintReporter(program.table().centralWidget());
    program.table().show();
    return app.exec();
}
