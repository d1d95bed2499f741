#pragma once

// The operations libCardFaces.so exports, unmangled, for the program to resolve by name.
// A null window or a card number outside 1..52 draws nothing; GetCardValue answers 0 and
// CardName "" for such numbers.

#include <QtCore/qglobal.h>

class CardWindow;

// The pictures' size in logical pixels.
constexpr int CardWidth = 77;
constexpr int CardHeight = 108;

extern "C" {
using InitializeDeckFn = bool (*)(CardWindow* window);
using DrawCardFn = void (*)(CardWindow* window, int card, int x, int y);
using DrawBackFn = void (*)(CardWindow* window, int design, int x, int y);
using DrawSymbolFn = void (*)(CardWindow* window, int design, int x, int y);
using GetCardValueFn = int (*)(int card);
// The card in words, e.g. "seven of hearts"; a static string the caller does not free.
using CardNameFn = const char* (*)(int card);
}
