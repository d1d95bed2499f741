// The program's loader on Windows: it takes CardFaces.dll by its full name in the program's own
// folder, holds the file it checks until that very file is loaded, and refuses what it cannot use.
#include "CardFaces.h"
#include "DllFileCheck.h"
#include "ProgramFolder.h"
#include "SharedLibrary.h"
#include "TestSurface.h"
#include "WideNames.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The name must be one that wideName can decode: value() throws on an empty optional.
fs::path pathOf(const std::string& name)
{
    return fs::path(wideName(name).value());
}

std::string nameOf(const fs::path& path)
{
    return narrowName(path.native());
}

// The folder comes back with its closing backslash, so callers append a file name to it directly.
std::string programFolder()
{
    return ProgramFolder::folderOf(ProgramFolder::programFile());
}

// Binary mode keeps every byte, where text mode on Windows would alter line ends. A file that
// cannot be opened gives an empty string, which is why builtDllBytes' caller checks the size.
std::string fileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string builtDllBytes()
{
    return fileBytes(pathOf(programFolder() + "CardFaces.dll"));
}

// The stream is a temporary and closes at the end of the statement, so the file is complete and no
// longer held when the loader is tried on it.
void writeFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// What the loader's own check says of a file, before Windows is asked to load it.
bool checksAsWholeDll(const fs::path& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER size;
    // The order matters: the size is asked only of a valid handle, and is read only once
    // GetFileSizeEx has filled it.
    const bool whole = file != INVALID_HANDLE_VALUE && ::GetFileSizeEx(file, &size)
                       && holdsWholeDll(file, std::uint64_t(size.QuadPart));
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    return whole;
}

// A folder of its own under the temporary folder (or a folder of that name inside it), removed with
// what it holds.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const std::wstring& inside = L"")
    {
        // Wine gives its processes small numbers that come again in later runs, and a folder that
        // held a loaded library may have outlived its run: a name in use is passed over.
        static int made = 0;
        // The counter is static, so it goes on rising from one folder to the next within a
        // process, and a name that already exists only costs another turn of the loop.
        do
            top_ = fs::temp_directory_path()
                   / (L"gapjack-cards-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++made));
        while (fs::exists(top_));
        // The top folder is kept apart from the inner path because `inside` may be several levels
        // deep, and the destructor must remove them all from the top.
        path_ = inside.empty() ? top_ : top_ / inside;
        fs::create_directories(path_);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The overload with an error code does not throw, as a destructor must not. Windows will
        // not delete a DLL that is still loaded, so the removal may fail and leave the folder
        // behind.
        fs::remove_all(top_, ignored);
    }
    // A copy would remove the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return path_; }
    // Without a closing separator, unlike programFolder(): the tests hand the loader folders in
    // both forms.
    std::string name() const { return nameOf(path_); }
    fs::path dll() const { return path_ / L"CardFaces.dll"; }

private:
    fs::path top_;
    fs::path path_;
};

// A refused library leaves the loader answering as if there were no cards at all.
void expectRefused(const std::vector<std::string>& folders)
{
    TestSurface window;
    CardFaces cards(folders);
    EXPECT_FALSE(cards.InitializeDeck(&window));
    EXPECT_EQ(cards.GetCardValue(1), 0);
    EXPECT_EQ(cards.CardName(1), "");
    cards.DrawCard(&window, 1, 0, 0);
    cards.DrawBack(&window, 3, 0, 0);
    EXPECT_TRUE(window.changes.empty());
}

TEST(CardLoaderWin32Test, findsTheDllInTheProgramsOwnFolder)
{
    const std::string folder = programFolder();
    ASSERT_GE(folder.size(), 3u);
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_EQ(CardFaces::defaultFolders(), std::vector<std::string>{folder});
    // The start-up failure names the file.
    EXPECT_EQ(CardFaces::libraryFileName(), "CardFaces.dll");

    TestSurface window;
    CardFaces cards;
    EXPECT_TRUE(cards.InitializeDeck(&window));
    EXPECT_EQ(cards.GetCardValue(52), 13);
}

