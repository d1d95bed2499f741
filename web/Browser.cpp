// GIO first: its D-Bus headers name a struct member `signals`, which Qt defines as a macro.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "Browser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The shell's own codes, so that the answers read as they did there.
constexpr int ErrorFileNotFound = 2;
constexpr int ErrorNoAssociation = 31;
constexpr int Success = 42; // any code above 32

// Never read by anyone: the page exists only so that the desktop can be asked what opens it.
constexpr char PageContent[] = "<HTML> <\\HTML>\r\n";
constexpr auto PageName = "Wendrake.HTM";
constexpr auto PageTemplate = "Wendrake-XXXXXX.HTM";
constexpr int PageExtensionLength = 4; // ".HTM", kept after mkstemps' X's

[[noreturn]] void failOnPage(const char* step, const QByteArray& path, int error)
{
    const QString text = QStringLiteral("Cannot %1 the page %2: %3")
                             .arg(QLatin1String(step), QFile::decodeName(path),
                                  QString::fromLocal8Bit(std::strerror(error)));
    throw PageError(text.toLocal8Bit().toStdString());
}

// Answers 0, or the error of the write that failed.
int writePage(int fd)
{
    const char* next = PageContent;
    std::size_t left = sizeof PageContent - 1;
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        next += written;
        left -= std::size_t(written);
    }
    return 0;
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
    QByteArray path = QFile::encodeName(folder.filePath(QLatin1String(PageName)));
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        path = QFile::encodeName(folder.filePath(QLatin1String(PageTemplate)));
        fd = ::mkstemps(path.data(), PageExtensionLength);
    }
    if (fd < 0)
        failOnPage("create", path, errno);
    const int writeError = writePage(fd);
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    if (writeError != 0 || closeError != 0) {
        // The page is ours and unfinished: take it away again, and report what failed.
        ::unlink(path.constData());
        failOnPage(writeError != 0 ? "write" : "close", path, writeError != 0 ? writeError : closeError);
    }
    return path;
}

void deletePage(const QByteArray& path)
{
    if (::unlink(path.constData()) != 0)
        failOnPage("delete", path, errno);
}

// The target as GIO takes it, a URI: a local page named by its path becomes a file URI.
QByteArray uriOf(const QString& target)
{
    if (target.startsWith(QLatin1Char('/'))) {
        g_autofree char* uri = g_filename_to_uri(QFile::encodeName(target).constData(), nullptr, nullptr);
        if (uri)
            return uri;
    }
    return target.toUtf8();
}

bool isLocalFile(const QByteArray& uri)
{
    return g_strcmp0(g_uri_peek_scheme(uri.constData()), "file") == 0;
}

// GIO puts only local files into %f and %F, and appends a command's missing field code as %f, so a
// web address would reach such a browser as nothing at all. For an address these become %u and
// %U, and %u is appended where no field code stands: the address then arrives as it is. GIO's own
// reading of the command: "%" and the character after it form a code wherever they stand.
QByteArray commandForAddress(const QByteArray& command)
{
    QByteArray result;
    bool takesTarget = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        char c = command[i];
        if (c == '%' && i + 1 < command.size()) {
            result += c;
            c = command[++i];
            if (c == 'f' || c == 'F')
                c = c == 'f' ? 'u' : 'U';
            takesTarget = takesTarget || c == 'u' || c == 'U';
        }
        result += c;
    }
    return takesTarget ? result : result + " %u";
}

// The application of a desktop entry, ready to start with `uri`.
GDesktopAppInfo* applicationFor(const QByteArray& entryFile, const QByteArray& uri)
{
    g_autoptr(GDesktopAppInfo) entry = g_desktop_app_info_new_from_filename(entryFile.constData());
    if (!entry || isLocalFile(uri))
        return static_cast<GDesktopAppInfo*>(g_steal_pointer(&entry));
    const char* command = g_app_info_get_commandline(G_APP_INFO(entry));
    const QByteArray forAddress = command ? commandForAddress(command) : QByteArray();
    if (forAddress.isNull() || forAddress == command)
        return static_cast<GDesktopAppInfo*>(g_steal_pointer(&entry));

    g_autoptr(GKeyFile) keys = g_key_file_new();
    if (!g_key_file_load_from_file(keys, entryFile.constData(), G_KEY_FILE_NONE, nullptr))
        return nullptr;
    g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, forAddress.constData());
    return g_desktop_app_info_new_from_keyfile(keys);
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
        return ErrorFileNotFound;
    const char* type = g_file_info_get_content_type(info);
    g_autofree char* guessed = type ? nullptr : g_content_type_guess(name.constData(), nullptr, 0, nullptr);
    g_autoptr(GAppInfo) app = g_app_info_get_default_for_type(type ? type : guessed, FALSE);
    if (!app)
        return ErrorNoAssociation;
    const char* entryFile = G_IS_DESKTOP_APP_INFO(app) ? g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app)) : nullptr;
    if (!entryFile)
        return ErrorFileNotFound;

    const QString path = QFile::decodeName(entryFile);
    if (path.size() + 1 > result.size())
        return ErrorFileNotFound;
    result.replace(0, path.size() + 1, path + QChar(u'\0'));
    return Success;
}

int Browser::ShellExecute(const QString& program, const QString& parameters)
{
    QByteArray uri = uriOf(parameters);
    g_autoptr(GDesktopAppInfo) application = applicationFor(QFile::encodeName(program), uri);
    if (!application)
        return ErrorFileNotFound;
    // GIO spawns the command itself, without a shell, through an intermediate process that ends at
    // once: the browser is nobody's child here, and nothing is left to reap.
    GList uris{uri.data(), nullptr, nullptr};
    g_autoptr(GAppLaunchContext) context = g_app_launch_context_new();
    return g_app_info_launch_uris(G_APP_INFO(application), &uris, context, nullptr) ? Success : ErrorFileNotFound;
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
    QString result(Browser::ResultBufferLength, QLatin1Char(' '));
    const QByteArray page = createPage();

    const int found = Browser::FindExecutable(QFile::decodeName(page), result);
    const QString browser = Browser::trimmedPath(result);
    if (!Browser::succeeded(found) || browser.isEmpty())
        warn(QStringLiteral("Could not locate your browser"), QStringLiteral("Browser not found"));
    else if (!Browser::succeeded(Browser::ShellExecute(browser, target)))
        warn(QStringLiteral("Web Page Not Opened"), QStringLiteral("URL Failed"));

    deletePage(page);
}
