/*
 * Builds a throwaway desktop in a temporary folder and points the process's environment at it, so
 * that launching an HTML page starts a recording shell script instead of a real browser. The
 * constructor writes the scripts and desktop entry first and then sets the variables, which GIO
 * must not have read before. A launched script leaves its arguments in one shared file, "record",
 * and the wait functions read them back from there. That file stays until the next launch replaces
 * it or forgetArguments() removes it.
 */
#include "XdgFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Makes the parent folders as needed and ends the program on a failed write, since no test could
// mean anything without its files. Empty permissions leave the file as it was created.
void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write the fixture file %s", qPrintable(path));
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

constexpr QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
QByteArray shellQuoted(const QString& path)
{
    return "'" + QFile::encodeName(path).replace("'", "'\\''") + "'";
}

} // namespace

XdgFixture::XdgFixture(HtmlApplication application)
{
    if (!root_.isValid())
        qFatal("Cannot make the XDG fixture folder");

    writeRecorder(QStringLiteral("bin/recorder"));
    writeRecorder(QStringLiteral("bin/flatpak"));

    if (application != HtmlApplication::none) {
        QByteArray exec;
        switch (application) {
        case HtmlApplication::flatpak:
            exec = "flatpak run --branch=stable --arch=x86_64 --command=firefox --file-forwarding "
                   "org.mozilla.firefox @@u %u @@";
            break;
        case HtmlApplication::unstartable:
            // The line break ends the Exec value, so Terminal=true becomes a key of its own in the
            // entry.
            exec = QFile::encodeName(recorderPath()) + " %u\nTerminal=true";
            break;
        case HtmlApplication::missingProgram:
            exec = QFile::encodeName(path(QStringLiteral("bin/absent"))) + " %u";
            break;
        default:
            exec = QFile::encodeName(recorderPath()) + " %u";
        }
        writeFile(entryPath(), "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + exec + "\nMimeType=text/html;\n");
        // The name here must be the file name of entryPath(), or the default would point to no
        // entry.
        writeFile(path(QStringLiteral("config/mimeapps.list")), "[Default Applications]\ntext/html=recorder.desktop\n");
    }

    // The MIME database, but none of the system's applications.
    QDir().mkpath(path(QStringLiteral("share")));
    QFile::link(QStringLiteral("/usr/share/mime"), path(QStringLiteral("share/mime")));
    QDir().mkpath(path(QStringLiteral("etc")));
    QDir().mkpath(tempFolder());

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path(QStringLiteral("etc"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(path(QStringLiteral("share"))));
    // A desktop named here could bring in its own mimeapps list, which goes before the plain one
    // written above.
    qunsetenv("XDG_CURRENT_DESKTOP");
    qputenv("GIO_USE_VFS", "local");
    qputenv("TMPDIR", QFile::encodeName(tempFolder()));
    const QByteArray bin = QFile::encodeName(path(QStringLiteral("bin")));
    // The fixture's folder comes first, so its `flatpak` hides an installed one. For the
    // unstartable entry it is the whole PATH, so that no terminal of the system is found.
    qputenv("PATH", application == HtmlApplication::unstartable ? bin : bin + ':' + qgetenv("PATH"));
    // GIO tells the session bus of each launch; the tests keep off the developer's own bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(path(QStringLiteral("no-bus"))));
}

QString XdgFixture::path(const QString& relative) const
{
    return root_.filePath(relative);
}

QString XdgFixture::tempFolder() const
{
    return path(QStringLiteral("tmp"));
}

QString XdgFixture::recorderPath() const
{
    return path(QStringLiteral("bin/recorder"));
}

QString XdgFixture::entryPath() const
{
    return path(QStringLiteral("data/applications/recorder.desktop"));
}

// The Exec line of the flatpak entry split at its spaces, without the program and with the target
// in place of %u. The two must be changed together.
QStringList XdgFixture::flatpakArguments(const QString& target)
{
    return {"run", "--branch=stable", "--arch=x86_64", "--command=firefox", "--file-forwarding",
            "org.mozilla.firefox", "@@u", target, "@@"};
}

QString XdgFixture::writeRecorder(const QString& relative, const QByteArray& then) const
{
    // The recorder writes its arguments NUL-separated, then renames the file, so a reader never
    // sees half a record.
    const QByteArray record = shellQuoted(path(QStringLiteral("record")));
    const QString program = path(relative);
    // /bin/mv is given by its full path because PATH may hold nothing but the fixture's own
    // folder.
    writeFile(program,
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > " + record + ".part && /bin/mv " + record + ".part " + record + "\n" + then,
              Executable);
    return program;
}

QString XdgFixture::writeEntry(const QString& name, const QByteArray& lines) const
{
    const QString entry = path(QStringLiteral("entries/%1.desktop").arg(name));
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\n" + lines);
    return entry;
}

void XdgFixture::addTerminals() const
{
    // Every name some GLib looks for, so that the first it finds is ours.
    for (const char* terminal : {"xdg-terminal-exec", "kgx", "gnome-terminal", "mate-terminal", "xfce4-terminal",
                                 "tilix", "konsole", "nxterm", "color-xterm", "rxvt", "dtterm", "xterm"})
        writeRecorder(QStringLiteral("bin/") + QLatin1String(terminal));
}

// Runs the event loop for up to ten seconds. On a timeout it answers a marker text, because an
// empty list already means a launch without arguments. Reading does not remove the record.
QList<QByteArray> XdgFixture::waitForRawArguments() const
{
    QFile record(path(QStringLiteral("record")));
    if (!QTest::qWaitFor([&record] { return record.exists(); }, 10000) || !record.open(QIODevice::ReadOnly))
        return {"<the recorder never ran>"};
    QList<QByteArray> fields = record.readAll().split('\0');
    fields.removeLast(); // the last NUL ends the last argument
    return fields;
}

QStringList XdgFixture::waitForArguments() const
{
    QStringList arguments;
    for (const QByteArray& argument : waitForRawArguments())
        arguments << QString::fromLocal8Bit(argument);
    return arguments;
}

bool XdgFixture::anythingRecorded() const
{
    return QFile::exists(path(QStringLiteral("record")));
}

// Needed before a second launch is awaited, or the wait would end at once with the old record.
void XdgFixture::forgetArguments() const
{
    QFile::remove(path(QStringLiteral("record")));
}

QStringList XdgFixture::pagesLeft() const
{
    return QDir(tempFolder()).entryList({QStringLiteral("Wendrake*")}, QDir::Files | QDir::System | QDir::Hidden);
}
