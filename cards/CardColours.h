#pragma once

#include "CardNames.h"

#include <QColor>

// The printed colours of the cards, and the table they lie on.
namespace CardColours {

inline const QColor table{0, 0, 0};
inline const QColor paper{255, 255, 255};
inline const QColor edge{70, 70, 70};
inline const QColor red{200, 24, 36};
inline const QColor black{22, 22, 22};
inline const QColor courtPanel{251, 243, 222};
inline const QColor gold{222, 170, 40};
inline const QColor goldShade{130, 92, 16};
inline const QColor royalBlue{36, 72, 160};
inline const QColor skin{248, 218, 180};
inline const QColor hair{156, 92, 40};
inline const QColor beard{200, 200, 206};
inline const QColor leaf{40, 120, 56};
inline const QColor wood{120, 78, 36};
inline const QColor steel{196, 202, 212};
inline const QColor backBlue{22, 44, 118};
inline const QColor backLattice{84, 120, 204};
inline const QColor placeOutline{54, 110, 72};
inline const QColor placeEmblem{30, 62, 40};

inline QColor ink(CardSuit suit)
{
    return isRedSuit(suit) ? red : black;
}

} // namespace CardColours
