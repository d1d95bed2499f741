#include "GameStart.h"

#include "AppIcon.h"
#include "FileNameText.h"
#include "GameProgram.h"
#include "GapjackApplication.h"
#include "MainForm.h"
#include "ProgramFolder.h"
#include "QtFormPeer.h"
#include "QtFrontEnd.h"
#include "SystemClock.h"

#include <QMainWindow>

#include <unistd.h>

namespace {
// Qt looks for its settings and plugins beside the program, but where it cannot name the program's
// folder (a name that is not text) it looks in the current folder: whoever put files there would
// run their code. Started from the program's own folder, or from the root where even that is
// unknown, the search stays among the program's files.
void leaveAFolderQtCannotName()
{
    const std::string folder = ProgramFolder::folderOf(ProgramFolder::programFile());
    if (!folder.empty() && namesAsText(folder))
        return;
    if (::chdir(folder.empty() ? "/" : folder.c_str()) != 0)
        ::chdir("/");
}
} // namespace

int runGame(int argc, char** argv, const std::function<void(QMainWindow&)>& beforeShow)
{
    leaveAFolderQtCannotName();
    GapjackApplication app(argc, argv);
    app.setWindowIcon(appIcon());

    QtFrontEnd frontEnd;
    SystemClock clock;
    GameProgram program(frontEnd, clock);
    if (!program.started())
        return 1;
    if (beforeShow)
        beforeShow(*static_cast<QMainWindow*>(widgetOf(program.table())));
    program.table().show();
    return app.exec();
}
