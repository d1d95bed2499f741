#include "GameProgram.h"

#include "About.h"
#include "AppIcon.h"
#include "GapjackApplication.h"
#include "MainForm.h"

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
