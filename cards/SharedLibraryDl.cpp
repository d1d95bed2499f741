#include "SharedLibrary.h"

#include "LibraryFileCheck.h"

#include <algorithm>
#include <cstdint>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The system loader is given the file taken through its descriptor's name, /proc/self/fd/N, and
// from then on answers that name with that library, even once N has come to name another file. So
// the descriptor a library was loaded through stays open while the library is loaded, which is for
// the rest of the run, and a file loaded before is found here by its identity instead of being
// loaded once more through another descriptor.
struct LoadedFile
{
    dev_t device;
    ino_t inode;
    void* library;
};

std::mutex loadedFilesLock;

std::vector<LoadedFile>& loadedFiles()
{
    static std::vector<LoadedFile> files;
    return files;
}

} // namespace

SharedLibrary::SharedLibrary(const std::string& path)
{
    // Only what the name shows to be a regular file is opened: opening a device may act on it.
    // Should the name change hands before the open, the open does not wait on what it finds, and
    // load() checks what was opened.
    struct stat named;
    if (::stat(path.c_str(), &named) != 0)
        return;
    found_ = true;
    if (S_ISREG(named.st_mode))
        file_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

SharedLibrary::~SharedLibrary()
{
    if (file_ >= 0)
        ::close(int(file_));
}

bool SharedLibrary::load()
{
    const int fd = int(file_);
    struct stat opened;
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)
        || !holdsWholeSharedObject(fd, std::uint64_t(opened.st_size)))
        return false;

    const std::lock_guard lock(loadedFilesLock);
    std::vector<LoadedFile>& loaded = loadedFiles();
    const auto before = std::find_if(loaded.begin(), loaded.end(), [&](const LoadedFile& file) {
        return file.device == opened.st_dev && file.inode == opened.st_ino;
    });
    if (before != loaded.end()) {
        library_ = before->library;
        return true;
    }
    library_ = ::dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_)
        return false;
    loaded.push_back({opened.st_dev, opened.st_ino, library_});
    file_ = -1;
    return true;
}

void* SharedLibrary::symbol(const char* name) const
{
    return library_ ? ::dlsym(library_, name) : nullptr;
}
