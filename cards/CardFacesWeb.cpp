// The card library's pictures in a browser (ScaledPicturesLibrary.h, RenderedPicturesWeb.h): PNG
// files beside the program, decoded by the page's script (emscripten/CardPictures.js).
#include "RenderedPicturesWeb.h"
#include "ScaledPictures.h"
#include "ScaledPicturesLibrary.h"

#include "PictureStoreCalls.h"

namespace {

// Made on first use; empty until setFolder is called, which renderedPicture takes as having no
// pictures.
std::string& folder()
{
    static std::string kept;
    return kept;
}

std::function<bool(const std::string&)>& notFetched()
{
    static std::function<bool(const std::string&)> kept;
    return kept;
}

} // namespace

void RenderedPictures::setFolder(const std::string& libraryFolder)
{
    // File names are appended directly, so the separator must be there: "cards" becomes "cards/".
    // An empty name becomes "/" and then counts as set.
    folder() = libraryFolder.ends_with('/') ? libraryFolder : libraryFolder + '/';
}

std::string RenderedPictures::path(std::size_t scale, int picture)
{
    return folder() + ScaledPictures::fileName(scale, picture);
}

void RenderedPictures::whenNotFetched(std::function<bool(const std::string& path)> fetch)
{
    notFetched() = std::move(fetch);
}

// Answers an empty picture when no folder is set or the size cannot be had.
PlainPicture renderedPicture(std::size_t scale, int picture)
{
    const std::string path = RenderedPictures::path(scale, picture);
    PlainPicture made;
    if (folder().empty())
        return {};
    // The fetch hook is called only when the first size query fails, and the size is asked for
    // again only if the hook answers true.
    if (!renderedPictureSize(path.c_str(), &made.width, &made.height) &&
        (!notFetched() || !notFetched()(path) || !renderedPictureSize(path.c_str(), &made.width, &made.height)))
        return {};
    // The copy is given no length, so the buffer must have its full size first.
    made.pixels.resize(std::size_t(made.width) * std::size_t(made.height));
    copyRenderedPicture(path.c_str(), made.pixels.data());
    return made;
}
