/*
 * Cuts the path after its last separator: with "/", "a/b/run" gives "a/b/index.htm" and "run"
 * gives "index.htm".
 */
#include "HelpPage.h"

std::string helpPagePath(std::string_view programFile, std::string_view folderSeparators)
{
    const std::size_t separator = programFile.find_last_of(folderSeparators);
    const std::string_view folder = separator == std::string_view::npos ? std::string_view() : programFile.substr(0, separator + 1);
    return std::string(folder) + "index.htm";
}
