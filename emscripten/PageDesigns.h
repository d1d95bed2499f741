#pragma once

// What the page needs to make a label or a button, each handed over as one structure. The page's
// script reads them, and writes a label's measured size back, at the places the build writes out
// from these very declarations (facts/MakePageFacts.cpp), so the two sides cannot drift apart.
// Colours are 0xRRGGBB, -1 for the page's own; a null text is none.
struct PageLabelDesign
{
    // In the client area's CSS pixels; a label that fits its text gets its measured size here.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* caption = nullptr;
    const char* font = nullptr; // a CSS font; none: the window's
    int colour = -1;
    int fontColour = -1;
    int across = 0; // 0 left, 1 centred, 2 right
    int down = 0;   // 0 top, 1 centred
    bool underline = false;
    bool transparent = true;
    bool wordWrap = false;
    bool autoSize = false;  // the box fits itself to the text
    bool fitHeight = false; // the height fits the wrapped text at the box's width
    bool link = false;
    bool messageLine = false;
};

struct PageButtonDesign
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* caption = nullptr;
    const char* font = nullptr;
    int colour = -1;
    int fontColour = -1;
    bool shown = true;
    bool isDefault = false;
};
