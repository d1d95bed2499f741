// The browser started as its desktop entry says, whatever the form of its command.
#include "GioShell.h"
#include "QtPrinters.h"
#include "XdgFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Built before main() runs and shared by the tests here, so each test calls forgetArguments()
// before a launch whose record it reads.
const XdgFixture desktop(XdgFixture::HtmlApplication::recorder);

// Double quotes keep a path with blanks together as one word of an Exec line. Nothing inside is
// escaped, so the path must not hold a quote, backslash, dollar sign or backtick.
QByteArray quoted(const QString& path)
{
    return '"' + QFile::encodeName(path) + '"';
}

// The processes whose parent is this one, zombies included.
QList<int> childrenOfThisProcess()
{
    QList<int> children;
    const QByteArray self = QByteArray::number(::getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // Folders of /proc that are not processes mostly have no stat file, and a process may end
        // between the listing and the open; both are passed over.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold anything but ends at the last ")".
        const QByteArray line = stat.readAll();
        // Skipping ") " leaves the state at index 0 and the parent at index 1: "42 (a) b) S 7 1"
        // gives "S 7 1", so the parent is 7.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1] == self)
            children << entry.toInt();
    }
    return children;
}

// The shell's launch in the Qt callers' terms: the entry's path and the target as a QString.
int shellExecute(const QString& entry, const QString& target)
{
    // The entry's path goes over in the file system's encoding, the target as UTF-8.
    return GioShell().shellExecute(QFile::encodeName(entry).toStdString(), target.toStdString());
}

struct Target
{
    const char* what;
    QString target;
    QByteArray arrives; // what the browser gets in its place
};

// Targets that would be split, expanded or cut short if a shell or a careless word split came
// between the entry and the browser. The last one decodes %E9 to the single byte E9, which is not
// valid UTF-8, so what arrives is kept as bytes and not as text.
QList<Target> targets()
{
    const QString hostile = QStringLiteral("https://gapjack.example.com/?a=1&b='two' \"three\" $(touch x) `id`; rm -rf ~ #top");
    const QString longAddress = QStringLiteral("https://gapjack.example.com/?q=") + QString(10240, QLatin1Char('x')) + QStringLiteral(" 'end'");
    const QString page = QStringLiteral("/home/a player/it's \"here\" $(id);\nnext/index.htm");
    return {
        {"an address of blanks, quotes, substitutions and a fragment", hostile, hostile.toUtf8()},
        {"an address over two lines", QStringLiteral("https://gapjack.example.com/\nsecond line"),
         "https://gapjack.example.com/\nsecond line"},
        {"an address of 10 kB", longAddress, longAddress.toUtf8()},
        {"a local page", page, QFile::encodeName(page)},
        {"a local page under a folder name that is not text", QStringLiteral("file:///opt/caf%E9/index.htm"),
         "/opt/caf\xe9/index.htm"},
    };
}

TEST(ShellExecute, putsTheTargetInPlaceOfTheFieldCodeAsOneArgument)
{
    const QByteArray recorder = QFile::encodeName(desktop.recorderPath());
    const QString spaced = desktop.writeRecorder(QStringLiteral("bin/my browser/run it"));
    const struct
    {
        // R stands for the recorder's path and S for the quoted one with blanks in it. before and
        // after are the arguments expected around the target. "%%" arrives as one "%", and a
        // command without a field code gets the target at its end.
        const char* exec;
        QList<QByteArray> before, after;
    } forms[] = {
        {"R --new-window %u --class=Browser", {"--new-window"}, {"--class=Browser"}},
        {"R %U", {}, {}},
        {"R %f", {}, {}},
        {"R --zoom=100%% %F", {"--zoom=100%"}, {}},
        {"R --new-window", {"--new-window"}, {}},
        {"flatpak run --branch=stable --arch=x86_64 --command=firefox --file-forwarding org.mozilla.firefox @@u %u @@",
         {"run", "--branch=stable", "--arch=x86_64", "--command=firefox", "--file-forwarding", "org.mozilla.firefox", "@@u"},
         {"@@"}},
        {"env GAPJACK_BROWSER=1 R %u", {}, {}},
        {"S --private %u", {"--private"}, {}},
    };
    for (const auto& form : forms) {
        // The match is on a capital letter with a blank after it, so "GAPJACK_BROWSER=1" and
        // "--class=Browser" stay as they are.
        const QByteArray exec = QByteArray(form.exec).replace("R ", recorder + ' ').replace("S ", quoted(spaced) + ' ');
        const QString entry = desktop.writeEntry(QStringLiteral("form"), "Exec=" + exec + "\n");
        for (const Target& target : targets()) {
            SCOPED_TRACE(std::string(form.exec) + ", " + target.what);
            desktop.forgetArguments();
            // As with the Win32 call of this name, a result above 32 means started and 32 or less
            // means failed.
            EXPECT_GT(shellExecute(entry, target.target), 32);
            // Compared as raw bytes, because decoding to text would lose the E9. The target has to
            // be exactly one element, blanks and line breaks included.
            EXPECT_EQ(desktop.waitForRawArguments(), form.before + QList<QByteArray>{target.arrives} + form.after);
        }
    }
}

