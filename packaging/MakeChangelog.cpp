// Writes the package's changelog in Debian's format from the releases of the AppStream catalogue
// entry, so that the release notes are kept in one place:
// make-changelog <metainfo file> <package> <version> <maintainer> <output file>
// The newest release must be the version being packaged.

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Release
{
    QString version;
    // Invalid when the entry gives no readable date; readReleases then refuses the whole file.
    QDate date;
    QStringList notes; // each paragraph and each list item of the release's description
};

// A missing attribute comes back as an empty string, so callers test for emptiness.
QString attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

// AppStream dates a release by an ISO date (perhaps with a time) or by a Unix timestamp.
QDate releaseDate(const QXmlStreamReader& xml)
{
    // A timestamp wins over a date when both are given. It is read in UTC so that the day does not
    // depend on the time zone of the machine.
    const QString timestamp = attribute(xml, "timestamp");
    if (!timestamp.isEmpty())
        return QDateTime::fromSecsSinceEpoch(timestamp.toLongLong(), Qt::UTC).date();
    // The first ten characters are the YYYY-MM-DD part; a time after them would make the parse
    // fail. No date at all gives an invalid one.
    return QDate::fromString(attribute(xml, "date").left(10), Qt::ISODate);
}

// Appends the releases in the order of the file, unsorted: main takes the first as the newest. On
// false, `error` says why and `releases` may already hold some entries.
bool readReleases(const QString& fileName, QList<Release>& releases, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    // Set only between a release's start and end tags, so paragraphs elsewhere in the entry are
    // passed over. Appending may move the list's elements, hence the pointer is taken anew after
    // each append.
    Release* release = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("release")) {
            releases.append({attribute(xml, "version"), releaseDate(xml), {}});
            release = &releases.last();
            if (release->version.isEmpty() || !release->date.isValid()) {
                error = QStringLiteral("line %1: a release needs a version and a date").arg(xml.lineNumber());
                return false;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("release")) {
            release = nullptr;
        } else if (release && xml.isStartElement()
                   && (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("li"))) {
            // Reads on to the element's own end tag, taking the text of nested markup along. Line
            // breaks and indentation of the XML shrink to single spaces.
            release->notes.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
        }
    }
    // Malformed or cut-off XML also ends the loop, so only this check tells it from a proper end.
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// One change, its words wrapped to Debian's usual 80 columns.
void writeNote(QTextStream& out, const QString& note)
{
    constexpr int LineWidth = 78;
    // Three characters, like the indent of later lines; each word brings its own space, so all
    // text starts in the fifth column.
    QString line = QStringLiteral("  *");
    for (const QString& word : note.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Over four characters means the line already has a word, so an overlong word gets a line
        // to itself instead of leaving an empty one. With 70 characters on the line, a word of 7
        // still fits (78) and one of 8 wraps.
        if (line.size() > 4 && line.size() + 1 + word.size() > LineWidth) {
            out << line << '\n';
            line = QStringLiteral("   ");
        }
        line += QLatin1Char(' ') + word;
    }
    out << line << '\n';
}

void writeChangelog(QTextStream& out, const QList<Release>& releases, const QString& package,
                    const QString& maintainer)
{
    // Day and month names must be English in a Debian changelog, whatever the user's locale.
    const QLocale english = QLocale::c();
    for (const Release& release : releases) {
        // Compares addresses, not contents: the blank line goes between entries, never before the
        // first.
        if (&release != &releases.first())
            out << '\n';
        out << package << " (" << release.version << ") unstable; urgency=medium\n\n";
        if (release.notes.isEmpty())
            writeNote(out, QStringLiteral("Version %1.").arg(release.version));
        for (const QString& note : release.notes)
            writeNote(out, note);
        // The format wants one space before the dashes and two between maintainer and date. Only
        // the day is known, so the time is always midnight UTC.
        out << "\n -- " << maintainer << "  "
            << english.toString(release.date, QStringLiteral("ddd, dd MMM yyyy")) << " 00:00:00 +0000\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <metainfo file> <package> <version> <maintainer> <output file>\n", argv[0]);
        return 2;
    }
    const QString metainfo = QString::fromLocal8Bit(argv[1]);
    const QString version = QString::fromLocal8Bit(argv[3]);
    QList<Release> releases;
    QString error;
    if (!readReleases(metainfo, releases, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    // The versions are compared as text, so 1.2 does not match 1.2.0.
    if (releases.isEmpty() || releases.first().version != version) {
        std::fprintf(stderr, "%s: the newest release is %s, not the version %s being packaged\n", argv[1],
                     releases.isEmpty() ? "missing" : qPrintable(releases.first().version), argv[3]);
        return 1;
    }

    // Opened only after the releases have passed every check, since opening truncates: bad
    // metadata leaves an earlier output file as it was.
    QFile output(QString::fromLocal8Bit(argv[5]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[5], qPrintable(output.errorString()));
        return 1;
    }
    QTextStream out(&output);
    writeChangelog(out, releases, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[4]));
    // Two buffers are emptied in turn, the stream's into the file and the file's into the system.
    // A full disk may show only here, and would go unreported if left to the destructors.
    out.flush();
    if (out.status() != QTextStream::Ok || !output.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[5]);
        return 1;
    }
    return 0;
}
