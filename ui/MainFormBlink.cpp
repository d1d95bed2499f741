// The message line: flashing an outcome, and the blinking at the end of a game.
#include "MainForm.h"

#include "GamePace.h"

void TForm1::exchangeMessageColours()
{
    const Rgb colour = labMessage->color();
    labMessage->setColor(labMessage->fontColor());
    labMessage->setFontColor(colour);
}

void TForm1::setMessageTransparent(bool transparent)
{
    labMessage->setTransparent(transparent);
}

void TForm1::BlinkMessage()
{
    const Rgb background = labMessage->color();
    Rgb text;
    bool flashed = false;
    auto setLook = [this](Rgb textColour, Rgb fill, bool transparent) {
        labMessage->setFontColor(textColour);
        labMessage->setColor(fill);
        setMessageTransparent(transparent);
    };
    // A flash cut short by a new game or the window closing still leaves the normal look behind.
    struct NormalLook
    {
        const bool& flashed;
        const Rgb& text;
        const Rgb& background;
        decltype(setLook)& restore;
        ~NormalLook()
        {
            if (flashed)
                restore(text, background, true);
        }
    } normalLook{flashed, text, background, setLook};

    DelayMs = GamePace::FlashMs;
    for (int flash = 0; flash < GamePace::Flashes; ++flash) {
        WaitDelay();
        text = labMessage->fontColor();
        setLook(background, text, false);
        flashed = true;
        WaitDelay();
        setLook(text, background, true);
        flashed = false;
    }
}

void TForm1::BlinkerTime()
{
    if (Phase != PhaseAllFaces)
        return;
    exchangeMessageColours();
    BlinkOn = !BlinkOn;
}

void TForm1::ResetBlinker()
{
    Blinker->stop();
    if (BlinkOn)
        BlinkerTime();
    setMessageTransparent(true);
}
