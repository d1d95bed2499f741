#include "ProgramFolder.h"

#include <unistd.h>

std::string ProgramFolder::linkTarget(const std::string& link)
{
    // readlink says nothing of the length beforehand: an answer that fills the buffer may be cut.
    for (std::size_t size = 256; size <= 1024 * 1024; size *= 2) {
        std::string target(size, '\0');
        const ssize_t length = ::readlink(link.c_str(), target.data(), size);
        if (length < 0)
            return {};
        if (std::size_t(length) < size) {
            target.resize(std::size_t(length));
            return target;
        }
    }
    return {};
}

// A browser has no such link: ProgramFolderWeb.cpp answers there.
#ifndef __EMSCRIPTEN__
std::string ProgramFolder::programFile()
{
    const std::string file = linkTarget("/proc/self/exe");
    return file.starts_with('/') ? file : std::string();
}
#endif

std::string ProgramFolder::folderOf(const std::string& file)
{
    if (!file.starts_with('/'))
        return {};
    return file.substr(0, file.rfind('/') + 1);
}
