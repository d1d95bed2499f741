/*
 * Sets up the application and the game, shows the table and runs the event loop.
 */
#include "AppIcon.h"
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
    program.table().show();
    return app.exec();
}
