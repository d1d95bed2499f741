#pragma once

#include "CardFacesExports.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

// The program's door to the card library, libCardFaces.so, loaded at run time from beside the
// program (or from its installed place relative to it). Until InitializeDeck has answered true,
// drawing does nothing and GetCardValue answers 0.
class CardFaces
{
public:
    // Directories searched in order; by default beside the program, then ../lib/gapjack.
    explicit CardFaces(QStringList directories = defaultDirectories());

    bool InitializeDeck(CardWindow* window);
    void DrawCard(CardWindow* window, int card, int x, int y) const;
    void DrawBack(CardWindow* window, int design, int x, int y) const;
    void DrawSymbol(CardWindow* window, int design, int x, int y) const;
    int GetCardValue(int card) const;
    QString CardName(int card) const;

    // The library's file name, as the start-up failure names it.
    static QString libraryFileName();
    static QStringList defaultDirectories();

private:
    bool load();

    QStringList directories_;
    QLibrary library_;
    InitializeDeckFn initializeDeck_ = nullptr;
    DrawCardFn drawCard_ = nullptr;
    DrawBackFn drawBack_ = nullptr;
    DrawSymbolFn drawSymbol_ = nullptr;
    GetCardValueFn getCardValue_ = nullptr;
    CardNameFn cardName_ = nullptr;
    bool ready_ = false;
};
