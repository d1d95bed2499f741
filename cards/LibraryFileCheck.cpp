#include "LibraryFileCheck.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isRegularFile(const struct stat& info)
{
    return S_ISREG(info.st_mode);
}

// Reads exactly `size` bytes at `offset`.
bool readAt(int fd, void* into, std::size_t size, off_t offset)
{
    auto* next = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, next, size, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        next += got;
        size -= std::size_t(got);
        offset += got;
    }
    return true;
}

bool holdsWholeSharedObject(int fd, std::uint64_t fileSize)
{
    ElfW(Ehdr) header;
    if (!readAt(fd, &header, sizeof header, 0))
        return false;
    const unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != nativeClass
        || header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr)))
        return false;

    const std::uint64_t tableSize = std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr));
    if (header.e_phoff > fileSize || tableSize > fileSize - header.e_phoff)
        return false;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (!readAt(fd, &segment, sizeof segment, off_t(header.e_phoff + i * sizeof segment)))
            return false;
        if (segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset)
            return false;
    }
    return true;
}

} // namespace

bool isWholeSharedObject(const std::string& path)
{
    // Only a regular file is ever opened; should the name change hands before the open, the open
    // does not wait on what it finds and the check is made again on what was opened.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !isRegularFile(info))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool whole = ::fstat(fd, &info) == 0 && isRegularFile(info)
                       && holdsWholeSharedObject(fd, std::uint64_t(info.st_size));
    ::close(fd);
    return whole;
}