TEST(CardLoaderWin32Test, looksOnlyBesideAProgramFileOfAbsoluteName)
{
    EXPECT_EQ(CardFaces::foldersBeside("C:\\Program Files\\Gapjack\\gapjack.exe"),
              std::vector<std::string>{"C:\\Program Files\\Gapjack\\"});
    EXPECT_EQ(CardFaces::foldersBeside("\\\\server\\games\\gapjack.exe"), std::vector<std::string>{"\\\\server\\games\\"});
    EXPECT_EQ(CardFaces::foldersBeside("d:/games/gapjack.exe"), std::vector<std::string>{"d:/games/"});
    // "C:gapjack.exe" depends on the current folder of drive C and "\gapjack.exe" on the current
    // drive, so neither counts as absolute, though both look anchored.
    for (const char* unanchored : {"", "gapjack.exe", "bin\\gapjack.exe", "C:gapjack.exe", "\\gapjack.exe"})
        EXPECT_EQ(CardFaces::foldersBeside(unanchored), std::vector<std::string>{}) << unanchored;
}

TEST(CardLoaderWin32Test, searchesTheFoldersInOrder)
{
    const TemporaryFolder empty;
    TestSurface window;
    // The empty folder comes first, so success shows that the search goes on after a folder
    // without the DLL.
    CardFaces cards({empty.name(), programFolder()});
    EXPECT_TRUE(cards.InitializeDeck(&window));
    expectRefused({empty.name()});
    expectRefused({});
}

TEST(CardLoaderWin32Test, refusesAFileItCannotUse)
{
    const std::string dll = builtDllBytes();
    ASSERT_GT(dll.size(), 100000u);
    std::string otherMachine = dll;
    // The DOS header holds the PE header's offset at 0x3c. The machine field follows the four
    // bytes of the PE signature and is little-endian, so 0x4c goes in before 0x01.
    const auto peHeader = *reinterpret_cast<const std::uint32_t*>(dll.data() + 0x3c);
    otherMachine[peHeader + 4] = char(0x4c); // IMAGE_FILE_MACHINE_I386, 0x014c
    otherMachine[peHeader + 5] = char(0x01);
    // The running test program is itself a whole file for the right processor, so only its not
    // being a DLL can rule it out.
    const std::string program = fileBytes(pathOf(ProgramFolder::programFile()));
    const struct
    {
        const char* what;
        std::string content;
    } brokenFiles[] = {
        {"empty", {}},
        {"text", "not a library\r\n"},
        {"only the DOS header", dll.substr(0, 64)},
        {"cut off after the section table", dll.substr(0, 1000)},
        {"cut off in the middle", dll.substr(0, dll.size() / 2)},
        {"MZ with garbage after it", "MZ" + std::string(4096, '\x5a')},
        {"a DLL for another processor", otherMachine},
        {"a program, not a DLL", program},
    };
    // The unbroken DLL must pass first, or a check that refused everything would satisfy the loop
    // below.
    ASSERT_TRUE(checksAsWholeDll(pathOf(programFolder() + "CardFaces.dll")));
    for (const auto& broken : brokenFiles) {
        SCOPED_TRACE(broken.what);
        const TemporaryFolder folder;
        writeFile(folder.dll(), broken.content);
        // Refused by the loader's own check, not only by what Windows makes of it.
        EXPECT_FALSE(checksAsWholeDll(folder.dll()));
        expectRefused({folder.name()});
    }

    SCOPED_TRACE("a folder in the DLL's place");
    const TemporaryFolder folder;
    fs::create_directory(folder.dll());
    expectRefused({folder.name()});
}

TEST(CardLoaderWin32Test, refusesADllThatLacksAnOperation)
{
    // Without this, a missing file would be refused too and the test would pass without trying the
    // incomplete DLL.
    ASSERT_TRUE(fs::exists(pathOf(programFolder() + "incomplete-cards\\CardFaces.dll")));
    expectRefused({programFolder() + "incomplete-cards"});
}

