#include "GameProgram.h"

#include "About.h"
#include "MainForm.h"

GameProgram::GameProgram(FrontEnd& frontEnd, Clock& clock)
    : form_(std::make_unique<TForm1>(frontEnd, clock, random_, cards_))
{
    if (!form_->created())
        return;
    about_ = std::make_unique<TfrmAbout>(frontEnd, form_.get());
    form_->setAboutBox(about_.get());
}

GameProgram::~GameProgram() = default;

bool GameProgram::started() const
{
    return form_->created();
}
