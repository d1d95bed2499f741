#pragma once

#include <string>
#include <string_view>

// The help page, index.htm, beside the program file: the program file's folder part (up to the
// last of the separators) followed by the page's name; only the name for a file without a folder.
std::string helpPagePath(std::string_view programFile, std::string_view folderSeparators);
