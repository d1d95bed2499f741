#pragma once

// The key codes the game knows keys by, the same on every system: those of Windows' virtual keys.
// Each front-end maps its own key identities to them.
namespace KeyCode {
inline constexpr int Other = 0; // a key a front-end has no code for: never one of the game's
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Up = 38;
inline constexpr int Down = 40;
inline constexpr int F1 = 112;

// The letters' codes are their capitals.
constexpr int letter(char capital)
{
    return capital;
}
} // namespace KeyCode
