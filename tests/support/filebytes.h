// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

// Whole-file reads and writes for setting up and checking test files, and the
// bytes a file holds for a fixed table. A write that fails returns false, so
// the test says where: QVERIFY(writeBytes(path, bytes)).
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[nodiscard]] inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A second name for the file at target, on both systems: a hard link. (On
// Windows QFile::link makes a shortcut, a file of its own.)
[[nodiscard]] inline bool makeHardLink(const QString& target, const QString& name)
{
#ifdef _WIN32
    return ::CreateHardLinkW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(name).utf16()),
                             reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()),
                             nullptr) != 0;
#else
    return ::link(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0;
#endif
}

// How many descriptors of this process are open on the file: code that opens
// a file must leave none behind, whatever its end.
inline int openDescriptorsOn(const QString& path)
{
#ifdef _WIN32
    // Windows counts no handles for us, but a file that anyone holds open
    // cannot be opened by a handle that shares it with nobody: 1 stands for
    // "one or more".
    const HANDLE handle =
        ::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                      0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return 0;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION ? 1 : 0;
#else
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target)
            ++count;
    return count;
#endif
}

// Entries first .. first + count - 1 of a byte table, in the table's order.
template <std::size_t N>
QByteArray bytesOf(const std::array<std::uint8_t, N>& table, std::size_t first = 0, std::size_t count = N)
{
    return QByteArray(reinterpret_cast<const char*>(table.data() + first), static_cast<qsizetype>(count));
}
