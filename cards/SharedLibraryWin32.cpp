// The loader's hold on a library file on Windows.
#include "SharedLibrary.h"

#include "DllFileCheck.h"
#include "WideNames.h"

#include <windows.h>

namespace {

HANDLE handleOf(std::intptr_t file)
{
    return reinterpret_cast<HANDLE>(file);
}

// The full name Windows gives the file held, every link followed: "\\?\C:\…\CardFaces.dll".
std::wstring fullNameOf(HANDLE file)
{
    std::wstring name(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = ::GetFinalPathNameByHandleW(file, name.data(), DWORD(name.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        // Too short: the answer was the length wanted, with its terminating null.
        name.assign(length, L'\0');
    }
    return {};
}

} // namespace

SharedLibrary::SharedLibrary(const std::string& path)
{
    const std::optional<std::wstring> name = wideName(path);
    if (!name || name->empty())
        return;
    const DWORD attributes = ::GetFileAttributesW(name->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    found_ = true;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return;
    // Shared for reading alone: while it is held, nobody can write the file, delete or rename it,
    // or move another file into its name, so the name goes on naming this file until it is loaded.
    HANDLE file = ::CreateFileW(name->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        file_ = reinterpret_cast<std::intptr_t>(file);
}

SharedLibrary::~SharedLibrary()
{
    // A loaded library holds its file itself.
    if (file_ != -1)
        ::CloseHandle(handleOf(file_));
}

bool SharedLibrary::load()
{
    if (library_)
        return true;
    if (file_ == -1)
        return false;
    HANDLE file = handleOf(file_);
    LARGE_INTEGER size;
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size)
        || !holdsWholeDll(file, std::uint64_t(size.QuadPart)))
        return false;
    // By the full name of the file held, never through the search path; what the library itself
    // needs comes from its own folder and from System32 alone. A file Windows cannot load gives
    // no message box of Windows' own: the program says what went wrong.
    const std::wstring fullName = fullNameOf(file);
    if (fullName.empty())
        return false;
    DWORD previousMode = 0;
    const bool quiet = ::SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    library_ = ::LoadLibraryExW(fullName.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (quiet)
        ::SetThreadErrorMode(previousMode, nullptr);
    return library_ != nullptr;
}

void* SharedLibrary::symbol(const char* name) const
{
    return library_ ? reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library_), name)) : nullptr;
}
