#pragma once

#include <QByteArray>

// Where the running program's own file lies, as the system names it. The names are bytes, since a
// folder name need not be valid text (Qt answers "." for such a folder). Every answer is absolute
// or empty: the current folder is never taken for the program's.
namespace ProgramFolder {

// The target of a symbolic link, of any length; empty when it cannot be read.
QByteArray linkTarget(const QByteArray& link);

// The running program's file, from the system's own link to it; empty when that is not an
// absolute path.
QByteArray programFile();

// The folder part of an absolute file name, up to and including its last "/"; empty for a name
// that is not absolute.
QByteArray folderOf(const QByteArray& file);

// Whether Qt's text can carry this name and give back the same bytes.
bool namesAsText(const QByteArray& name);

} // namespace ProgramFolder
