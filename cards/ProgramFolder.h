#pragma once

#include <string>

// Where the running program's own file lies, as the system names it. The names are bytes, since a
// folder name need not be valid text. Every answer is absolute or empty: the current folder is
// never taken for the program's.
namespace ProgramFolder {

// What the system puts between a folder's name and the name of a file in it.
#ifdef _WIN32
inline constexpr char Separator = '\\';
#else
inline constexpr char Separator = '/';
#endif

// The target of a symbolic link, of any length; empty when it cannot be read.
std::string linkTarget(const std::string& link);

// The running program's file, from the system's own link to it; empty when that is not an
// absolute path.
std::string programFile();

// The folder part of an absolute file name, up to and including its last separator; empty for a
// name that is not absolute.
std::string folderOf(const std::string& file);

} // namespace ProgramFolder
