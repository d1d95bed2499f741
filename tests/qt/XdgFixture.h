#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A desktop of its own for GIO: XDG folders whose default application for HTML pages is a script
// that records its arguments, a folder of programs first on PATH, and a temporary folder of its
// own for the browser launcher's page. GIO reads and caches the folders at its first use, so a test
// program makes one fixture, as a global, before main() runs.
class XdgFixture
{
public:
    // flatpak: an entry as Flatpak installs a browser, its command a `flatpak run` with the page
    // between "@@u" and "@@"; the `flatpak` on PATH is a recorder.
    // unstartable: an entry GIO will not start: it asks for a terminal, and PATH holds none.
    enum class HtmlApplication { recorder, flatpak, none, missingProgram, unstartable };

    explicit XdgFixture(HtmlApplication application);

    QString tempFolder() const;
    QString recorderPath() const;
    // The default HTML application's desktop entry.
    QString entryPath() const;
    // The arguments the flatpak entry hands to `flatpak` for a target.
    static QStringList flatpakArguments(const QString& target);

    // A recorder at `relative` under the fixture, running the shell lines `then` once it has
    // recorded; answers its path.
    QString writeRecorder(const QString& relative, const QByteArray& then = {}) const;
    // A desktop entry of that name with these lines after its group header, type and name, outside
    // the desktop's own folders; answers its path.
    QString writeEntry(const QString& name, const QByteArray& lines) const;
    // Recorders on PATH under the names of the terminals GIO knows, for Terminal=true entries.
    void addTerminals() const;

    // A launched recorder writes the arguments it got; waits (bounded) until it has.
    QList<QByteArray> waitForRawArguments() const;
    QStringList waitForArguments() const;
    bool anythingRecorded() const;
    void forgetArguments() const;
    // The launcher's pages in the temporary folder, by name.
    QStringList pagesLeft() const;

    QString path(const QString& relative) const;

private:
    QTemporaryDir root_;
};
