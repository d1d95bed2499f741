// The launcher's shell on Windows, with the stand-in browser that the test prefix opens pages with.
#include "Win32Shell.h"

#include "WideText.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Keeps each warning as one "caption: text" string, so a test can compare caption and text
// together and no real message box stops the run.
struct RecordingBox : Browser::WarningBox
{
    std::vector<std::string> warnings;
    void warn(const std::string& text, const std::string& caption) override
    {
        warnings.push_back(caption + ": " + text);
    }
};

// The folder of the running test program: a null module stands for the executable itself, and the
// returned length cuts the buffer's unused zeros off before the path is taken apart.
fs::path programFolder()
{
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    return fs::path(program).parent_path();
}

// Read in binary, so line ends come back as they were written. A file that cannot be opened gives
// an empty string, not an error.
std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The shell speaks UTF-8, while a path built from a narrow string on Windows is read in the
// system's code page; going through wide text keeps names outside that page intact.
fs::path pathOf(const std::string& utf8)
{
    return fs::path(wideFromUtf8(utf8));
}

std::string utf8Of(const fs::path& path)
{
    return utf8FromWide(path.wstring());
}

// 32767 characters is the longest value Windows allows, so one call is enough. A variable that is
// not set gives length 0 and thus an empty string.
std::wstring environmentVariable(const wchar_t* name)
{
    std::wstring value(32767, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
}

// Each test has a folder of its own: the temporary folder that the shell makes its pages in, and
// beside it what the browser recorded.
class Win32ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // A run that ended early may have left it, under the same process number.
        fs::remove_all(root_);
        // Makes root_ on the way, which the browser's record needs as well, since it lies beside
        // the temporary folder and not in it.
        fs::create_directories(temporaryFolder());
        useTemporaryFolder(temporaryFolder());
        SetEnvironmentVariableW(L"GAPJACK_TEST_BROWSER", browser().c_str());
        SetEnvironmentVariableW(L"GAPJACK_BROWSER_RECORD", record().c_str());
    }

    void TearDown() override
    {
        SetEnvironmentVariableW(L"TMP", savedTmp_.c_str());
        SetEnvironmentVariableW(L"TEMP", savedTemp_.c_str());
        // With an error code the removal cannot throw, so a file still held open does not fail a
        // test that has already passed.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        CoUninitialize();
    }

    // Sets both, because Windows looks at TMP before TEMP when asked for the temporary folder.
    static void useTemporaryFolder(const fs::path& folder)
    {
        SetEnvironmentVariableW(L"TMP", folder.c_str());
        SetEnvironmentVariableW(L"TEMP", folder.c_str());
    }

    fs::path temporaryFolder() const { return root_ / "temp"; }
    fs::path record() const { return root_ / "browser-arguments.txt"; }
    static fs::path browser() { return programFolder() / "recording-browser.exe"; }

    // Directory order is unspecified, so compare the result only with an empty list or a single
    // name, as the tests here do.
    std::vector<std::string> filesLeft() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temporaryFolder()))
            names.push_back(utf8Of(entry.path().filename()));
        return names;
    }

    // The arguments the browser was started with, once it has written them; nothing if it has not
    // started within half a minute.
    std::optional<std::vector<std::string>> browserArguments() const
    {
        // 1500 tries of 20 ms make the half minute. The browser is a separate process, so its
        // record may appear well after the shell call has returned.
        for (int tries = 0; !fs::exists(record()) && tries < 1500; ++tries)
            Sleep(20);
        if (!fs::exists(record()))
            return std::nullopt;
        std::istringstream lines(contents(record()));
        // Removed once read, so that the next call waits for a new start of the browser instead of
        // reading the last one's arguments again.
        fs::remove(record());
        std::vector<std::string> arguments;
        for (std::string line; std::getline(lines, line);)
            arguments.push_back(line);
        return arguments;
    }

    const std::wstring savedTmp_ = environmentVariable(L"TMP");
    const std::wstring savedTemp_ = environmentVariable(L"TEMP");
    // Worked out while the fixture is constructed, before SetUp redirects TMP and TEMP, so it lies
    // in the real temporary folder. The process number keeps runs side by side apart.
    const fs::path root_ = fs::temp_directory_path() / ("gapjack-shell-test-" + std::to_string(GetCurrentProcessId()));
    Win32Shell shell;
    RecordingBox box;
};

TEST_F(Win32ShellTest, MakesItsPageInTheTemporaryFolderAndFindsTheBrowserForIt)
{
    const std::string page = shell.createPage(Browser::PageContent);
    EXPECT_EQ(pathOf(page), temporaryFolder() / "Wendrake.HTM");
    EXPECT_EQ(contents(pathOf(page)), Browser::PageContent);

    std::string result(Browser::ResultBufferLength, ' ');
    // The Windows shell calls answer with a value above 32 for success, and 32 or less for an
    // error code.
    EXPECT_GT(shell.findExecutable(page, result), 32);
    EXPECT_EQ(pathOf(Browser::trimmedPath(result)), browser());

    shell.deletePage(page);
    EXPECT_TRUE(filesLeft().empty());
}

