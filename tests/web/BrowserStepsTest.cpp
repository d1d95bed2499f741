// The launcher's steps on a shell and a warning box that only record and answer as told.
#include "Browser.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The one page name the fakes know. No file is made; FakeShell only keeps the name in its set.
constexpr auto Page = "/tmp/Wendrake.HTM";

// Plays the system in memory. Each call is logged by name in `calls`, and `pages` stands for the
// disk. With the defaults every step succeeds, as 42 is above the limit of 32, so a test sets only
// the answer it is about.
struct FakeShell : Browser::Shell
{
    // Answers: what findExecutable writes over the start of the buffer, and the codes.
    std::string answer = "/usr/bin/browser\0"s;
    int foundCode = 42;
    int startedCode = 42;
    // A step that fails with an input/output error: "create" or "delete".
    std::string failing;

    // What it was asked.
    std::vector<std::string> calls;
    std::string content;
    std::string lookedUp;
    // Stays empty until findExecutable is called, which tells a search that never happened from
    // one given an empty buffer.
    std::optional<std::string> bufferGiven;
    std::string program;
    std::string parameters;
    std::set<std::string> pages;

    std::string createPage(std::string_view pageContent) override
    {
        // Logged before the failure is thrown, so a step that fails still appears in `calls`.
        calls.push_back("create");
        if (failing == "create")
            throw PageError("create", Page, "Permission denied");
        content = pageContent;
        pages.insert(Page);
        return Page;
    }

    int findExecutable(const std::string& file, std::span<char> result) override
    {
        calls.push_back("find");
        lookedUp = file;
        // The buffer is copied as the caller filled it, before the answer overwrites its start.
        bufferGiven = std::string(result.data(), result.size());
        // copy() adds no NUL, so the rest of the buffer keeps the caller's fill.
        // "/usr/bin/browser\0"s writes 17 bytes, the last of them the NUL; without the suffix and
        // the NUL it writes 16. The answer must fit the buffer.
        answer.copy(result.data(), answer.size());
        return foundCode;
    }

    int shellExecute(const std::string& browser, const std::string& target) override
    {
        calls.push_back("execute");
        program = browser;
        parameters = target;
        return startedCode;
    }

    void deletePage(const std::string& page) override
    {
        calls.push_back("delete");
        if (failing == "delete")
            throw PageError("delete", page, "Read-only file system");
        pages.erase(page);
    }
};

struct FakeBox : Browser::WarningBox
{
    // Keeps a reference, so the shell must be declared before the box and outlive it.
    explicit FakeBox(const FakeShell& shell) : shell(shell) {}

    struct Shown
    {
        std::string text;
        std::string caption;
        // Whether the page still existed at the moment of the warning; afterwards it is gone and
        // could not be checked.
        bool pageThere;
    };

    void warn(const std::string& text, const std::string& caption) override
    {
        shown.push_back({text, caption, shell.pages.count(Page) == 1});
    }

    const FakeShell& shell;
    std::vector<Shown> shown;
};

} // namespace

TEST(BrowserPath, dropsEveryCharacterUpToBlankFromBothEnds)
{
    const struct
    {
        // Cases with an embedded NUL need the s suffix, as a plain literal would end at the NUL
        // and lose the blanks after it. Blanks inside a path stay: "\t\n /opt/my
        // browser/run\x01\x1f " loses three characters in front and three behind, but not the one
        // in the middle.
        std::string buffer;
        std::string path;
    } cases[] = {
        {"/usr/bin/browser     ", "/usr/bin/browser"},
        {"/usr/bin/browser\0    "s, "/usr/bin/browser"},
        {"\t\n /opt/my browser/run\x01\x1f ", "/opt/my browser/run"},
        {std::string(300, ' '), ""},
        {"\0          "s, ""},
        {"!x!", "!x!"},
        // UTF-8 at either end is text, not a control character.
        {" \xc3\xa9t\xc3\xa9/navigateur\xc3\xa9\0 "s, "\xc3\xa9t\xc3\xa9/navigateur\xc3\xa9"},
    };
    // Where char is signed, 0xc3 is negative and would count as below blank in a plain comparison;
    // the last case catches that.
    for (const auto& c : cases)
        EXPECT_EQ(Browser::trimmedPath(c.buffer), c.path) << c.buffer;
}

TEST(BrowserPath, successIsACodeAbove32)
{
    // Both sides of the limit, 32 and 33, and both ends of int, so that a negative code cannot
    // pass as a large unsigned one.
    EXPECT_FALSE(Browser::succeeded(INT_MIN));
    EXPECT_FALSE(Browser::succeeded(-1));
    EXPECT_FALSE(Browser::succeeded(0));
    EXPECT_FALSE(Browser::succeeded(32));
    EXPECT_TRUE(Browser::succeeded(33));
    EXPECT_TRUE(Browser::succeeded(INT_MAX));
}

