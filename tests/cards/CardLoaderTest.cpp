// The program's loader finds the card library in the program's own folder only, and refuses one it
// cannot use, without crashing or waiting. The file it checks is the file it loads.
#include "CardFaces.h"
#include "ProgramFolder.h"
#include "SharedLibrary.h"
#include "TestCardWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString builtLibraryPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(CardFaces::libraryFileName()));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray builtLibraryBytes()
{
    return fileBytes(builtLibraryPath());
}

QByteArray incompleteLibraryBytes()
{
    return fileBytes(QDir(QStringLiteral(INCOMPLETE_CARDS_DIR)).filePath(QString::fromStdString(CardFaces::libraryFileName())));
}

// Written whole under a name of its own, then put in `path`'s place in one step.
bool replaceWith(const QString& path, const QByteArray& content)
{
    QFile file(path + QStringLiteral(".new"));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return ::rename(bytes(file.fileName()).c_str(), bytes(path).c_str()) == 0;
}

int openDescriptors()
{
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// A refused library leaves the loader answering as if there were no cards at all.
void expectRefused(const std::vector<std::string>& folders)
{
    TestCardWindow window;
    CardFaces cards(folders);
    EXPECT_FALSE(cards.InitializeDeck(&window));
    EXPECT_EQ(cards.GetCardValue(1), 0);
    EXPECT_EQ(cards.CardName(1), "");
    cards.DrawCard(&window, 1, 0, 0);
    cards.DrawBack(&window, 3, 0, 0);
    EXPECT_TRUE(window.changes.isEmpty());
}

TEST(CardLoaderTest, findsTheLibraryBesideTheProgram)
{
    TestCardWindow window;
    EXPECT_TRUE(CardFaces().InitializeDeck(&window));
}

TEST(CardLoaderTest, searchesTheDirectoriesInOrder)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    TestCardWindow window;
    CardFaces cards({bytes(empty.path()), bytes(QCoreApplication::applicationDirPath())});
    EXPECT_TRUE(cards.InitializeDeck(&window));
    EXPECT_EQ(cards.GetCardValue(52), 13);
}

TEST(CardLoaderTest, refusesWhenNoDirectoryHoldsTheLibrary)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    expectRefused({bytes(empty.path()), bytes(empty.filePath(QStringLiteral("absent")))});
    expectRefused({});
}

TEST(CardLoaderTest, refusesAFileThatIsNotALoadableLibrary)
{
    const QByteArray library = builtLibraryBytes();
    ASSERT_GT(library.size(), 4096);
    const struct
    {
        const char* what;
        QByteArray content;
    } brokenFiles[] = {
        {"empty", {}},
        {"text", "not a library\n"},
        {"only the ELF header", library.left(64)},
        // The system loader maps this one and would die of a bus error touching the missing rest.
        {"cut off after the segment table", library.left(1000)},
        {"ELF magic with garbage after it", library.left(4) + QByteArray(4096, '\x5a')},
    };
    for (const auto& broken : brokenFiles) {
        SCOPED_TRACE(broken.what);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        QFile file(directory.filePath(QString::fromStdString(CardFaces::libraryFileName())));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken.content);
        file.close();
        expectRefused({bytes(directory.path())});
    }
}

TEST(CardLoaderTest, refusesALibraryThatLacksAnOperation)
{
    ASSERT_TRUE(QFile::exists(QDir(QStringLiteral(INCOMPLETE_CARDS_DIR)).filePath(QString::fromStdString(CardFaces::libraryFileName()))));
    expectRefused({INCOMPLETE_CARDS_DIR});
}

