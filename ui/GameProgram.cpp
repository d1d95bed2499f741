/*
 * Makes the table window first, then the About box if the card library opened.
 */
#include "GameProgram.h"

#include "About.h"
#include "MainForm.h"

// random_ is passed by reference before its construction; declared ahead of form_, it exists by
// first use.
GameProgram::GameProgram(FrontEnd& frontEnd, Clock& clock) : GameProgram(frontEnd, clock, random_)
{
}

GameProgram::GameProgram(FrontEnd& frontEnd, Clock& clock, RandomSource& random)
    : form_(std::make_unique<TForm1>(frontEnd, clock, random, cards_))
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
