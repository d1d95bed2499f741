#pragma once

// The pace of the game, in one place: the table window and the tests' clock both read it.
namespace GamePace {
// A card shows its back this long before its face.
inline constexpr int CardTurnMs = 250;
// An outcome flashes this many times, each look held this long.
inline constexpr int Flashes = 3;
inline constexpr int FlashMs = 250;
// The closing message of a lost game changes colours this often.
inline constexpr int BlinkerIntervalMs = 1000;
} // namespace GamePace
