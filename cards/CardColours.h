/*
 * Holds one shared palette for the drawing code and chooses a suit's colour from it by the
 * red-suit test in CardNames.h.
 */
#pragma once

#include "CardNames.h"

#include <QColor>

// The printed colours of the cards, and the table they lie on.
namespace CardColours {

// Also painted under a card before its rounded outline, so it is what shows at the picture's
// corners.
inline const QColor Table{0, 0, 0};
inline const QColor Paper{255, 255, 255};
inline const QColor Edge{70, 70, 70};
inline const QColor Red{200, 24, 36};
// Slightly lighter than Table, which is pure black.
inline const QColor Black{22, 22, 22};
inline const QColor CourtPanel{251, 243, 222};
inline const QColor Gold{222, 170, 40};
inline const QColor GoldShade{130, 92, 16};
inline const QColor RoyalBlue{36, 72, 160};
inline const QColor Skin{248, 218, 180};
inline const QColor Hair{156, 92, 40};
inline const QColor Beard{200, 200, 206};
inline const QColor Leaf{40, 120, 56};
inline const QColor Wood{120, 78, 36};
inline const QColor Steel{196, 202, 212};
inline const QColor BackBlue{22, 44, 118};
inline const QColor BackLattice{84, 120, 204};
inline const QColor PlaceOutline{54, 110, 72};
inline const QColor PlaceEmblem{30, 62, 40};

inline QColor ink(CardSuit suit)
{
    return isRedSuit(suit) ? Red : Black;
}

} // namespace CardColours