TEST(ShellExecute, startsATerminalEntryInATerminal)
{
    desktop.addTerminals();
    const QString entry = desktop.writeEntry(QStringLiteral("terminal"),
                                             "Exec=" + QFile::encodeName(desktop.recorderPath()) + " %u\nTerminal=true\n");
    desktop.forgetArguments();
    EXPECT_GT(shellExecute(entry, QStringLiteral("https://gapjack.example.com/")), 32);
    // The terminal got its own option to run a command, then the entry's command.
    const QStringList arguments = desktop.waitForArguments();
    // Stops the test here on a wrong count, since the checks below index into the list.
    ASSERT_EQ(arguments.size(), 3) << qPrintable(arguments.join(' '));
    EXPECT_TRUE(arguments[0].startsWith('-')) << qPrintable(arguments[0]);
    EXPECT_EQ(arguments.mid(1), (QStringList{desktop.recorderPath(), "https://gapjack.example.com/"}));
}

TEST(ShellExecute, returnsWithoutWaitingAndLeavesNoChildBehind)
{
    const QString fifo = desktop.path(QStringLiteral("hold"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The added line holds the script in opening the fifo until someone opens it for writing. The
    // arguments must be recorded before that, as they are read below while the script still waits.
    const QString holding = desktop.writeRecorder(QStringLiteral("bin/holding"), "read line < '" + QFile::encodeName(fifo) + "'\n");
    const QString failing = desktop.writeRecorder(QStringLiteral("bin/failing"), "exit 3\n");

    // A browser that stays until told: the call is back while it still runs, and it is not ours.
    desktop.forgetArguments();
    EXPECT_GT(shellExecute(desktop.writeEntry(QStringLiteral("holding"), "Exec=" + QFile::encodeName(holding) + " %u\n"),
                           QStringLiteral("https://gapjack.example.com/")),
              32);
    EXPECT_EQ(desktop.waitForArguments(), QStringList{"https://gapjack.example.com/"});
    // Looked up before the fifo is released, so an empty list cannot come from the browser having
    // ended already.
    EXPECT_EQ(childrenOfThisProcess(), QList<int>{});
    int release = -1;
    // Opening for writing without blocking fails until a reader has the fifo open, so it is tried
    // again for up to 10 seconds. A blocking open would hang the test for good if the browser
    // never came to read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (release = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) >= 0; }, 10000));
    if (release >= 0) {
        // The line break completes the script's "read line" and lets it end.
        EXPECT_EQ(::write(release, "go\n", 3), 3);
        ::close(release);
    }

    // A browser that fails at once has still been started; nothing of it is left to reap.
    desktop.forgetArguments();
    EXPECT_GT(shellExecute(desktop.writeEntry(QStringLiteral("failing"), "Exec=" + QFile::encodeName(failing) + " %u\n"),
                           QStringLiteral("https://gapjack.example.com/")),
              32);
    EXPECT_EQ(desktop.waitForArguments(), QStringList{"https://gapjack.example.com/"});
    // Polled, because a process that has ended counts as a child until it is reaped, and that may
    // come a moment after the record.
    EXPECT_TRUE(QTest::qWaitFor([] { return childrenOfThisProcess().isEmpty(); }, 10000));
}

TEST(ShellExecute, failsForAnEntryThatCannotStart)
{
    const QByteArray broken = QFile::encodeName(desktop.writeRecorder(QStringLiteral("bin/unstartable")));
    // Takes the execute permission away, so the program is found but cannot be run.
    QFile::setPermissions(QFile::decodeName(broken), QFile::ReadOwner | QFile::WriteOwner);
    const QString entries[] = {
        desktop.writeEntry(QStringLiteral("not-executable"), "Exec=" + broken + " %u\n"),
        desktop.writeEntry(QStringLiteral("absent-program"), "Exec=/no/such/browser %u\n"),
        desktop.writeEntry(QStringLiteral("no-command"), "\n"),
        desktop.path(QStringLiteral("entries/no-such-entry.desktop")),
    };
    // Cleared once before the loop and checked once after it, so a start by any of the four
    // entries would show.
    desktop.forgetArguments();
    for (const QString& entry : entries)
        EXPECT_LE(shellExecute(entry, QStringLiteral("https://gapjack.example.com/")), 32) << qPrintable(entry);
    EXPECT_FALSE(desktop.anythingRecorded());
}

} // namespace
