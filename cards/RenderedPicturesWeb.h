#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The card library in a browser: linked into the program, its pictures in the folder CardFaces
// beside the program (the page's folder on its server, or the test program's under node), as the
// native build renders them (ScaledPictures.h).
namespace RenderedPictures {

// The folder the library was opened in, and so its pictures' folder; set by its loader.
void setFolder(const std::string& folder);

// Where picture `picture` (ScaledPictures' numbering) at ScaledPictures::Scales[scale] lies.
std::string path(std::size_t scale, int picture);

// How a picture that the page has not fetched yet is had: `fetch` waits for it and answers whether
// it came. Without one (under node, where each picture is read when it is wanted), it is missing.
void whenNotFetched(std::function<bool(const std::string& path)> fetch);

} // namespace RenderedPictures
