/*
 * GoogleTest picks up these PrintTo overloads when an assertion fails and prints the values
 * through them instead of as raw bytes or element by element.
 */
#pragma once

// Readable Qt values in test failures.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

// Bytes as C would write them, a long run cut short with its length told.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    constexpr qsizetype Shown = 120;
    *out << '"';
    // The limit counts bytes read, not characters written: 120 zero bytes print as 480 characters,
    // four for each.
    for (const char c : bytes.left(Shown)) {
        if (c == '\n')
            *out << "\\n";
        else if (c == '"' || c == '\\')
            *out << '\\' << c;
        else if (c >= 32 && c < 127)
            *out << c;
        else
            *out << "\\x" << QByteArray(1, c).toHex().constData();
    }
    *out << '"';
    // Exactly 120 bytes print whole; 121 print the first 120 and then the full length.
    if (bytes.size() > Shown)
        *out << "... (" << bytes.size() << " bytes)";
}

inline void PrintTo(const QList<QByteArray>& list, std::ostream* out)
{
    *out << '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *out << (i ? " | " : "");
        // Goes through the QByteArray overload above, so escaping and shortening apply to each
        // element separately.
        PrintTo(list[i], out);
    }
    *out << ']';
}

// Gives size, format number and ratio, not pixels.
inline void PrintTo(const QImage& image, std::ostream* out)
{
    *out << "QImage " << image.width() << "x" << image.height() << " format " << image.format() << " ratio "
         << image.devicePixelRatio();
}
