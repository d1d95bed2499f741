/*
 * Builds a small desktop in a temporary folder and points the process's environment at it. The
 * constructor writes the scripts, the desktop entry and the MIME association before it sets the
 * variables. A launched recorder then leaves its arguments in a record file, which is the only
 * channel back to the test: forgetArguments clears it before a launch and waitForArguments polls
 * for it afterwards. The folder goes with the fixture.
 */
#include "XdgFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions = {})
{
    // Makes the parent folders, so callers can name files in folders that do not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write the fixture file %s", qPrintable(path));
    file.close();
    // Without a given permission the file keeps the defaults; the scripts need the execute bit.
    if (permissions)
        file.setPermissions(permissions);
}

} // namespace

XdgFixture::XdgFixture(HtmlApplication application)
{
    if (!root_.isValid())
        qFatal("Cannot make the XDG fixture folder");

    // The recorder writes its arguments NUL-separated, then renames the file, so a reader never
    // sees half a record.
    const QByteArray record = QFile::encodeName(path(QStringLiteral("record")));
    // printf repeats its format for each argument, so `a b` and `c` become two fields with their
    // blanks intact. With no arguments it still writes one NUL, which reads back as a single empty
    // argument.
    writeFile(recorderPath(),
              "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + record + ".part' && mv '" + record + ".part' '" + record + "'\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    writeFile(path(QStringLiteral("bin/broken")), "#!/no/such/interpreter\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // With none, neither the entry nor the association is written, so HTML has no default
    // application here.
    if (application != HtmlApplication::none) {
        // bin/absent is never written, so an entry with that path names a program that is not
        // there.
        const QString program = application == HtmlApplication::recorder ? recorderPath()
                                : application == HtmlApplication::brokenProgram ? path(QStringLiteral("bin/broken"))
                                                                                 : path(QStringLiteral("bin/absent"));
        writeFile(path(QStringLiteral("data/applications/recorder.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + QFile::encodeName(program)
                      + " %u\nMimeType=text/html;\n");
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
    // A desktop name would let GIO consult association lists made for that desktop as well.
    qunsetenv("XDG_CURRENT_DESKTOP");
    // Keeps GIO on its built-in local file access, without the desktop's file system service.
    qputenv("GIO_USE_VFS", "local");
    qputenv("TMPDIR", QFile::encodeName(tempFolder()));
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

QStringList XdgFixture::waitForArguments() const
{
    QFile record(path(QStringLiteral("record")));
    // The rename makes the record appear whole, so its existence is enough to wait for. After 10
    // seconds the text below is returned, which shows up in the failed comparison.
    if (!QTest::qWaitFor([&record] { return record.exists(); }, 10000) || !record.open(QIODevice::ReadOnly))
        return {QStringLiteral("<the recorder never ran>")};
    QStringList arguments;
    // "a\0b\0" splits into "a", "b" and an empty last field.
    const QList<QByteArray> fields = record.readAll().split('\0');
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) // the last NUL ends the last argument
        arguments << QString::fromLocal8Bit(fields[i]);
    return arguments;
}

void XdgFixture::forgetArguments() const
{
    QFile::remove(path(QStringLiteral("record")));
}

QStringList XdgFixture::pagesLeft() const
{
    // System and Hidden widen the listing, so a leftover that is not a plain visible file is still
    // found.
    return QDir(tempFolder()).entryList({QStringLiteral("Wendrake*")}, QDir::Files | QDir::System | QDir::Hidden);
}
