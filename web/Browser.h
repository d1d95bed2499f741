#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// An input/output error of the throw-away page. Nothing in the program catches it: it travels up
// to the front-end's outermost event handling, which shows its text and carries on.
class PageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    // "Cannot <step> the page <page>: <reason>", the reason in the system's own words.
    PageError(std::string_view step, std::string_view page, std::string_view reason);
};

// Texts are UTF-8; paths are the system's bytes for a file name.
namespace Browser {

// What only the system can do for the launcher. Each shell call keeps its contract: a code above
// 32 means success.
class Shell
{
public:
    virtual ~Shell() = default;

    // Makes the throw-away page, exclusively and afresh, holding `content`; answers its path.
    // Throws PageError when it cannot be created, written or closed.
    virtual std::string createPage(std::string_view content) = 0;

    // The program that opens `file`, written into `result` as a NUL-terminated text over the blanks
    // already there; an answer that does not fit is no answer.
    virtual int findExecutable(const std::string& file, std::span<char> result) = 0;

    // Starts `program` on behalf of the table window with `parameters`, the target, as its one
    // argument, unchanged; returns without waiting for it.
    virtual int shellExecute(const std::string& program, const std::string& parameters) = 0;

    // Throws PageError when the page cannot be deleted.
    virtual void deletePage(const std::string& page) = 0;
};

// A modal box with a warning icon and one OK button; returns once it is dismissed.
class WarningBox
{
public:
    virtual ~WarningBox() = default;
    virtual void warn(const std::string& text, const std::string& caption) = 0;
};

// Room for the longest path the system allows.
inline constexpr std::size_t ResultBufferLength = 4096;

// Never read by anyone: the page exists only so that the system can be asked what opens it.
inline constexpr std::string_view PageContent = "<HTML> <\\HTML>\r\n";

bool succeeded(int code);

// The path in a result buffer: every character of code 32 or less dropped from both ends.
std::string trimmedPath(std::string_view buffer);

// Shows a web address, or a local page given by its full path, in the user's default web browser:
// asks the shell what opens a page, starts that with the target unchanged, and deletes the page
// again. A PageError leaves it at the step that failed.
void OpenInBrowser(const std::string& target, Shell& shell, WarningBox& box);

} // namespace Browser
