#pragma once

// The table window's client area in logical pixels: the controls are laid out in it, and the
// starfield behind them shows this much of itself.
inline constexpr int TableWidth = 324;
inline constexpr int TableHeight = 251;
