/*
 * Checks the whole way from openInDesktopBrowser() to the browser's arguments, and what is left in
 * the temporary folder afterwards. To find the browser the launcher makes a small HTML page there,
 * looks up the application for it and deletes it again. The tests put obstacles in the way of that
 * page: a file or link of its name, a missing folder, a file size limit. They share one desktop
 * fixture, so each puts back the environment, limits and files it changed.
 */
#include "Browser.h"
#include "GioShell.h"
#include "ModalBoxCatcher.h"
#include "QtBrowser.h"
#include "XdgFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

const XdgFixture desktop(XdgFixture::HtmlApplication::recorder);

QByteArray readAll(const QString& path)
{
    // The marker text tells a file that is missing from one that is empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test goes on. WriteOnly empties an
    // existing file, and the destructor flushes and closes it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Runs the launcher from inside an event handler, where the program calls it, and answers any box.
struct LaunchFromEvent
{
    // A copy, because the catcher lives only as long as the constructor runs. Empty if no box came
    // up.
    std::optional<ModalBoxCatcher::Box> box;

    explicit LaunchFromEvent(const QString& target)
    {
        ModalBoxCatcher catcher;
        bool wentOn = false;
        // Queued, so nothing runs until qWaitFor() turns the event loop. An error that leaves the
        // launcher then passes through the application's event delivery and not straight into the
        // test. Both captured variables outlive the calls because the wait comes before they go
        // out of scope.
        QMetaObject::invokeMethod(qApp, [&target] { openInDesktopBrowser(target.toStdString()); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(qApp, [&wentOn] { wentOn = true; }, Qt::QueuedConnection);
        EXPECT_TRUE(QTest::qWaitFor([&wentOn] { return wentOn; }, 10000)) << "the program did not carry on after the launcher";
        box = catcher.last();
    }
};

} // namespace

TEST(FindExecutable, answersTheDesktopEntryOfTheHtmlApplication)
{
    const QString page = QDir(desktop.tempFolder()).filePath(QStringLiteral("lookup.HTM"));
    writeAll(page, "<HTML> <\\HTML>\r\n");

    // The caller supplies a buffer of fixed length filled with blanks. Its size must stay the
    // same, and trimmedPath() takes the padding off the answer.
    std::string result(Browser::ResultBufferLength, ' ');
    EXPECT_GT(GioShell().findExecutable(QFile::encodeName(page).toStdString(), result), 32);
    EXPECT_EQ(result.size(), Browser::ResultBufferLength);
    EXPECT_EQ(QFile::decodeName(Browser::trimmedPath(result).c_str()), desktop.entryPath());

    std::string untouched(Browser::ResultBufferLength, ' ');
    EXPECT_LE(GioShell().findExecutable(QFile::encodeName(page + QStringLiteral(".gone")).toStdString(), untouched), 32);
    QFile::remove(page);
}

TEST(OpenInBrowser, handsTheTargetOverUnchangedAsTheOneArgument)
{
    const QString targets[] = {
        QStringLiteral("https://gapjack.example.com/"),
        QStringLiteral("/home/a player/My Games/Gap jack/index.htm"),
        QStringLiteral("https://gapjack.example.com/?a=1&b='two' \"three\" $HOME;*"),
    };
    for (const QString& target : targets) {
        desktop.forgetArguments();
        ModalBoxCatcher catcher;
        openInDesktopBrowser(target.toStdString());
        EXPECT_EQ(desktop.waitForArguments(), QStringList{target});
        // The text after << is evaluated only when the check fails, that is when there is a box
        // for last() to give.
        EXPECT_EQ(catcher.count(), 0) << qPrintable(catcher.last()->text);
        EXPECT_TRUE(desktop.pagesLeft().isEmpty()) << qPrintable(desktop.pagesLeft().join(' '));
    }
}

TEST(OpenInBrowser, leavesAFileOrLinkOfThePagesNameAlone)
{
    const QDir temp(desktop.tempFolder());
    const QString name = temp.filePath(QStringLiteral("Wendrake.HTM"));
    const QString victim = temp.filePath(QStringLiteral("victim.txt"));
    const QString nowhere = temp.filePath(QStringLiteral("nowhere.txt"));
    writeAll(victim, "precious");

    // The one page left must be the squatter itself: the launcher still opens the address and
    // removes whatever page it made for itself.
    const auto openWithSquatter = [&] {
        desktop.forgetArguments();
        openInDesktopBrowser("https://gapjack.example.com/");
        EXPECT_EQ(desktop.waitForArguments(), QStringList{QStringLiteral("https://gapjack.example.com/")});
        EXPECT_EQ(desktop.pagesLeft(), QStringList{QStringLiteral("Wendrake.HTM")});
    };

    writeAll(name, "someone else's");
    openWithSquatter();
    EXPECT_EQ(readAll(name), "someone else's");
    QFile::remove(name);

    // A link to a real file: writing through it would overwrite the victim, and deleting the page
    // by name would remove the link.
    ASSERT_TRUE(QFile::link(victim, name));
    openWithSquatter();
    EXPECT_EQ(QFileInfo(name).symLinkTarget(), victim);
    EXPECT_EQ(readAll(victim), "precious");
    QFile::remove(name);

    // A link to nothing looks like a free name to an existence check, but creating a file through
    // it would make nowhere.txt.
    ASSERT_TRUE(QFile::link(nowhere, name));
    openWithSquatter();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    QFile::remove(name);
    QFile::remove(victim);
}

TEST(OpenInBrowser, aPageThatCannotBeMadeIsReportedAndTheProgramGoesOn)
{
    const QByteArray temp = qgetenv("TMPDIR");
    const QString missingFolder = desktop.tempFolder() + QStringLiteral("/no such folder");
    qputenv("TMPDIR", QFile::encodeName(missingFolder));
    desktop.forgetArguments();
    const LaunchFromEvent launch(QStringLiteral("https://gapjack.example.com/"));
    // Put back before the first ASSERT, so a failure cannot leave the later tests with a missing
    // temporary folder.
    qputenv("TMPDIR", temp);

    ASSERT_TRUE(launch.box.has_value());
    EXPECT_EQ(launch.box->title, QStringLiteral("Gapjack"));
    EXPECT_EQ(launch.box->text, QStringLiteral("Cannot create the page %1/Wendrake.HTM: No such file or directory").arg(missingFolder));
    EXPECT_FALSE(QFile::exists(desktop.tempFolder() + QStringLiteral("/record")));
}

TEST(OpenInBrowser, aPageThatCannotBeWrittenIsReportedAndDeletedAndNoBrowserStarts)
{
    // A file size limit of nothing makes the first write fail, as a full disk would.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft one
    // again.
    const rlimit none{0, limit.rlim_max};
    // A write over the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with "File too large" instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const QDir temp(desktop.tempFolder());
    const QString usualName = temp.filePath(QStringLiteral("Wendrake.HTM"));

    // Once with the usual name, once beside a file of that name which is not ours and stays.
    for (const bool squatted : {false, true}) {
        SCOPED_TRACE(squatted ? "beside a file of the page's name" : "under the page's name");
        if (squatted)
            writeAll(usualName, "someone else's");
        desktop.forgetArguments();

        std::optional<ModalBoxCatcher::Box> box;
        {
            // The limit holds for each file this process writes, so it covers the launch alone;
            // the squatting file has to be written before it.
            setrlimit(RLIMIT_FSIZE, &none);
            const LaunchFromEvent launch(QStringLiteral("https://gapjack.example.com/"));
            setrlimit(RLIMIT_FSIZE, &limit);
            box = launch.box;
        }

        ASSERT_TRUE(box.has_value());
        // Only the start and the end of the name are checked, since beside the squatter the page
        // gets another name.
        EXPECT_TRUE(box->text.startsWith(QStringLiteral("Cannot write the page %1/Wendrake").arg(desktop.tempFolder())))
            << qPrintable(box->text);
        EXPECT_TRUE(box->text.endsWith(QStringLiteral(".HTM: File too large"))) << qPrintable(box->text);
        EXPECT_EQ(desktop.pagesLeft(), squatted ? QStringList{QStringLiteral("Wendrake.HTM")} : QStringList{});
        EXPECT_FALSE(desktop.anythingRecorded());
    }
    EXPECT_EQ(readAll(usualName), "someone else's");
    QFile::remove(usualName);
    std::signal(SIGXFSZ, oldHandler);
}
