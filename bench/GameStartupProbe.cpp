// Starts the game as its own main() does and reports at the table's first paint.
#include "About.h"
#include "AppIcon.h"
#include "CardFaces.h"
#include "Clock.h"
#include "FirstPaintReporter.h"
#include "GapjackApplication.h"
#include "MainForm.h"
#include "RandomSource.h"

int main(int argc, char** argv)
{
    GapjackApplication app(argc, argv);
    app.setWindowIcon(appIcon());

    SystemClock clock;
    ClockSeededRandom random;
    CardFaces cards;
    TForm1 Form1(clock, random, cards);
    if (!Form1.created())
        return 1;
    TfrmAbout frmAbout(&Form1);
    Form1.setAboutBox(&frmAbout);

    new FirstPaintReporter(Form1.centralWidget());
    Form1.show();
    return app.exec();
}
