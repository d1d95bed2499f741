// The running program's file in a browser: the page's path on its server, whose folder holds the
// card pictures and the help page; under node (the tests), the program's script.
#include "ProgramFolder.h"

#include "PictureStoreCalls.h"

#include <vector>

std::string ProgramFolder::programFile()
{
    std::vector<char> file(256);
    const int needed = programFileInto(file.data(), int(file.size()));
    if (needed > int(file.size())) {
        file.resize(std::size_t(needed));
        programFileInto(file.data(), needed);
    }
    const std::string answer(file.data());
    return answer.starts_with('/') ? answer : std::string();
}
