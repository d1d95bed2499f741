#pragma once

#include "CardFacesExports.h"
#include "CardNames.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

// The pictures CardFaces.dll carries: every picture of the card library as the library draws it on
// Linux at each scale Windows offers its screens, rendered while the program is built. Shared by
// the tool that renders them and the library that shows them.
namespace ScaledPictures {

inline constexpr std::array<double, 8> Scales = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0};

// Pictures 1..52 are the faces of those card numbers; then come the back and the place-holder.
inline constexpr int Back = CardCount + 1;
inline constexpr int Symbol = CardCount + 2;
inline constexpr int Count = Symbol;

// The resource number of a picture at Scales[scale]: a hundred numbers for each scale.
constexpr int resourceId(std::size_t scale, int picture)
{
    return static_cast<int>(scale + 1) * 100 + picture;
}

// Which scale the picture for a screen of that ratio comes from: the ratio's own if it is one of
// them, otherwise the next larger one (shrunk to the ratio), or the largest for a ratio above all.
constexpr std::size_t sourceScale(double ratio)
{
    for (std::size_t scale = 0; scale < Scales.size(); ++scale)
        if (Scales[scale] >= ratio)
            return scale;
    return Scales.size() - 1;
}

// "ace-of-clubs", "back", "symbol": how a picture's files are named.
inline std::string pictureName(int picture)
{
    if (picture == Back)
        return "back";
    if (picture == Symbol)
        return "symbol";
    std::string name = cardName(picture);
    for (char& c : name)
        if (c == ' ')
            c = '-';
    return name;
}

// "ace-of-clubs-scale125.png": the file the tool writes for a picture at Scales[scale].
inline std::string fileName(std::size_t scale, int picture)
{
    return pictureName(picture) + "-scale" + std::to_string(std::lround(Scales[scale] * 100)) + ".png";
}

} // namespace ScaledPictures
