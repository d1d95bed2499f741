// A card library with the values but without the pictures.
#include "CardFacesExports.h"

#ifdef _WIN32
#define CARDFACES_EXPORT extern "C" __declspec(dllexport)
#else
#define CARDFACES_EXPORT extern "C" __attribute__((visibility("default")))
#endif

CARDFACES_EXPORT bool InitializeDeck(CardSurface* window)
{
    return window != nullptr;
}

CARDFACES_EXPORT int GetCardValue(int card)
{
    return card >= 1 && card <= 52 ? (card - 1) % 13 + 1 : 0;
}
