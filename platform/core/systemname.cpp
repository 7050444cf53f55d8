// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/systemname.h"

#include <QFile>

namespace whirlan::platform {

#ifndef _WIN32

namespace {

// Converts names between the system's bytes and text. Off Windows, nameFromSystem decodes runs of
// valid UTF-8, as judged by validSequenceAt, and turns each byte outside them into one character
// above this base. systemName splits the text at the characters isEscape accepts and writes each
// as a single byte. On Windows both hand over to QFile.
constexpr char16_t kEscapeBase = 0xDC00;

bool isEscape(QChar c)
{
    // Bytes below 0x80 are always valid, so escapes begin at U+DC80.
    return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

// The length of the valid UTF-8 sequence that starts at bytes[i], 0 for none.
int validSequenceAt(const QByteArray& bytes, int i)
{
    const auto byte = [&](int k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char first = byte(i);
    int length = 0;
    char32_t code = 0;
    if (first < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only begin overlong forms, so they start nothing. For 0xC3 0xA9 the code
    // becomes 3 << 6 | 0x29 = 0xE9.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end is invalid; this also keeps the reads below within the array.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no characters.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

QString nameFromSystem(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    int i = 0;
    while (i < bytes.size()) {
        // The bytes 'a', 0xE9, 'b' give "a", U+DCE9, "b". Even when no valid run is found, one
        // byte is consumed, so the loop always advances.
        int valid = i;
        while (valid < bytes.size()) {
            const int length = validSequenceAt(bytes, valid);
            if (length == 0)
                break;
            valid += length;
        }
        name += QString::fromUtf8(bytes.constData() + i, valid - i);
        if (valid < bytes.size())
            name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[valid++])));
        i = valid;
    }
    return name;
}

QByteArray systemName(const QString& name)
{
    if (qtCanName(name))
        return name.toUtf8();
    QByteArray bytes;
    int start = 0;
    // The extra turn at name.size() writes the text after the last escape; name[i] must not be
    // read there.
    for (int i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscape(name[i]))
            continue;
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        if (i < name.size())
            bytes += static_cast<char>(name[i].unicode() - kEscapeBase);
        start = i + 1;
    }
    return bytes;
}

bool qtCanName(const QString& name)
{
    for (QChar c : name)
        if (isEscape(c))
            return false;
    return true;
}

#else

QString nameFromSystem(const QByteArray& bytes)
{
    return QFile::decodeName(bytes);
}

QByteArray systemName(const QString& name)
{
    return QFile::encodeName(name);
}

bool qtCanName(const QString&)
{
    return true;
}

#endif

std::filesystem::path systemPath(const QString& name)
{
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(systemName(name).toStdString());
#endif
}

}  // namespace whirlan::platform
