// GIO first: its D-Bus headers name a struct member `signals`, which Qt defines as a macro.
#include <gio/gio.h>

#include "Browser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The shell's own codes, so that the answers read as they did there.
constexpr int errorFileNotFound = 2;
constexpr int errorNoAssociation = 31;
constexpr int success = 42; // any code above 32

// Never read by anyone: the page exists only so that the desktop can be asked what opens it.
constexpr char pageContent[] = "<HTML> <\\HTML>\r\n";
constexpr auto pageName = "Wendrake.HTM";
constexpr auto pageTemplate = "Wendrake-XXXXXX.HTM";
constexpr int pageExtensionLength = 4; // ".HTM", kept after mkstemps' X's

[[noreturn]] void failOnPage(const char* step, const QByteArray& path, int error)
{
    const QString text = QStringLiteral("Cannot %1 the page %2: %3")
                             .arg(QLatin1String(step), QFile::decodeName(path),
                                  QString::fromLocal8Bit(std::strerror(error)));
    throw PageError(text.toLocal8Bit().toStdString());
}

void writePage(int fd, const QByteArray& path)
{
    const char* next = pageContent;
    std::size_t left = sizeof pageContent - 1;
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            failOnPage("write", path, error);
        }
        next += written;
        left -= std::size_t(written);
    }
}

// Qt answers nothing for a temporary folder that does not exist; the page must then fail to be
// made there rather than land in the current folder.
QString temporaryFolder()
{
    const QString folder = QDir::tempPath();
    return folder.isEmpty() ? QDir::cleanPath(qEnvironmentVariable("TMPDIR")) : folder;
}

// Made afresh and exclusively, never through a link: a file of that name that we did not make is
// left alone and the page takes a fresh name of the same stem and extension beside it.
QByteArray createPage()
{
    const QDir folder(temporaryFolder());
    QByteArray path = QFile::encodeName(folder.filePath(QLatin1String(pageName)));
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        path = QFile::encodeName(folder.filePath(QLatin1String(pageTemplate)));
        fd = ::mkstemps(path.data(), pageExtensionLength);
    }
    if (fd < 0)
        failOnPage("create", path, errno);
    writePage(fd, path);
    if (::close(fd) != 0)
        failOnPage("close", path, errno);
    return path;
}

void deletePage(const QByteArray& path)
{
    if (::unlink(path.constData()) != 0)
        failOnPage("delete", path, errno);
}

void warn(const QString& text, const QString& caption)
{
    QMessageBox::warning(QApplication::activeWindow(), caption, text, QMessageBox::Ok);
}

} // namespace

int Browser::FindExecutable(const QString& file, QString& result)
{
    const QByteArray name = QFile::encodeName(file);
    g_autoptr(GFile) page = g_file_new_for_path(name.constData());
    g_autoptr(GFileInfo) info = g_file_query_info(page, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                  G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    if (!info)
        return errorFileNotFound;
    const char* type = g_file_info_get_content_type(info);
    g_autofree char* guessed = type ? nullptr : g_content_type_guess(name.constData(), nullptr, 0, nullptr);
    g_autoptr(GAppInfo) app = g_app_info_get_default_for_type(type ? type : guessed, FALSE);
    if (!app)
        return errorNoAssociation;
    const char* executable = g_app_info_get_executable(app);
    g_autofree char* found = executable ? g_find_program_in_path(executable) : nullptr;
    if (!found)
        return errorFileNotFound;

    const QString path = QFile::decodeName(found);
    if (path.size() + 1 > result.size())
        return errorFileNotFound;
    result.replace(0, path.size() + 1, path + QChar(u'\0'));
    return success;
}

int Browser::ShellExecute(const QString& program, const QString& parameters)
{
    return QProcess::startDetached(program, {parameters}) ? success : errorFileNotFound;
}

bool Browser::succeeded(int code)
{
    return code > 32;
}

QString Browser::trimmedPath(const QString& buffer)
{
    const auto isBlank = [](QChar c) { return c.unicode() <= 32; };
    qsizetype first = 0;
    qsizetype end = buffer.size();
    while (first < end && isBlank(buffer[first]))
        ++first;
    while (end > first && isBlank(buffer[end - 1]))
        --end;
    return buffer.mid(first, end - first);
}

void OpenInBrowser(const QString& target)
{
    QString result(Browser::resultBufferLength, QLatin1Char(' '));
    const QByteArray page = createPage();

    const int found = Browser::FindExecutable(QFile::decodeName(page), result);
    const QString browser = Browser::trimmedPath(result);
    if (!Browser::succeeded(found) || browser.isEmpty())
        warn(QStringLiteral("Could not locate your browser"), QStringLiteral("Browser not found"));
    else if (!Browser::succeeded(Browser::ShellExecute(browser, target)))
        warn(QStringLiteral("Web Page Not Opened"), QStringLiteral("URL Failed"));

    deletePage(page);
}
