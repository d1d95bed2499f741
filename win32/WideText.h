#pragma once

#include <string>
#include <string_view>

// The program's texts are UTF-8; the wide Windows API takes UTF-16. Bytes that are not UTF-8, and
// halves of a UTF-16 pair that stand alone, become U+FFFD: a name that does not convert back to
// itself has no exact form on the other side.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);
