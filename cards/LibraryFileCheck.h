#pragma once

#include <cstdint>

// Whether the regular file open on `fd`, of `fileSize` bytes, holds a shared object of this
// machine's word size whose loadable contents all lie within the file. The system loader maps a
// cut-off library without complaint and then dies of a bus error reading past its end, so the file
// is checked before it is loaded.
bool holdsWholeSharedObject(int fd, std::uint64_t fileSize);
