#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A desktop of its own for GIO: XDG folders whose default application for HTML pages is a script
// that records its arguments, and a temporary folder of its own for the browser launcher's page.
// GIO reads and caches the folders at its first use, so a test program makes one fixture, as a
// global, before main() runs.
class XdgFixture
{
public:
    // brokenProgram: a program that is there but cannot start (its interpreter is missing).
    enum class HtmlApplication { recorder, none, missingProgram, brokenProgram };

    explicit XdgFixture(HtmlApplication application);

    QString tempFolder() const;
    QString recorderPath() const;

    // The launched recorder writes the arguments it got; waits (bounded) until it has.
    QStringList waitForArguments() const;
    void forgetArguments() const;
    // The launcher's pages in the temporary folder, by name.
    QStringList pagesLeft() const;

private:
    QString path(const QString& relative) const;

    QTemporaryDir root_;
};
