// The running program's file in a browser: the page's path on its server, whose folder holds the
// card pictures and the help page; under node (the tests), the program's script.
#include "ProgramFolder.h"

#include <emscripten.h>

#include <vector>

// clang-format off
EM_JS(int, programFileInto, (char* into, int capacity), {
    var inNode = typeof process === 'object' && !!(process.versions && process.versions.node);
    var file = inNode ? require('path').resolve(process.argv[1]) : decodeURIComponent(location.pathname);
    var needed = lengthBytesUTF8(file) + 1;
    if (needed <= capacity) stringToUTF8(file, into, capacity);
    return needed;
});
// clang-format on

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
