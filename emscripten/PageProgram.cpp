#include "PageProgram.h"

#include "GameProgram.h"
#include "MainForm.h"
#include "PageCalls.h"
#include "PictureFetch.h"
#include "ProgramFolder.h"
#include "RenderedPicturesWeb.h"
#include "WebClock.h"
#include "WebFrontEnd.h"

#include <memory>

// The run ends by returning, never by exit(): by then the program has waited, so it runs inside a
// promise's continuation, where exit()'s unwinding would be an uncaught error in the console.
int runPageProgram(RandomSource* deck, const std::function<void(TForm1&)>& beforeShown)
{
    // The card pictures lie beside the page: the place-holder of the table's scale is fetched
    // before the table's first frame, which shows it, and the rest of that scale after it.
    pageMarkStep("gapjack-main");
    const double ratio = pageTableScale();
    RenderedPictures::setFolder(ProgramFolder::folderOf(ProgramFolder::programFile()) + "CardFaces");
    fetchCardPicturesFor(ratio);
    pageSetRatio(ratio);
    pageStartWatchingRatio();
    pageMarkStep("gapjack-picture-decoded");
    // The program's start, the table's making and its first frame are each a task of their own:
    // the browser answers the player between them.
    pageYield();
    pageMarkStep("gapjack-making-begun");

    WebFrontEnd frontEnd;
    WebClock clock(frontEnd);
    const auto program = deck ? std::make_unique<GameProgram>(frontEnd, clock, *deck)
                              : std::make_unique<GameProgram>(frontEnd, clock);
    pageMarkStep("gapjack-table-made");
    if (!program->started()) {
        pageCouldNotStart();
        return 1;
    }
    if (beforeShown)
        beforeShown(program->table());
    pageYield();
    program->table().show();
    pageMarkStep("gapjack-table-shown");
    frontEnd.run();
    return 0;
}
