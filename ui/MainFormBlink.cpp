// The message line: flashing an outcome, and the blinking at the end of a game.
#include "MainForm.h"

#include "GamePace.h"
#include "MessageLine.h"

#include <QScopeGuard>
#include <QTimer>

void TForm1::exchangeMessageColours()
{
    QPalette palette = labMessage->palette();
    const QColor colour = palette.color(QPalette::Window);
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    palette.setColor(QPalette::WindowText, colour);
    labMessage->setPalette(palette);
}

void TForm1::setMessageTransparent(bool transparent)
{
    labMessage->setAutoFillBackground(!transparent);
    labMessage->update();
}

void TForm1::BlinkMessage()
{
    const QColor background = labMessage->palette().color(QPalette::Window);
    QColor text;
    bool flashed = false;
    auto setLook = [this](const QColor& textColour, const QColor& fill, bool transparent) {
        QPalette palette = labMessage->palette();
        palette.setColor(QPalette::WindowText, textColour);
        palette.setColor(QPalette::Window, fill);
        labMessage->setPalette(palette);
        setMessageTransparent(transparent);
    };
    // A flash cut short by a new game or the window closing still leaves the normal look behind.
    const auto normalLook = qScopeGuard([&] {
        if (flashed)
            setLook(text, background, true);
    });

    DelayMs = GamePace::FlashMs;
    for (int flash = 0; flash < GamePace::Flashes; ++flash) {
        WaitDelay();
        text = labMessage->palette().color(QPalette::WindowText);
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
