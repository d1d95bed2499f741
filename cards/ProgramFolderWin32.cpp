// Where the running program's own file lies, on Windows.
#include "ProgramFolder.h"

#include "WideNames.h"

#include <windows.h>

namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// "C:\…" or "\\server\share\…" (and "\\?\…"): a name that says where it is without the current
// folder or drive.
bool isAbsolute(const std::string& file)
{
    const bool drivePath = file.size() >= 3 && ((file[0] | 0x20) >= 'a' && (file[0] | 0x20) <= 'z')
                           && file[1] == ':' && isSeparator(file[2]);
    const bool networkPath = file.size() >= 2 && isSeparator(file[0]) && isSeparator(file[1]);
    return drivePath || networkPath;
}

} // namespace

std::string ProgramFolder::programFile()
{
    // The answer says nothing of its length: one that fills the buffer may be cut.
    for (DWORD size = MAX_PATH; size <= 0x10000; size *= 2) {
        std::wstring file(size, L'\0');
        const DWORD length = ::GetModuleFileNameW(nullptr, file.data(), size);
        if (length == 0)
            return {};
        if (length < size) {
            file.resize(length);
            const std::string name = narrowName(file);
            return isAbsolute(name) ? name : std::string();
        }
    }
    return {};
}

std::string ProgramFolder::folderOf(const std::string& file)
{
    if (!isAbsolute(file))
        return {};
    return file.substr(0, file.find_last_of("\\/") + 1);
}
