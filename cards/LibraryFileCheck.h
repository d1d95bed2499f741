#pragma once

#include <string>

// Whether a file is a regular file holding a shared object of this machine's word size whose
// loadable contents all lie within the file. The system loader maps a cut-off library without
// complaint and then dies of a bus error reading past its end, and opening a FIFO or a device
// waits or acts, so the file is checked before it is loaded.
bool isWholeSharedObject(const std::string& path);
