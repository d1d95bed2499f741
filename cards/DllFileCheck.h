#pragma once

#include <cstdint>

// Whether the file open on `file` (a Windows HANDLE with read access), of `fileSize` bytes, holds a
// DLL for this machine whose headers and sections all lie within the file: a cut-off download, a
// library for another processor or any other file is refused before Windows is asked to load it.
bool holdsWholeDll(void* file, std::uint64_t fileSize);
