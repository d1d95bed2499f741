#pragma once

// The operations libCardFaces.so exports, unmangled, for the program to resolve by name.
// A null window or a card number outside 1..52 draws nothing; GetCardValue answers 0 and
// CardName "" for such numbers.

#include "CardSurface.h"

// The pictures' size in logical pixels.
constexpr int CardWidth = 77;
constexpr int CardHeight = 108;

extern "C" {
using InitializeDeckFn = bool (*)(CardSurface* window);
using DrawCardFn = void (*)(CardSurface* window, int card, int x, int y);
using DrawBackFn = void (*)(CardSurface* window, int design, int x, int y);
using DrawSymbolFn = void (*)(CardSurface* window, int design, int x, int y);
using GetCardValueFn = int (*)(int card);
// The card in words, e.g. "seven of hearts"; a static string the caller does not free.
using CardNameFn = const char* (*)(int card);
}
