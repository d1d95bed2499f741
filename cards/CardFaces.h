#pragma once

#include "CardFacesExports.h"

#include <string>
#include <vector>

// The program's door to the card library, libCardFaces.so (CardFaces.dll on Windows), loaded at
// run time from the program's own folder (or from its installed place relative to it). Until
// InitializeDeck has answered true, drawing does nothing and GetCardValue answers 0.
class CardFaces
{
public:
    // Folders searched in order, named as the system names them (bytes: a folder name need not be
    // valid text; on Windows UTF-8, see WideNames.h). The first that holds a file of the library's
    // name decides: that file is loaded or refused.
    explicit CardFaces(std::vector<std::string> folders = defaultFolders());

    bool InitializeDeck(CardSurface* window);
    void DrawCard(CardSurface* window, int card, int x, int y) const;
    void DrawBack(CardSurface* window, int design, int x, int y) const;
    void DrawSymbol(CardSurface* window, int design, int x, int y) const;
    int GetCardValue(int card) const;
    // The card in words, "seven of hearts"; empty for a number that names no card.
    std::string CardName(int card) const;

    // The library's file name, as the start-up failure names it.
    static std::string libraryFileName();
    // The folders for the running program: beside it, then ../lib/gapjack from there (on Windows
    // beside it only).
    static std::vector<std::string> defaultFolders();
    // The same for a program file of that name: none unless the name is absolute.
    static std::vector<std::string> foldersBeside(const std::string& programFile);

private:
    bool load();

    std::vector<std::string> folders_;
    InitializeDeckFn initializeDeck_ = nullptr;
    DrawCardFn drawCard_ = nullptr;
    DrawBackFn drawBack_ = nullptr;
    DrawSymbolFn drawSymbol_ = nullptr;
    GetCardValueFn getCardValue_ = nullptr;
    CardNameFn cardName_ = nullptr;
    bool ready_ = false;
};
