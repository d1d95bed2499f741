#include "Win32Shell.h"

#include "WideText.h"

#include <shellapi.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <random>

namespace {

// The shell's own code for a name that it could not use.
constexpr int ErrorFileNotFound = SE_ERR_FNF;

constexpr std::wstring_view PageName = L"Wendrake.HTM";
constexpr std::wstring_view FreshPageStem = L"Wendrake-";
constexpr std::wstring_view PageExtension = L".HTM";
// Fresh names tried before giving up, should each of them be taken already.
constexpr int FreshNameAttempts = 100;

std::string systemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    // The system ends its sentences with a full stop and a line break; the report goes on after it.
    while (!message.empty() && (message.back() <= L' ' || message.back() == L'.'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : utf8FromWide(message);
}

[[noreturn]] void failOnPage(const char* step, const std::wstring& page, DWORD error)
{
    throw PageError(step, utf8FromWide(page), systemMessage(error));
}

int codeOf(HINSTANCE answer)
{
    return static_cast<int>(std::clamp<INT_PTR>(reinterpret_cast<INT_PTR>(answer), INT_MIN, INT_MAX));
}

std::wstring temporaryFolder()
{
    std::wstring folder(MAX_PATH + 1, L'\0');
    DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    if (length > folder.size()) {
        folder.resize(length);
        length = GetTempPathW(length, folder.data());
    }
    if (length == 0 || length > folder.size())
        failOnPage("create", std::wstring(PageName), GetLastError());
    folder.resize(length);
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

std::wstring freshPageName()
{
    static constexpr std::wstring_view Letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::wstring name(FreshPageStem);
    for (int i = 0; i < 6; ++i)
        name += Letters[pick(random)];
    return name += PageExtension;
}

// Never opens what is there already, nor follows a link in the page's place.
HANDLE createExclusively(const std::wstring& path)
{
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

bool nameTaken(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// `argument` as one argument of a command line, as programs split theirs (CommandLineToArgvW):
// unchanged when it holds no blank, tab or quote; otherwise quoted, with its quotes and the
// backslashes before them escaped.
std::wstring commandLineArgument(std::wstring_view argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos)
        return std::wstring(argument);
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as such only before a quote: there they are doubled, and the quote
        // itself escaped.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    // Those at the end stand before the closing quote.
    quoted.append(2 * backslashes, L'\\');
    return quoted += L'"';
}

} // namespace

Win32Shell::Win32Shell(std::function<HWND()> owner) : owner_(std::move(owner))
{
}

std::string Win32Shell::createPage(std::string_view content)
{
    const std::wstring folder = temporaryFolder();
    std::wstring path = folder + std::wstring(PageName);
    // The launcher's steps hand the page's name back to find and delete it: it has to survive
    // the way there and back.
    if (wideFromUtf8(utf8FromWide(path)) != path)
        throw PageError("create", utf8FromWide(path), "the temporary folder's name is not valid Unicode");

    HANDLE file = createExclusively(path);
    for (int attempt = 0; file == INVALID_HANDLE_VALUE && nameTaken(GetLastError()) && attempt < FreshNameAttempts;
         ++attempt) {
        path = folder + freshPageName();
        file = createExclusively(path);
    }
    if (file == INVALID_HANDLE_VALUE)
        failOnPage("create", path, GetLastError());

    DWORD written = 0;
    DWORD writeError = ERROR_SUCCESS;
    if (!WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr))
        writeError = GetLastError();
    else if (written != content.size())
        writeError = ERROR_HANDLE_DISK_FULL;
    const DWORD closeError = CloseHandle(file) ? ERROR_SUCCESS : GetLastError();
    if (writeError != ERROR_SUCCESS || closeError != ERROR_SUCCESS) {
        // The page is ours and unfinished: take it away again, and report what failed.
        DeleteFileW(path.c_str());
        failOnPage(writeError != ERROR_SUCCESS ? "write" : "close", path,
                   writeError != ERROR_SUCCESS ? writeError : closeError);
    }
    return utf8FromWide(path);
}

void Win32Shell::deletePage(const std::string& page)
{
    const std::wstring path = wideFromUtf8(page);
    if (!DeleteFileW(path.c_str()))
        failOnPage("delete", path, GetLastError());
}

int Win32Shell::findExecutable(const std::string& file, std::span<char> result)
{
    // The shell writes at most MAX_PATH characters, its NUL among them.
    std::array<wchar_t, MAX_PATH + 1> found{};
    const int code = codeOf(FindExecutableW(wideFromUtf8(file).c_str(), nullptr, found.data()));
    if (!Browser::succeeded(code))
        return code;
    found.back() = L'\0';
    const std::wstring browser(found.data());
    const std::string utf8 = utf8FromWide(browser);
    if (wideFromUtf8(utf8) != browser || utf8.size() + 1 > result.size())
        return ErrorFileNotFound;
    std::memcpy(result.data(), utf8.c_str(), utf8.size() + 1);
    return code;
}

int Win32Shell::shellExecute(const std::string& program, const std::string& parameters)
{
    const std::wstring browser = wideFromUtf8(program);
    const std::wstring target = commandLineArgument(wideFromUtf8(parameters));
    return codeOf(ShellExecuteW(owner_ ? owner_() : nullptr, L"open", browser.c_str(), target.c_str(), nullptr, SW_SHOWNORMAL));
}
