#include "PictureFetch.h"

#include "RenderedPicturesWeb.h"
#include "ScaledPictures.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_ASYNC_JS(void, fetchPictures, (const char* paths), {
    await GapjackCardPictures.load(UTF8ToString(paths).split('\n'));
});

// Once the first frame is on the screen; the first picture missing is told, in the words the
// table uses for a card library it cannot open.
EM_JS(void, fetchPicturesAfterFirstFrame, (const char* paths), {
    var wanted = UTF8ToString(paths).split('\n');
    GapjackPage.afterFirstFrame(function () {
        GapjackCardPictures.load(wanted).then(function (missing) {
            if (missing.length)
                GapjackPage.showBox('Gapjack', 'Sorry. Unable to locate or open ' + GapjackPage.sitePath(missing[0]));
        });
    });
});

EM_ASYNC_JS(int, pictureArrived, (const char* path), {
    return await GapjackCardPictures.arrival(UTF8ToString(path)) ? 1 : 0;
});
// clang-format on

void fetchCardPicturesFor(double devicePixelRatio)
{
    const std::size_t scale = ScaledPictures::sourceScale(devicePixelRatio);
    fetchPictures(RenderedPictures::path(scale, ScaledPictures::Symbol).c_str());
    std::string rest;
    for (int picture = 1; picture < ScaledPictures::Symbol; ++picture)
        rest += (rest.empty() ? "" : "\n") + RenderedPictures::path(scale, picture);
    fetchPicturesAfterFirstFrame(rest.c_str());
    RenderedPictures::whenNotFetched([](const std::string& path) { return pictureArrived(path.c_str()) != 0; });
}
