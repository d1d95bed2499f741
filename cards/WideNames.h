#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows names files in UTF-16; the loader carries names as bytes, in UTF-8. A name may hold a
// lone surrogate, which no text can, so such a unit keeps a three-byte form of its own (as in
// WTF-8): every name Windows gives goes there and back unchanged.
std::string narrowName(std::wstring_view wide);

// The UTF-16 name of those bytes; none when they are not such a form.
std::optional<std::wstring> wideName(std::string_view bytes);
