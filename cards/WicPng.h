#pragma once

#include "PlainPicture.h"

#include <cstddef>

// A PNG file's picture, decoded by Windows' own imaging component (WIC) with every pixel made
// opaque; empty when the bytes hold no picture WIC can read. Callable from any thread, whether or
// not it has set COM up.
PlainPicture decodePng(const void* bytes, std::size_t size);
