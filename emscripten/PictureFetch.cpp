#include "PictureFetch.h"

#include "RenderedPicturesWeb.h"
#include "ScaledPictures.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_ASYNC_JS(void, fetchPictures, (const char* paths), {
    await GapjackCardPictures.load(UTF8ToString(paths).split('\n'));
});
// clang-format on

void fetchCardPicturesFor(double devicePixelRatio)
{
    const std::size_t scale = ScaledPictures::sourceScale(devicePixelRatio);
    std::string paths;
    for (int picture = 1; picture <= ScaledPictures::Count; ++picture)
        paths += (paths.empty() ? "" : "\n") + RenderedPictures::path(scale, picture);
    fetchPictures(paths.c_str());
}
