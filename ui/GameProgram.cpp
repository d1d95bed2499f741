#include "GameProgram.h"

#include "About.h"
#include "AppIcon.h"
#include "GapjackApplication.h"
#include "MainForm.h"
#include "ProgramFolder.h"

#include <unistd.h>

namespace {
// Qt looks for its settings and plugins beside the program, but where it cannot name the program's
// folder (a name that is not text) it looks in the current folder: whoever put files there would
// run their code. Started from the program's own folder, or from the root where even that is
// unknown, the search stays among the program's files.
void leaveAFolderQtCannotName()
{
    const QByteArray folder = ProgramFolder::folderOf(ProgramFolder::programFile());
    if (!folder.isEmpty() && ProgramFolder::namesAsText(folder))
        return;
    if (::chdir(folder.isEmpty() ? "/" : folder.constData()) != 0)
        ::chdir("/");
}
} // namespace

GameProgram::GameProgram() : form_(std::make_unique<TForm1>(clock_, random_, cards_))
{
    if (!form_->created())
        return;
    about_ = std::make_unique<TfrmAbout>(form_.get());
    form_->setAboutBox(about_.get());
}

GameProgram::~GameProgram() = default;

bool GameProgram::started() const
{
    return form_->created();
}

int runGame(int argc, char** argv, const std::function<void(TForm1&)>& beforeShow)
{
    leaveAFolderQtCannotName();
    GapjackApplication app(argc, argv);
    app.setWindowIcon(appIcon());

    GameProgram program;
    if (!program.started())
        return 1;
    if (beforeShow)
        beforeShow(program.table());
    program.table().show();
    return app.exec();
}