TEST_F(Win32ShellTest, StartsTheBrowserWithTheTargetAsOneArgument)
{
    // Each target strains the quoting differently: spaces would split an unquoted argument, a
    // backslash at the end would escape a closing quote, and quotes inside must arrive as they
    // are. The third also holds letters outside ASCII.
    for (const std::string target : {
             "https://gapjack.example.com/",
             "C:\\Program Files\\Gapjack\\index.htm",
             "C:\\Users\\Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\\Gapjack\\",
             "https://gapjack.example.com/?q=\"a b\"",
         }) {
        SCOPED_TRACE(target);
        Browser::OpenInBrowser(target, shell, box);
        EXPECT_TRUE(box.warnings.empty());
        // One line is recorded per argument, so a target split at a space would give two elements
        // and fail here; a browser that never started gives no value, which fails too.
        EXPECT_EQ(browserArguments(), std::vector{target});
        EXPECT_TRUE(filesLeft().empty());
    }
}

TEST_F(Win32ShellTest, LeavesAFileOfThePagesNameAloneAndTakesAFreshName)
{
    const fs::path theirs = temporaryFolder() / "Wendrake.HTM";
    std::ofstream(theirs) << "not ours";

    const std::string first = shell.createPage(Browser::PageContent);
    const std::string second = shell.createPage(Browser::PageContent);
    EXPECT_NE(first, second);
    for (const std::string& page : {first, second}) {
        EXPECT_EQ(pathOf(page).parent_path(), temporaryFolder());
        EXPECT_TRUE(std::regex_match(utf8Of(pathOf(page).filename()), std::regex("Wendrake-[A-Za-z0-9]{6}\\.HTM"))) << page;
        EXPECT_EQ(contents(pathOf(page)), Browser::PageContent);
        shell.deletePage(page);
    }

    const std::string target = "https://gapjack.example.com/";
    Browser::OpenInBrowser(target, shell, box);
    EXPECT_EQ(browserArguments(), std::vector{target});
    // Only the file that was there before remains: the page made for this start, under a fresh
    // name, is gone again.
    EXPECT_EQ(filesLeft(), std::vector<std::string>{"Wendrake.HTM"});
    EXPECT_EQ(contents(theirs), "not ours");
}

TEST_F(Win32ShellTest, AnswersTheShellsCodes)
{
    // The file has to exist, so that the failure comes from its unknown type and not from a
    // missing file.
    const fs::path unknownType = temporaryFolder() / "page.gapjack-unknown";
    std::ofstream(unknownType) << "?";
    std::string result(Browser::ResultBufferLength, ' ');
    EXPECT_LE(shell.findExecutable(utf8Of(unknownType), result), 32);

    const fs::path missingBrowser = root_ / "missing" / "browser.exe";
    EXPECT_LE(shell.shellExecute(utf8Of(missingBrowser), "https://gapjack.example.com/"), 32);

    // Pages open with a browser that is not there.
    fs::remove(unknownType);
    SetEnvironmentVariableW(L"GAPJACK_TEST_BROWSER", missingBrowser.c_str());
    Browser::OpenInBrowser("https://gapjack.example.com/", shell, box);
    EXPECT_EQ(box.warnings, std::vector<std::string>{"URL Failed: Web Page Not Opened"});
    // The page is deleted even when no browser opened. The file of unknown type had to go first,
    // or it would be counted here.
    EXPECT_TRUE(filesLeft().empty());
}

TEST_F(Win32ShellTest, ReportsWhatFailedOnThePageInTheSystemsWords)
{
    const fs::path missingFolder = root_ / "missing";
    const fs::path page = temporaryFolder() / "Wendrake.HTM";
    struct Case
    {
        const char* what;
        std::string expectedStart;
        std::function<void()> step;
    };
    // The order is harmless: the first step redirects TMP and TEMP, but the second uses a path
    // built from root_, which does not follow them.
    const Case cases[] = {
        {"a temporary folder that is not there", "Cannot create the page " + utf8Of(missingFolder / "Wendrake.HTM") + ": ",
         [&] {
             useTemporaryFolder(missingFolder);
             shell.createPage(Browser::PageContent);
         }},
        {"a page that is gone", "Cannot delete the page " + utf8Of(page) + ": ", [&] { shell.deletePage(utf8Of(page)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.step();
            // Does not end the test, so the remaining case still runs.
            ADD_FAILURE() << "no PageError";
        } catch (const PageError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.substr(0, c.expectedStart.size()), c.expectedStart);
            // The reason is the system's sentence, not a bare number.
            const std::string reason = message.substr(std::min(message.size(), c.expectedStart.size()));
            // The empty check comes first, since back() needs a character. System messages
            // normally end in a line break, which must have been cut off.
            EXPECT_FALSE(reason.empty() || reason.starts_with("error ") || reason.back() == '\n') << message;
        }
    }
}

} // namespace
