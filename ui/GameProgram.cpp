#include "GameProgram.h"

#include "About.h"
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
