/*
 * Reads the ELF header, then each program header, and compares the ranges they name with the
 * file's size. Nothing is mapped, and a failed read at any step gives false.
 */
#include "LibraryFileCheck.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <link.h>
#include <unistd.h>

namespace {

// Reads exactly `size` bytes at `offset`.
bool readAt(int fd, void* into, std::size_t size, off_t offset)
{
    auto* next = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, next, size, offset);
        // A signal may interrupt pread before it reads anything; the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before size bytes were read.
        if (got <= 0)
            return false;
        next += got;
        size -= std::size_t(got);
        offset += got;
    }
    return true;
}

} // namespace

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
    // The offset is tested first, so the subtraction cannot wrap below zero.
    if (header.e_phoff > fileSize || tableSize > fileSize - header.e_phoff)
        return false;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (!readAt(fd, &segment, sizeof segment, off_t(header.e_phoff + i * sizeof segment)))
            return false;
        // Every program header is held to this, whatever its type; p_filesz counts only bytes
        // stored in the file.
        if (segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset)
            return false;
    }
    return true;
}
