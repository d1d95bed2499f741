#include "ProgramFolder.h"

#include <QFile>

#include <unistd.h>

QByteArray ProgramFolder::linkTarget(const QByteArray& link)
{
    // readlink says nothing of the length beforehand: an answer that fills the buffer may be cut.
    for (qsizetype size = 256; size <= 1024 * 1024; size *= 2) {
        QByteArray target(size, '\0');
        const ssize_t length = ::readlink(link.constData(), target.data(), std::size_t(size));
        if (length < 0)
            return {};
        if (length < size) {
            target.truncate(length);
            return target;
        }
    }
    return {};
}

QByteArray ProgramFolder::programFile()
{
    const QByteArray file = linkTarget(QByteArrayLiteral("/proc/self/exe"));
    return file.startsWith('/') ? file : QByteArray();
}

QByteArray ProgramFolder::folderOf(const QByteArray& file)
{
    if (!file.startsWith('/'))
        return {};
    return file.left(file.lastIndexOf('/') + 1);
}

bool ProgramFolder::namesAsText(const QByteArray& name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}
