/*
 * Asks the page for one scale's card pictures and keeps the paths of each later batch, so that a
 * missing one can be named afterwards. fetchCardPicturesFor waits for the symbol picture, hands
 * over the rest under the batch's place in the list, and installs a fetch for pictures not there
 * when needed. missingPicture turns a batch and an index back into a path.
 */
#include "PictureFetch.h"

#include "PageCalls.h"
#include "ProgramFolder.h"
#include "RenderedPicturesWeb.h"
#include "ScaledPictures.h"

#include <vector>

namespace {

// The batches asked for after the first frame, by their numbers.
std::vector<std::vector<std::string>>& batches()
{
    static std::vector<std::vector<std::string>> asked;
    return asked;
}

} // namespace

void fetchCardPicturesFor(double devicePixelRatio)
{
    const std::size_t scale = ScaledPictures::sourceScale(devicePixelRatio);
    pageFetchPicture(RenderedPictures::path(scale, ScaledPictures::Symbol).c_str());
    std::vector<std::string> rest;
    for (int picture = 1; picture < ScaledPictures::Symbol; ++picture)
        rest.push_back(RenderedPictures::path(scale, picture));
    // Pointers are taken once `rest` is complete, since growing it could move the strings; moving
    // the whole vector into the batches keeps them valid.
    std::vector<const char*> paths;
    for (const std::string& path : rest)
        paths.push_back(path.c_str());
    batches().push_back(std::move(rest));
    pageFetchPicturesAfterFirstFrame(int(batches().size() - 1), paths.data(), int(paths.size()));
    RenderedPictures::whenNotFetched([](const std::string& path) { return pageFetchPicture(path.c_str()); });
}

// Numbers outside the batches give an empty text. Index 0 of a batch is picture 1.
std::string missingPicture(int batch, int index)
{
    if (batch < 0 || std::size_t(batch) >= batches().size() || index < 0
        || std::size_t(index) >= batches()[std::size_t(batch)].size())
        return {};
    const std::string& path = batches()[std::size_t(batch)][std::size_t(index)];
    // Told as the site names it, from the page's folder.
    const std::string folder = ProgramFolder::folderOf(ProgramFolder::programFile());
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}
