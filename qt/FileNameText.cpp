/*
 * Checks by a round trip whether a file name survives as Qt text, and escapes it when not.
 */
#include "FileNameText.h"

#include <QFile>

bool namesAsText(const std::string& name)
{
    const QByteArray bytes = QByteArray::fromStdString(name);
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

QString pageTarget(const std::string& file)
{
    const QByteArray bytes = QByteArray::fromStdString(file);
    if (namesAsText(file))
        return QFile::decodeName(bytes);
    // Slashes stay unescaped, as they separate the folders.
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
}
