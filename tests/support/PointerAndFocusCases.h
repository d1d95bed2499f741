#pragma once

#include "Geometry.h"

#include <functional>
#include <string>
#include <vector>

class TForm1;

// The table window's rules for the mouse and the focus, the same on every front-end, each with a
// few cases that a front-end's test plays with its own system's events.

// A press and a release of the mouse's left button, each at a point of the client area: the web
// address is clicked only where both fall on it.
struct LinkCase
{
    const char* what;
    Point press;
    Point release;
    bool clicked;
};
std::vector<LinkCase> linkCases(const TForm1& table);

// Assistive technology's default action on the web address, the system's "press" or "jump" of a
// link: a click while the address shows, nothing while it is hidden.
struct LinkActionCase
{
    const char* what;
    bool shown;
    bool clicked;
};
const std::vector<LinkActionCase>& linkActionCases();

// A control hidden while one has the focus: the focus goes to the table when it was the hidden
// control's, and stays where it was otherwise. The focus is on `focus` when `hidden` hides.
struct HideCase
{
    const char* focus;
    const char* hidden;
    const char* focusAfter; // a control's name, or "Table"
};
const std::vector<HideCase>& hideCases();

// Plays the cases on a table: `click` presses and releases the button as the front-end's system
// does; `focusName` tells which control has the focus, "Table" for the table.
void playLinkCases(TForm1& table, const std::function<void(Point press, Point release)>& click);
// `activate` does the default action on the web address as a screen reader asks for it.
void playLinkActionCases(TForm1& table, const std::function<void()>& activate);
void playHideCases(TForm1& table, const std::function<std::string()>& focusName);
