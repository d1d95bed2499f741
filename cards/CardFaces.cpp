#include "CardFaces.h"

#include "ProgramFolder.h"
#include "SharedLibrary.h"

namespace {

std::string pathIn(const std::string& folder, const std::string& name)
{
    const char separator = ProgramFolder::Separator;
    return !folder.empty() && folder.back() == separator ? folder + name : folder + separator + name;
}

} // namespace

CardFaces::CardFaces(std::vector<std::string> folders) : folders_(std::move(folders)) {}

std::string CardFaces::libraryFileName()
{
#ifdef _WIN32
    return "CardFaces.dll";
#elif defined(__EMSCRIPTEN__)
    // In a browser the library is linked in, and what can be missing is its folder of pictures.
    return "CardFaces";
#else
    return "libCardFaces.so";
#endif
}

std::vector<std::string> CardFaces::defaultFolders()
{
    return foldersBeside(ProgramFolder::programFile());
}

std::vector<std::string> CardFaces::foldersBeside(const std::string& programFile)
{
    const std::string folder = ProgramFolder::folderOf(programFile);
    if (folder.empty())
        return {};
#ifdef _WIN32
    // Installed or not, the DLL lies beside the program.
    return {folder};
#else
    return {folder, folder + "../lib/gapjack/"};
#endif
}

bool CardFaces::load()
{
    const std::string name = libraryFileName();
    for (const std::string& folder : folders_) {
        // Taken by the system's own name for it: Qt's loader takes names as text, and a folder
        // name that is not valid text would not survive the trip.
        SharedLibrary library(pathIn(folder, name));
        if (!library.found())
            continue;
        if (!library.load())
            return false;
        initializeDeck_ = library.function<InitializeDeckFn>("InitializeDeck");
        drawCard_ = library.function<DrawCardFn>("DrawCard");
        drawBack_ = library.function<DrawBackFn>("DrawBack");
        drawSymbol_ = library.function<DrawSymbolFn>("DrawSymbol");
        getCardValue_ = library.function<GetCardValueFn>("GetCardValue");
        cardName_ = library.function<CardNameFn>("CardName");
        return initializeDeck_ && drawCard_ && drawBack_ && drawSymbol_ && getCardValue_ && cardName_;
    }
    return false;
}

bool CardFaces::InitializeDeck(CardSurface* window)
{
    ready_ = load() && initializeDeck_(window);
    return ready_;
}

void CardFaces::DrawCard(CardSurface* window, int card, int x, int y) const
{
    if (ready_)
        drawCard_(window, card, x, y);
}

void CardFaces::DrawBack(CardSurface* window, int design, int x, int y) const
{
    if (ready_)
        drawBack_(window, design, x, y);
}

void CardFaces::DrawSymbol(CardSurface* window, int design, int x, int y) const
{
    if (ready_)
        drawSymbol_(window, design, x, y);
}

int CardFaces::GetCardValue(int card) const
{
    return ready_ ? getCardValue_(card) : 0;
}

std::string CardFaces::CardName(int card) const
{
    const char* name = ready_ ? cardName_(card) : nullptr;
    return name ? std::string(name) : std::string();
}
