#pragma once

#include "ControlDesign.h"
#include "Geometry.h"

#include <windows.h>

#include <string>
#include <vector>

class TMainMenu;
class TMenuItem;

// The table's numbers are logical pixels, those of a screen at 96 dots per inch; a window on a
// denser screen multiplies them by dpi / 96. Edges are scaled, not sizes, so that controls which
// meet at 96 dpi still meet.
namespace Win32Layout {

inline constexpr int BaseDpi = 96;

int scaled(int logical, int dpi);
// The logical length that covers `device` pixels: rounded up, so nothing drawn is cut off.
int unscaled(int device, int dpi);
RECT deviceRect(Rect logical, int dpi);
// The logical rectangle that covers a device one.
Rect logicalRect(const RECT& device, int dpi);
// The logical pixels that lie wholly inside a device rectangle; empty where none does.
Rect logicalRectWithin(const RECT& device, int dpi);
// A window's frame of `dpi` as it measures on a screen of `screenDpi`, where the system scales
// the window once it is moved there: the same corner, the size scaled.
Rect frameAtDpi(const RECT& frame, int dpi, int screenDpi);
// A font's height for CreateFontW: negative, so it is the characters' own height.
int fontHeight(const FontDesign& font, int dpi);

// The menu's commands, numbered from `firstId` in the order of the menus and their entries;
// separators and the menus' titles have none.
struct MenuCommand
{
    TMenuItem* item;
    WORD id;
};
std::vector<MenuCommand> menuCommands(const TMainMenu& menu, WORD firstId);
// An entry's text as the menu shows it: its caption, then a tab and its shortcut ("Ctrl+N", "F1").
std::wstring menuText(const TMenuItem& item);

} // namespace Win32Layout