TEST(OpenInBrowser, asksWhatOpensAFreshPageAndStartsThatWithTheTargetUnchanged)
{
    // A plain address, a path with blanks, characters a command shell would act on, and nothing at
    // all. Each must arrive without quoting or escaping.
    const std::string targets[] = {
        "https://gapjack.example.com/",
        "/home/a player/My Games/Gap jack/index.htm",
        "https://gapjack.example.com/?a=1&b='two' \"three\" $HOME;*",
        "",
    };
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        FakeShell shell;
        shell.answer = "/usr/lib/my browser/run\0   "s;
        FakeBox box(shell);
        Browser::OpenInBrowser(target, shell, box);

        EXPECT_EQ(shell.calls, (std::vector<std::string>{"create", "find", "execute", "delete"}));
        EXPECT_EQ(shell.content, "<HTML> <\\HTML>\r\n");
        // Six characters for the opening tag, one blank, seven for the closing tag with its single
        // backslash, and two for the line end make 16.
        EXPECT_EQ(shell.content.size(), 16u);
        EXPECT_EQ(shell.lookedUp, Page);
        // The search gets a buffer full of blanks, which is why an answer without a NUL can still
        // be trimmed to the path.
        EXPECT_EQ(shell.bufferGiven, std::string(Browser::ResultBufferLength, ' '));
        EXPECT_EQ(shell.program, "/usr/lib/my browser/run");
        EXPECT_EQ(shell.parameters, target);
        EXPECT_TRUE(shell.pages.empty());
        EXPECT_TRUE(box.shown.empty());
    }
}

// Whatever the shell answers, the page goes again once the routine is done, after any warning.
TEST(OpenInBrowser, warnsWhenNoBrowserIsFoundOrNoneStarts)
{
    const std::string notFound = "Could not locate your browser|Browser not found";
    const std::string notOpened = "Web Page Not Opened|URL Failed";
    const struct
    {
        const char* what;
        int foundCode;
        std::string answer;
        // Rows that must stop at the search keep 42 here, so a launcher that went on by mistake
        // would start a program without any warning and fail the checks.
        int startedCode;
        std::string warning; // text|caption, or nothing
        // Whether shellExecute is reached at all; this is also true when the start itself then
        // fails.
        bool started;
    } cases[] = {
        {"found and started", 33, "/usr/bin/browser\0"s, 33, "", true},
        {"the answer followed by blanks, no NUL", 33, "/usr/bin/browser", 33, "", true},
        {"no association", 31, "", 42, notFound, false},
        {"a found code of exactly 32", 32, "/usr/bin/browser\0"s, 42, notFound, false},
        {"a negative found code", -1, "/usr/bin/browser\0"s, 42, notFound, false},
        {"success, but nothing written", 42, "", 42, notFound, false},
        {"success, but an answer that trims to nothing", 42, "\0 \t\n"s, 42, notFound, false},
        {"a start code of exactly 32", 42, "/usr/bin/browser\0"s, 32, notOpened, true},
        {"a negative start code", 42, "/usr/bin/browser\0"s, INT_MIN, notOpened, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeShell shell;
        shell.foundCode = c.foundCode;
        shell.answer = c.answer;
        shell.startedCode = c.startedCode;
        FakeBox box(shell);
        Browser::OpenInBrowser("https://gapjack.example.com/", shell, box);

        // FakeShell sets `program` only in shellExecute, so an empty one proves that nothing was
        // started.
        EXPECT_EQ(shell.program, c.started ? "/usr/bin/browser" : "");
        if (c.warning.empty()) {
            EXPECT_TRUE(box.shown.empty());
        } else {
            ASSERT_EQ(box.shown.size(), 1u);
            EXPECT_EQ(box.shown[0].text + "|" + box.shown[0].caption, c.warning);
            EXPECT_TRUE(box.shown[0].pageThere) << "the page went before the warning was dismissed";
        }
        EXPECT_EQ(shell.calls.back(), "delete");
        EXPECT_TRUE(shell.pages.empty());
    }
}

TEST(OpenInBrowser, anInputOutputErrorOfThePageEndsItAtThatStep)
{
    {
        SCOPED_TRACE("the page cannot be made: nothing is sought, started or deleted");
        FakeShell shell;
        shell.failing = "create";
        FakeBox box(shell);
        // EXPECT_THROW would check the type alone; catching the error lets the test read its text
        // as well.
        try {
            Browser::OpenInBrowser("https://gapjack.example.com/", shell, box);
            ADD_FAILURE() << "no PageError";
        } catch (const PageError& error) {
            EXPECT_STREQ(error.what(), "Cannot create the page /tmp/Wendrake.HTM: Permission denied");
        }
        EXPECT_EQ(shell.calls, std::vector<std::string>{"create"});
        EXPECT_TRUE(box.shown.empty());
    }
    // 42 is a good start, so no warning comes before the delete fails. 0 is a failed start, so one
    // warning is shown first, and the error still gets out after it.
    for (const int startedCode : {42, 0}) {
        SCOPED_TRACE(startedCode > 32 ? "the page cannot be deleted after a start" : "the page cannot be deleted after a warning");
        FakeShell shell;
        shell.failing = "delete";
        shell.startedCode = startedCode;
        FakeBox box(shell);
        EXPECT_THROW(Browser::OpenInBrowser("https://gapjack.example.com/", shell, box), PageError);
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"create", "find", "execute", "delete"}));
        EXPECT_EQ(box.shown.size(), startedCode > 32 ? 0u : 1u);
    }
}