TEST(CardLoaderWin32Test, loadsFromAFolderWhoseNameHoldsBlanksAndLettersBeyondAscii)
{
    // Two levels deep, with blanks, brackets and a last character that takes two UTF-16 units.
    const TemporaryFolder folder(L"Program Files (x86)\\caf\u00e9 \u2660 \U0001F0A1");
    fs::copy_file(pathOf(programFolder() + "CardFaces.dll"), folder.dll());
    TestSurface window;
    CardFaces cards({folder.name()});
    EXPECT_TRUE(cards.InitializeDeck(&window));
    EXPECT_EQ(cards.GetCardValue(52), 13);
}

// While the loader holds the file it took, nothing can change what the name names: so what is
// checked is what is loaded.
TEST(SharedLibraryWin32Test, holdsTheFileItTookUntilItIsLoaded)
{
    const TemporaryFolder folder;
    fs::copy_file(pathOf(programFolder() + "CardFaces.dll"), folder.dll());
    const fs::path other = folder.path() / L"other.dll";
    writeFile(other, "not a library");

    // Declared after the folder, so it is destroyed first, before the folder's removal is tried.
    SharedLibrary taken(nameOf(folder.dll()));
    ASSERT_TRUE(taken.found());
    const std::wstring name = folder.dll().native();
    EXPECT_FALSE(::MoveFileExW(other.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING)) << "replaced";
    EXPECT_FALSE(::DeleteFileW(name.c_str())) << "deleted";
    EXPECT_FALSE(::MoveFileW(name.c_str(), (folder.path() / L"moved.dll").c_str())) << "renamed";
    // This handle offers to share everything, so it is the sharing mode of the handle the loader
    // holds that turns it away.
    HANDLE writer = ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE) << "opened for writing";
    if (writer != INVALID_HANDLE_VALUE)
        ::CloseHandle(writer);

    EXPECT_TRUE(taken.load());
    EXPECT_NE(taken.symbol("DrawCard"), nullptr);
    EXPECT_EQ(taken.symbol("NoSuchOperation"), nullptr);
}

TEST(SharedLibraryWin32Test, aNameThatNamesNothingIsNotFound)
{
    const TemporaryFolder folder;
    // A path in an empty folder, no name at all, and bytes that decode to no name. After each,
    // load() and symbol() must still be callable and answer false and null.
    for (const std::string& name : {nameOf(folder.dll()), std::string(), std::string("\xff\xfe")}) {
        SharedLibrary absent(name);
        EXPECT_FALSE(absent.found());
        EXPECT_FALSE(absent.load());
        EXPECT_EQ(absent.symbol("DrawCard"), nullptr);
    }
}

TEST(WideNamesTest, everyNameWindowsGivesGoesThereAndBackUnchanged)
{
    // Windows file names may hold surrogates without a partner, so these must survive the round
    // trip as well as proper pairs.
    const std::wstring names[] = {
        L"C:\\Spiele\\caf\u00e9", L"\U0001F0A1 ace", L"lone \xd800 high", L"lone \xdc00 low", L"\xdc00\xd800 swapped",
        L"",
    };
    for (const std::wstring& name : names)
        EXPECT_EQ(wideName(narrowName(name)), name);
    EXPECT_EQ(narrowName(L"caf\u00e9"), "caf\xc3\xa9");
    // The pair d83c dca1 is joined into one character before encoding, giving four bytes instead
    // of three for each half.
    EXPECT_EQ(narrowName(L"\U0001F0A1"), "\xf0\x9f\x82\xa1");
    // A lone surrogate is encoded like any other unit of its size, in three bytes, which strict
    // UTF-8 would not allow.
    EXPECT_EQ(narrowName(L"\xd800"), "\xed\xa0\x80");
}

TEST(WideNamesTest, bytesOfNoSuchFormNameNothing)
{
    // In turn: a byte that starts nothing, a continuation without a start, a sequence cut short,
    // two overlong forms of zero, a value past U+10FFFF, and a surrogate pair written as two
    // halves. The last would otherwise be a second spelling of U+10000, which has a four-byte form
    // of its own.
    for (const char* bytes : {"\xff", "\x80", "\xc3", "\xc0\x80", "\xe0\x80\x80", "\xf4\x90\x80\x80", "\xed\xa0\x80\xed\xb0\x80"})
        EXPECT_EQ(wideName(bytes), std::nullopt) << bytes;
}

} // namespace
