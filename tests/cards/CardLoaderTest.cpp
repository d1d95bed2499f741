// The program's loader refuses a card library it cannot use, without crashing.
#include "CardFaces.h"
#include "TestCardWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString builtLibraryPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(CardFaces::libraryFileName());
}

QByteArray builtLibraryBytes()
{
    QFile file(builtLibraryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A refused library leaves the loader answering as if there were no cards at all.
void expectRefused(const QStringList& directories)
{
    TestCardWindow window;
    CardFaces cards(directories);
    EXPECT_FALSE(cards.InitializeDeck(&window));
    EXPECT_EQ(cards.GetCardValue(1), 0);
    EXPECT_EQ(cards.CardName(1), QString());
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
    CardFaces cards({empty.path(), QCoreApplication::applicationDirPath()});
    EXPECT_TRUE(cards.InitializeDeck(&window));
    EXPECT_EQ(cards.GetCardValue(52), 13);
}

TEST(CardLoaderTest, refusesWhenNoDirectoryHoldsTheLibrary)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    expectRefused({empty.path(), empty.filePath(QStringLiteral("absent"))});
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
        QFile file(directory.filePath(CardFaces::libraryFileName()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken.content);
        file.close();
        expectRefused({directory.path()});
    }
}

TEST(CardLoaderTest, refusesALibraryThatLacksAnOperation)
{
    ASSERT_TRUE(QFile::exists(QDir(QStringLiteral(INCOMPLETE_CARDS_DIR)).filePath(CardFaces::libraryFileName())));
    expectRefused({QStringLiteral(INCOMPLETE_CARDS_DIR)});
}

} // namespace
