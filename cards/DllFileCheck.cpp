/*
 * Follows a Windows image's headers from the DOS header to the PE header and on to the section
 * table, checking each before its values are used to find the next. The file is only read, never
 * mapped.
 */
#include "DllFileCheck.h"

#include <windows.h>

namespace {

#if defined(__x86_64__) || defined(_M_X64)
constexpr WORD NativeMachine = IMAGE_FILE_MACHINE_AMD64;
#elif defined(__aarch64__) || defined(_M_ARM64)
constexpr WORD NativeMachine = IMAGE_FILE_MACHINE_ARM64;
#else
constexpr WORD NativeMachine = IMAGE_FILE_MACHINE_I386;
#endif

// Reads exactly `size` bytes at `offset`, whatever the file's own position.
bool readAt(HANDLE file, void* into, DWORD size, std::uint64_t offset)
{
    OVERLAPPED at{};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    // A read that meets the end of the file can succeed with fewer bytes, so the count is compared
    // too.
    return ::ReadFile(file, into, size, &got, &at) && got == size;
}

bool within(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize)
{
    // Subtracting avoids the overflow that offset + size could have: offset 90 and size 20 in a
    // file of 100 fail as 20 > 10.
    return offset <= fileSize && size <= fileSize - offset;
}

} // namespace

bool holdsWholeDll(void* file, std::uint64_t fileSize)
{
    IMAGE_DOS_HEADER dos;
    // e_lfanew is signed; a negative value would turn into a huge offset below.
    if (!readAt(file, &dos, sizeof dos, 0) || dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0)
        return false;

    struct
    {
        DWORD signature;
        IMAGE_FILE_HEADER header;
        WORD optionalMagic;
    } pe;
    const std::uint64_t peOffset = std::uint64_t(dos.e_lfanew);
    if (!readAt(file, &pe, sizeof pe, peOffset) || pe.signature != IMAGE_NT_SIGNATURE
        || pe.header.Machine != NativeMachine || !(pe.header.Characteristics & IMAGE_FILE_DLL)
        || pe.optionalMagic != IMAGE_NT_OPTIONAL_HDR_MAGIC)
        return false;

    // The optional header's length varies, so the file's own figure locates the table.
    const std::uint64_t sectionTable = peOffset + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER) + pe.header.SizeOfOptionalHeader;
    if (!within(sectionTable, std::uint64_t(pe.header.NumberOfSections) * sizeof(IMAGE_SECTION_HEADER), fileSize))
        return false;
    for (WORD i = 0; i < pe.header.NumberOfSections; ++i) {
        IMAGE_SECTION_HEADER section;
        if (!readAt(file, &section, sizeof section, sectionTable + i * sizeof section)
            || !within(section.PointerToRawData, section.SizeOfRawData, fileSize))
            return false;
    }
    return true;
}
