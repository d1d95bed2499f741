#pragma once

#include "Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

// How a window and its controls look when created: the numbers and texts a front-end needs to
// make them. The values for the table window are in TableLayout.h, the About box's in About.cpp.

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct FontDesign
{
    const char* face;
    int pixelSize; // the character height
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Across { Left, Centre, Right };
enum class Down { Top, Centre };

// A window: the table window or a dialog box.
struct FormDesign
{
    enum class Kind {
        MainWindow, // fixed size, minimisable; closing it ends the program
        Dialog,     // shown modally over its owner; no minimise button
    };
    enum class Background {
        Fixed,      // `colour`
        ButtonFace, // the desktop's own colour of buttons, as dialog boxes have
    };

    const char* name;
    const char* caption;
    Kind kind;
    Size clientSize;
    Point firstPosition; // of the outer frame's top-left corner
    Background background = Background::Fixed;
    Rgb colour{};     // the client area's background, where Fixed
    Rgb fontColour{}; // text on it, where Fixed
    const FontDesign* font = nullptr; // the controls' font; none: the desktop's
};

struct LabelDesign
{
    const char* name;
    Rect bounds;
    const char* caption;
    const FontDesign* font = nullptr;  // none: the window's
    std::optional<Rgb> fontColour{};   // none: the window's
    std::optional<Rgb> colour{};       // the background where opaque; none: the window's
    bool transparent = true;
    Across across = Across::Left;
    Down down = Down::Centre;
    bool wordWrap = false;
    bool autoSize = false;  // the box fits itself to the text
    bool fitHeight = false; // the height fits the wrapped text at the box's width
    bool link = false;      // a web address: the hand pointer, and a click is its event
    // The window's message line: assistive technology sees it as a status line, and speaks what
    // the program announces through it whatever has the focus.
    bool messageLine = false;
};

struct ButtonDesign
{
    const char* name;
    Rect bounds;
    const char* caption;
    const FontDesign* font = nullptr;
    std::optional<Rgb> fontColour{}; // none: the desktop's
    std::optional<Rgb> colour{};     // the button's face; none: the desktop's
    bool shown = true;
    bool isDefault = false; // pressed by Enter in a dialog box
    // Whether keys of its own (Space, Select) press it when it has the focus. Without, it is
    // pressed only by a click, by assistive technology, or through its window's key hook.
    bool ownKeys = true;
};

// A vertical up-down stepper: two arrows, raising and lowering a position.
struct UpDownDesign
{
    const char* name;
    Rect bounds;
    int min;
    int max;
    int increment;
    int position;
    const char* accessibleName;
    const char* upAccessibleName;
    const char* downAccessibleName;
    std::optional<Rgb> fontColour;
    std::optional<Rgb> colour;
};

struct ImageDesign
{
    const char* name;
    Rect bounds;
    bool shown = true; // a hidden image only holds its picture
};

// A key with Ctrl or without, by its key code: the letters' codes are their capitals, F1 is 112.
struct ShortCut
{
    int key = 0; // 0: none
    bool ctrl = false;

    friend bool operator==(const ShortCut&, const ShortCut&) = default;
};

struct MenuItemDesign
{
    const char* name;
    const char* caption; // "&" marks the letter that selects it; "-" is a separator line
    ShortCut shortCut{};
};

// One menu of the menu bar: its title and its entries.
struct MenuDesign
{
    MenuItemDesign title;
    std::vector<MenuItemDesign> entries;
};
