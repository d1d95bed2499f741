#pragma once

#include <QString>

#include <stdexcept>

// An input/output error of the throw-away page. Nothing in the program catches it: it travels up
// to the application object, which shows its text and carries on.
class PageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Shows a web address, or a local page given by its absolute path (or its file URI), in the user's
// default web browser. The browser's desktop entry says how it starts; the target takes the place
// of its field code as one argument, unchanged.
void OpenInBrowser(const QString& target);

// The steps of OpenInBrowser, each with the contract of the shell call it stands for: a code above
// 32 means success.
namespace Browser {

// Room for the longest path the system allows; an answer that does not fit is no answer.
inline constexpr int ResultBufferLength = 4096;

// The desktop entry of the application that opens `file` by the desktop's MIME associations: its
// file's path, written into `result` as a NUL-terminated text over the blanks already there. The
// whole entry is the browser, since its command may start with a wrapper (flatpak, env).
int FindExecutable(const QString& file, QString& result);

// Starts the application of the desktop entry `program` as its command says, with `parameters`
// in place of its field code as exactly one argument; never through a shell, and without waiting
// for it.
int ShellExecute(const QString& program, const QString& parameters);

bool succeeded(int code);

// The path in a result buffer: every character of code 32 or less dropped from both ends.
QString trimmedPath(const QString& buffer);

} // namespace Browser
