// The card library in a browser is linked into the program (RenderedPicturesWeb.h): "loading" it
// from a folder is finding its pictures there, and its operations are the program's own.
#include "SharedLibrary.h"

#include "CardFacesExports.h"
#include "RenderedPicturesWeb.h"

#include "PictureStoreCalls.h"

#include <cstring>

extern "C" {
bool InitializeDeck(CardSurface* window);
void DrawCard(CardSurface* window, int card, int x, int y);
void DrawBack(CardSurface* window, int design, int x, int y);
void DrawSymbol(CardSurface* window, int design, int x, int y);
int GetCardValue(int card);
const char* CardName(int card);
}

namespace {
// The folder found last; the loader loads what it has just found, or nothing.
std::string foundFolder;
} // namespace

SharedLibrary::SharedLibrary(const std::string& path)
{
    found_ = pictureFolderFound(path.c_str()) != 0;
    if (found_)
        foundFolder = path;
}

// Nothing is held open: the pictures are read as they are wanted.
SharedLibrary::~SharedLibrary()
{
    file_ = -1;
}

bool SharedLibrary::load()
{
    if (!found_)
        return false;
    RenderedPictures::setFolder(foundFolder);
    library_ = this;
    return true;
}

void* SharedLibrary::symbol(const char* name) const
{
    if (!library_)
        return nullptr;
    const struct
    {
        const char* name;
        void* function;
    } exports[] = {
        {"InitializeDeck", reinterpret_cast<void*>(&InitializeDeck)},
        {"DrawCard", reinterpret_cast<void*>(&DrawCard)},
        {"DrawBack", reinterpret_cast<void*>(&DrawBack)},
        {"DrawSymbol", reinterpret_cast<void*>(&DrawSymbol)},
        {"GetCardValue", reinterpret_cast<void*>(&GetCardValue)},
        {"CardName", reinterpret_cast<void*>(&CardName)},
    };
    for (const auto& entry : exports)
        if (std::strcmp(entry.name, name) == 0)
            return entry.function;
    return nullptr;
}
