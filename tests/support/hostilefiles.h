// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/filebytes.h"
#include "tests/support/readonlyfile.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>

// The failure box's text for an errno value: "2No such file or directory".
inline QString errnoText(int number)
{
#ifdef _WIN32
    if (number == ENOTSUP)  // beyond what the Windows C library describes
        return QString::number(number) + QStringLiteral("Operation not supported");
#endif
    return QString::number(number) + QString::fromLocal8Bit(std::strerror(number));
}

// Files that are not what they seem, for the tests of what both programs do
// with the files a user gives them. An entry is made under a name in a folder:
//   "file"                         a regular file holding the content
//   "missing"                      nothing
//   "folder"                       a folder
//   "fifo"                         a FIFO nobody writes to
//   "link to file", "link to fifo" a symbolic link to a file or a FIFO beside it
//   "/dev/zero"                    the device itself (only ever to be read);
//                                  on Windows its counterpart there, NUL
//   "in missing folder"            a name in a folder that does not exist
//   "read-only file"               a file that may only be read (see lockFor)
//   "file in read-only folder"     a file anyone may write, in a folder that
//                                  takes no new files (see lockFor)
//   "missing in read-only folder"  a new name in such a folder
//   "held file"                    a file another program holds open and
//                                  shares with nobody (Windows; see lockFor)
// Windows has no FIFOs, its links are shortcut files, and a folder's
// read-only mark does not keep files out, so those kinds exist only on POSIX.
// Returns the entry's path, or nothing when it could not be made.
inline QString makeEntry(const QString& folder, const QString& name, const QString& kind,
                         const QByteArray& content = "content")
{
    const QDir dir(folder);
    const QString path = dir.filePath(name);
    const QString target = dir.filePath(QStringLiteral("target-of-") + name);
    const auto fifo = [](const QString& at) {
#ifdef _WIN32
        Q_UNUSED(at);
        return false;
#else
        return ::mkfifo(QFile::encodeName(at).constData(), 0666) == 0;
#endif
    };
    bool made = true;
    if (kind == "/dev/zero") {
#ifdef _WIN32
        return QStringLiteral("NUL");
#else
        return kind;
#endif
    } else if (kind == "file" || kind == "read-only file" || kind == "held file") {
        made = writeBytes(path, content);
    } else if (kind == "folder") {
        made = dir.mkdir(name);
    } else if (kind == "fifo") {
        made = fifo(path);
    } else if (kind == "link to file") {
        made = writeBytes(target, content) && QFile::link(target, path);
    } else if (kind == "link to fifo") {
        made = fifo(target) && QFile::link(target, path);
    } else if (kind == "in missing folder") {
        return dir.filePath(QStringLiteral("missing/") + name);
    } else if (kind.endsWith("in read-only folder")) {
        const QString inner = dir.filePath(QStringLiteral("locked/") + name);
        made = dir.mkpath(QStringLiteral("locked"));
        if (made && kind.startsWith("file"))
            made = writeBytes(inner, content) &&
                   QFile::setPermissions(inner,
                                         QFile::permissions(inner) | QFile::WriteGroup | QFile::WriteOther);
        return made ? inner : QString();
    } else if (kind != "missing") {
        made = false;
    }
    return made ? path : QString();
}

// The guard that the kind needs while the program works on the entry: the
// file read-only, or the folder around it, and the test then acting as an
// unprivileged user (see ReadOnlyFile); the file held by another program;
// nothing for the other kinds.
inline std::unique_ptr<EntryGuard> lockFor(const QString& kind, const QString& path)
{
    if (kind == "read-only file")
        return std::make_unique<ReadOnlyFile>(path);
    if (kind.endsWith("in read-only folder"))
        return std::make_unique<ReadOnlyFile>(QFileInfo(path).absolutePath());
#ifdef _WIN32
    if (kind == "held file")
        return std::make_unique<HeldFile>(path);
#endif
    return nullptr;
}

inline bool isLocked(const std::unique_ptr<EntryGuard>& guard)
{
    return !guard || guard->holds();
}

// Every entry below folder with its kind, permissions and content, to tell
// whether anything was created or changed. A FIFO is never opened.
inline QByteArray folderSnapshot(const QString& folder)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList lines;
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = info.filePath() + QLatin1Char(' ') + QString::number(info.permissions());
        if (info.isSymLink())
            line += QStringLiteral(" link to ") + info.symLinkTarget();
        else if (info.isFile())
            line += QStringLiteral(" file ") + QString::fromLatin1(fileBytes(info.filePath()).toHex());
        else if (info.isDir())
            line += QStringLiteral(" folder");
        else
            line += QStringLiteral(" other");
        lines.append(line);
    }
    lines.sort();
    return lines.join(QLatin1Char('\n')).toUtf8();
}
