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

// Shows a web address or a local page in the user's default web browser. The target is handed to
// the browser unchanged, as its one and only argument.
void OpenInBrowser(const QString& target);

// The steps of OpenInBrowser, each with the contract of the shell call it stands for: a code above
// 32 means success.
namespace Browser {

// Room for the longest path the system allows; an answer that does not fit is no answer.
inline constexpr int resultBufferLength = 4096;

// The executable that opens `file` by the desktop's MIME associations, written into `result` as a
// NUL-terminated text over the blanks already there.
int FindExecutable(const QString& file, QString& result);

// Starts `program` detached, without a shell, with `parameters` as its whole and only argument.
int ShellExecute(const QString& program, const QString& parameters);

bool succeeded(int code);

// The path in a result buffer: every character of code 32 or less dropped from both ends.
QString trimmedPath(const QString& buffer);

} // namespace Browser
