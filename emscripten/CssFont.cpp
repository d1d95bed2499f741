#include "CssFont.h"

std::string cssFont(const FontDesign& design)
{
    std::string font = std::string(design.italic ? "italic " : "") + (design.bold ? "bold " : "")
                       + std::to_string(design.pixelSize) + "px \"" + design.face + "\", ";
    // Liberation Sans and Arimo keep Arial's widths, so the texts fit their boxes as designed.
    return font + "Arial, \"Liberation Sans\", Arimo, sans-serif";
}
