#pragma once

// The key codes the game knows keys by, the same on every system: those of Windows' virtual keys.
// Each front-end maps every key of its own to them, and the modifier keys held with it.
namespace KeyCode {
inline constexpr int Other = 0; // a key with no code here: never one of the game's
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int F1 = 112; // F1 to F24 follow on

// The letters' and the digits' codes are their characters, the letters in capitals.
constexpr int letter(char capital)
{
    return capital;
}
} // namespace KeyCode

// The modifier keys held with a key.
struct KeyModifiers
{
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};
