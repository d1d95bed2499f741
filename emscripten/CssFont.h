#pragma once

#include "ControlDesign.h"

#include <string>

// A font of the program's designs as the page's style names it, with the faces that keep Arial's
// widths after it.
std::string cssFont(const FontDesign& design);
