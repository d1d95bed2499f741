#pragma once

#include <string>
#include <vector>

// One picture of a Windows icon, as a PNG file's bytes; the name only goes into error messages.
struct IconPicture {
    std::string name;
    std::string png;
};

// The bytes of a Windows icon file (.ico) holding the pictures as PNG entries, in the order given.
// Windows reads PNG entries at every size, so the pictures go in as drawn, without conversion.
// Throws std::invalid_argument naming the picture when one is not a square PNG of 1 to 256 pixels
// or has the size of one before it, and when there is none.
std::string iconFile(const std::vector<IconPicture>& pictures);
