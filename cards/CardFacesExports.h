#pragma once

// The operations the card library (libCardFaces.so, CardFaces.dll) exports, unmangled, for the
// program to resolve by name. A null window or a card number outside 1..52 draws nothing;
// GetCardValue answers 0 and CardName "" for such numbers.

#include "CardSurface.h"

#include <cmath>

// The pictures' size in logical pixels.
constexpr int CardWidth = 77;
constexpr int CardHeight = 108;

// A picture's size in device pixels at a device pixel ratio: whole pixels, so at a fractional
// ratio its last row and column lie partly outside the card.
inline int pictureWidthAt(double devicePixelRatio)
{
    return static_cast<int>(std::ceil(CardWidth * devicePixelRatio));
}

inline int pictureHeightAt(double devicePixelRatio)
{
    return static_cast<int>(std::ceil(CardHeight * devicePixelRatio));
}

extern "C" {
using InitializeDeckFn = bool (*)(CardSurface* window);
using DrawCardFn = void (*)(CardSurface* window, int card, int x, int y);
using DrawBackFn = void (*)(CardSurface* window, int design, int x, int y);
using DrawSymbolFn = void (*)(CardSurface* window, int design, int x, int y);
using GetCardValueFn = int (*)(int card);
// The card in words, e.g. "seven of hearts"; a static string the caller does not free.
using CardNameFn = const char* (*)(int card);
}
