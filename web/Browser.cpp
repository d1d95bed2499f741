/*
 * Finds the program that opens a throw-away page, starts it with the target, and warns in a box if
 * either step fails.
 */
#include "Browser.h"

PageError::PageError(std::string_view step, std::string_view page, std::string_view reason)
    : std::runtime_error("Cannot " + std::string(step) + " the page " + std::string(page) + ": " + std::string(reason))
{
}

bool Browser::succeeded(int code)
{
    return code > 32;
}

std::string Browser::trimmedPath(std::string_view buffer)
{
    // Unsigned, so that the bytes of a UTF-8 character count as the text they are.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t end = buffer.size();
    while (first < end && isBlank(buffer[first]))
        ++first;
    // After a path come its NUL and the unused blanks; both are codes of 32 or less, so they go
    // together.
    while (end > first && isBlank(buffer[end - 1]))
        --end;
    return std::string(buffer.substr(first, end - first));
}

void Browser::OpenInBrowser(const std::string& target, Shell& shell, WarningBox& box)
{
    std::string result(ResultBufferLength, ' ');
    const std::string page = shell.createPage(PageContent);

    const int found = shell.findExecutable(page, result);
    const std::string browser = trimmedPath(result);
    // A success code with nothing but blanks in the buffer counts as no browser.
    if (!succeeded(found) || browser.empty())
        box.warn("Could not locate your browser", "Browser not found");
    else if (!succeeded(shell.shellExecute(browser, target)))
        box.warn("Web Page Not Opened", "URL Failed");

    // Reached after a warning too, so the page goes whether or not the browser started.
    shell.deletePage(page);
}