// A FIFO would hold an open() for ever, a device might act on it: only a regular file is opened.
TEST(CardLoaderTest, refusesAnythingButARegularFileInTheLibrarysPlace)
{
    const struct
    {
        const char* what;
        std::function<bool(const std::string& path)> make;
    } specialFiles[] = {
        {"a FIFO", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"a folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }},
        {"a link to a device", [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
    };
    for (const auto& special : specialFiles) {
        SCOPED_TRACE(special.what);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        ASSERT_TRUE(special.make(bytes(directory.filePath(QString::fromStdString(CardFaces::libraryFileName())))));
        expectRefused({bytes(directory.path())});
    }
}

TEST(CardLoaderTest, loadsFromAFolderWhoseNameIsNotText)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const std::string folder = bytes(parent.path()) + "/caf\xe9 \xff";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::filesystem::copy_file(bytes(builtLibraryPath()), folder + "/libCardFaces.so");

    TestCardWindow window;
    CardFaces cards({folder});
    EXPECT_TRUE(cards.InitializeDeck(&window));
    EXPECT_EQ(cards.GetCardValue(52), 13);
    std::filesystem::remove_all(folder);
}

TEST(CardLoaderTest, looksOnlyBesideAProgramFileOfAbsoluteName)
{
    EXPECT_EQ(CardFaces::foldersBeside("/usr/lib/gapjack/gapjack"),
              (std::vector<std::string>{"/usr/lib/gapjack/", "/usr/lib/gapjack/../lib/gapjack/"}));
    EXPECT_EQ(CardFaces::foldersBeside("/gapjack"), (std::vector<std::string>{"/", "/../lib/gapjack/"}));
    EXPECT_EQ(CardFaces::defaultFolders().at(0), bytes(QCoreApplication::applicationDirPath() + '/'));

    // A library in the current folder is never taken for the program's own.
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    ASSERT_TRUE(QFile::copy(builtLibraryPath(), current.filePath(QString::fromStdString(CardFaces::libraryFileName()))));
    const std::string previous = bytes(QDir::currentPath());
    ASSERT_EQ(::chdir(bytes(current.path()).c_str()), 0);
    for (const std::string& unnamed : {std::string(), std::string("gapjack"), std::string("./gapjack"), std::string("bin/gapjack")}) {
        SCOPED_TRACE(unnamed);
        EXPECT_EQ(CardFaces::foldersBeside(unnamed), std::vector<std::string>{});
        expectRefused(CardFaces::foldersBeside(unnamed));
    }
    ASSERT_EQ(::chdir(previous.c_str()), 0);
}

// Whatever the name comes to name between taking the file and loading it, another library, a FIFO
// or nothing, what is checked and loaded is the file that was taken.
TEST(SharedLibraryTest, loadsTheFileItTookWhateverItsNameNamesLater)
{
    const QByteArray library = builtLibraryBytes();
    const QByteArray incomplete = incompleteLibraryBytes();
    ASSERT_GT(library.size(), 4096);
    ASSERT_FALSE(incomplete.isEmpty());
    const auto fifo = [](const QString& path) {
        return ::unlink(bytes(path).c_str()) == 0 && ::mkfifo(bytes(path).c_str(), 0600) == 0;
    };
    const auto nothing = [](const QString& path) { return ::unlink(bytes(path).c_str()) == 0; };
    const auto otherLibrary = [&](const QString& path) { return replaceWith(path, incomplete); };
    const auto wholeLibrary = [&](const QString& path) { return replaceWith(path, library); };
    const struct
    {
        const char* what;
        QByteArray taken;
        std::function<bool(const QString& path)> thenInItsPlace;
        bool loads;
        bool drawsCards;
    } swaps[] = {
        {"the library, then another library", library, otherLibrary, true, true},
        {"the library, then a FIFO", library, fifo, true, true},
        {"the library, then nothing", library, nothing, true, true},
        {"a library without pictures, then the library", incomplete, wholeLibrary, true, false},
        {"a text, then the library", "not a library\n", wholeLibrary, false, false},
        {"a cut-off library, then the library", library.left(1000), wholeLibrary, false, false},
    };
    for (const auto& swap : swaps) {
        SCOPED_TRACE(swap.what);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const QString path = directory.filePath(QString::fromStdString(CardFaces::libraryFileName()));
        ASSERT_TRUE(replaceWith(path, swap.taken));

        SharedLibrary taken(bytes(path));
        ASSERT_TRUE(taken.found());
        ASSERT_TRUE(swap.thenInItsPlace(path));
        EXPECT_EQ(taken.load(), swap.loads);
        EXPECT_EQ(taken.symbol("DrawCard") != nullptr, swap.drawsCards);
    }
}

// The system loader knows a library by the name it was loaded by, and a descriptor's name comes
// round again once the descriptor is closed: libraries taken one after another each load as
// themselves, and taking one file again and again holds no more descriptors than taking it once.
TEST(SharedLibraryTest, loadsEachFileAsItselfAndOnlyOnce)
{
    const QByteArray libraries[] = {incompleteLibraryBytes(), builtLibraryBytes()};
    for (int i = 0; i < 4; ++i) {
        const bool whole = i % 2 == 1;
        SCOPED_TRACE(whole ? "the library" : "a library without pictures");
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const QString path = directory.filePath(QString::fromStdString(CardFaces::libraryFileName()));
        ASSERT_TRUE(replaceWith(path, libraries[whole]));
        SharedLibrary library(bytes(path));
        ASSERT_TRUE(library.load());
        EXPECT_EQ(library.symbol("DrawCard") != nullptr, whole);
    }

    SharedLibrary(bytes(builtLibraryPath())).load();
    const int descriptors = openDescriptors();
    for (int i = 0; i < 20; ++i) {
        SharedLibrary again(bytes(builtLibraryPath()));
        ASSERT_TRUE(again.load());
        EXPECT_NE(again.symbol("DrawCard"), nullptr);
    }
    EXPECT_EQ(openDescriptors(), descriptors);
}

TEST(ProgramFolder, isTheSystemsOwnAnswerByteForByte)
{
    EXPECT_EQ(ProgramFolder::programFile(), bytes(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(ProgramFolder::folderOf("/usr/lib/gapjack/gapjack"), "/usr/lib/gapjack/");
    EXPECT_EQ(ProgramFolder::folderOf("/opt/caf\xe9/gapjack"), "/opt/caf\xe9/");
    EXPECT_EQ(ProgramFolder::folderOf("/gapjack"), "/");
    EXPECT_EQ(ProgramFolder::folderOf("gapjack"), "");
    EXPECT_EQ(ProgramFolder::folderOf("../bin/gapjack"), "");

    // A link's target is read whole, however long.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const std::string link = bytes(directory.filePath(QStringLiteral("link")));
    for (const std::size_t length : {1, 255, 256, 257, 4000}) {
        const std::string target = "/" + std::string(length - 1, '\xe9');
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        EXPECT_EQ(ProgramFolder::linkTarget(link), target) << length;
    }
    EXPECT_EQ(ProgramFolder::linkTarget(bytes(directory.filePath(QStringLiteral("absent")))), "");
}

} // namespace
