#include "GioShell.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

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

constexpr auto PageName = "Wendrake.HTM";
constexpr auto PageTemplate = "Wendrake-XXXXXX.HTM";
constexpr int PageExtensionLength = 4; // ".HTM", kept after mkstemps' X's

[[noreturn]] void failOnPage(const char* step, const std::string& path, int error)
{
    throw PageError(step, path, std::strerror(error));
}

// Answers 0, or the error of the write that failed.
int writePage(int fd, std::string_view content)
{
    const char* next = content.data();
    std::size_t left = content.size();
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

// $TMPDIR, or /tmp when it is not set, read afresh on every call; named without "." or ".." parts
// or a trailing "/". A folder that does not exist is still named, so that the page fails to be
// made there rather than landing anywhere else.
std::string temporaryFolder()
{
    const char* set = std::getenv("TMPDIR");
    g_autofree char* folder = g_canonicalize_filename(set && *set ? set : "/tmp", nullptr);
    return folder;
}

std::string inFolder(const std::string& folder, const char* name)
{
    g_autofree char* path = g_build_filename(folder.c_str(), name, nullptr);
    return path;
}

// The target as GIO takes it, a URI: a local page named by its path becomes a file URI.
std::string uriOf(const std::string& target)
{
    if (target.starts_with('/')) {
        g_autofree char* uri = g_filename_to_uri(target.c_str(), nullptr, nullptr);
        if (uri)
            return uri;
    }
    return target;
}

bool isLocalFile(const std::string& uri)
{
    return g_strcmp0(g_uri_peek_scheme(uri.c_str()), "file") == 0;
}

// GIO puts only local files into %f and %F, and appends a command's missing field code as %f, so a
// web address would reach such a browser as nothing at all. For an address these become %u and
// %U, and %u is appended where no field code stands: the address then arrives as it is. GIO's own
// reading of the command: "%" and the character after it form a code wherever they stand.
std::string commandForAddress(std::string_view command)
{
    std::string result;
    bool takesTarget = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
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
GDesktopAppInfo* applicationFor(const std::string& entryFile, const std::string& uri)
{
    g_autoptr(GDesktopAppInfo) entry = g_desktop_app_info_new_from_filename(entryFile.c_str());
    if (!entry || isLocalFile(uri))
        return static_cast<GDesktopAppInfo*>(g_steal_pointer(&entry));
    const char* command = g_app_info_get_commandline(G_APP_INFO(entry));
    if (!command)
        return static_cast<GDesktopAppInfo*>(g_steal_pointer(&entry));
    const std::string forAddress = commandForAddress(command);
    if (forAddress == command)
        return static_cast<GDesktopAppInfo*>(g_steal_pointer(&entry));

    g_autoptr(GKeyFile) keys = g_key_file_new();
    if (!g_key_file_load_from_file(keys, entryFile.c_str(), G_KEY_FILE_NONE, nullptr))
        return nullptr;
    g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, forAddress.c_str());
    return g_desktop_app_info_new_from_keyfile(keys);
}

} // namespace

std::string GioShell::createPage(std::string_view content)
{
    const std::string folder = temporaryFolder();
    std::string path = inFolder(folder, PageName);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        path = inFolder(folder, PageTemplate);
        fd = ::mkstemps(path.data(), PageExtensionLength);
    }
    if (fd < 0)
        failOnPage("create", path, errno);
    const int writeError = writePage(fd, content);
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    if (writeError != 0 || closeError != 0) {
        // The page is ours and unfinished: take it away again, and report what failed.
        ::unlink(path.c_str());
        failOnPage(writeError != 0 ? "write" : "close", path, writeError != 0 ? writeError : closeError);
    }
    return path;
}

void GioShell::deletePage(const std::string& page)
{
    if (::unlink(page.c_str()) != 0)
        failOnPage("delete", page, errno);
}

int GioShell::findExecutable(const std::string& file, std::span<char> result)
{
    g_autoptr(GFile) page = g_file_new_for_path(file.c_str());
    g_autoptr(GFileInfo) info = g_file_query_info(page, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                  G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    if (!info)
        return ErrorFileNotFound;
    const char* type = g_file_info_get_content_type(info);
    g_autofree char* guessed = type ? nullptr : g_content_type_guess(file.c_str(), nullptr, 0, nullptr);
    g_autoptr(GAppInfo) app = g_app_info_get_default_for_type(type ? type : guessed, FALSE);
    if (!app)
        return ErrorNoAssociation;
    const char* entryFile = G_IS_DESKTOP_APP_INFO(app) ? g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app)) : nullptr;
    if (!entryFile)
        return ErrorFileNotFound;

    const std::size_t length = std::strlen(entryFile);
    if (length + 1 > result.size())
        return ErrorFileNotFound;
    std::memcpy(result.data(), entryFile, length + 1);
    return Success;
}

int GioShell::shellExecute(const std::string& program, const std::string& parameters)
{
    std::string uri = uriOf(parameters);
    g_autoptr(GDesktopAppInfo) application = applicationFor(program, uri);
    if (!application)
        return ErrorFileNotFound;
    // GIO spawns the command itself, without a shell, through an intermediate process that ends at
    // once: the browser is nobody's child here, and nothing is left to reap.
    GList uris{uri.data(), nullptr, nullptr};
    g_autoptr(GAppLaunchContext) context = g_app_launch_context_new();
    return g_app_info_launch_uris(G_APP_INFO(application), &uris, context, nullptr) ? Success : ErrorFileNotFound;
}
