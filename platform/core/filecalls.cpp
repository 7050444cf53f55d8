// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/filecalls.h"

#include "platform/core/rawfile.h"
#include "platform/core/systemname.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#define WHIRLAN_OPEN(path, flags) ::_wopen(path, (flags) | _O_BINARY, _S_IREAD | _S_IWRITE)
#define WHIRLAN_READ ::_read
#define WHIRLAN_WRITE ::_write
#define WHIRLAN_CLOSE ::_close
#define WHIRLAN_SEEK ::_lseeki64
#define WHIRLAN_NO_WAIT 0
#define S_ISREG(mode) (((mode)&_S_IFMT) == _S_IFREG)
#define S_ISDIR(mode) (((mode)&_S_IFMT) == _S_IFDIR)
using StatBuffer = struct _stat64;
#define WHIRLAN_STAT ::_wstat64
#define WHIRLAN_FSTAT ::_fstat64
#else
#include <unistd.h>
#define WHIRLAN_OPEN(path, flags) ::open(path, (flags) | O_CLOEXEC, 0666)
#define WHIRLAN_READ ::read
#define WHIRLAN_WRITE ::write
#define WHIRLAN_CLOSE ::close
#define WHIRLAN_SEEK ::lseek
// A FIFO opened for reading waits for a writer, one opened for writing for a
// reader; O_NOCTTY keeps a terminal from becoming ours.
#define WHIRLAN_NO_WAIT (O_NONBLOCK | O_NOCTTY)
using StatBuffer = struct stat;
#define WHIRLAN_STAT ::stat
#define WHIRLAN_FSTAT ::fstat
#endif

namespace whirlan::platform::filecalls {

namespace {

// A path as the system calls take it. Windows' narrow calls read names in the
// ANSI code page, which cannot spell every name a user gives: its wide ones
// take them all.
#ifdef _WIN32
std::wstring nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}
#else
QByteArray nativeName(const QString& path)
{
    return systemName(path);
}
#endif

// The failure for what stat found, nothing for a regular file.
std::optional<Failure> refusalOf(const StatBuffer& status)
{
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    return failureFromErrno(S_ISDIR(status.st_mode) ? EISDIR : notARegularFileError());
}

}  // namespace

Failure lastError()
{
    return failureFromErrno(errno);
}

std::optional<Failure> openRegular(const QString& path, Access access, int& fd)
{
    const int flags = access == Access::Read ? O_RDONLY : O_WRONLY;
    fd = -1;
    const auto name = nativeName(path);
    StatBuffer status{};
    if (WHIRLAN_STAT(name.data(), &status) != 0) {
#ifdef _WIN32
        // Windows' devices (NUL, COM1, ...) have no stat but a name in every
        // folder; opening one does not wait, and the fstat below refuses it.
        if (errno != ENOENT)
            return lastError();
#else
        return lastError();
#endif
    } else if (auto refused = refusalOf(status)) {
        return refused;
    }
    const int opened = WHIRLAN_OPEN(name.data(), flags | WHIRLAN_NO_WAIT);
    if (opened < 0)
        return lastError();
    std::optional<Failure> failure;
    if (WHIRLAN_FSTAT(opened, &status) != 0)
        failure = lastError();
    else
        failure = refusalOf(status);
#ifndef _WIN32
    // A regular file ignores O_NONBLOCK; it is dropped all the same, so
    // nothing downstream sees a descriptor that claims not to wait.
    if (!failure && ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK) != 0)
        failure = lastError();
#endif
    if (failure) {
        WHIRLAN_CLOSE(opened);
        return failure;
    }
    fd = opened;
    return std::nullopt;
}

std::optional<Failure> readSome(int fd, char* out, std::int64_t size, std::int64_t& got)
{
    got = 0;
    while (got < size) {
        const auto n = WHIRLAN_READ(fd, out + got, static_cast<unsigned>(size - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (n == 0)
            break;
        got += n;
    }
    return std::nullopt;
}

std::optional<Failure> writeAll(int fd, const char* in, std::int64_t size)
{
    std::int64_t done = 0;
    while (done < size) {
        const auto n = WHIRLAN_WRITE(fd, in + done, static_cast<unsigned>(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (n == 0)
            return failureFromErrno(EIO);
        done += n;
    }
    return std::nullopt;
}

#ifdef _WIN32
namespace {

// The errno value that stands for a Windows error code, as the C library
// maps those its own calls meet.
int errnoFromWindowsError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
        return EINVAL;
    default:
        return EIO;
    }
}

}  // namespace
#endif

Failure qtFailure()
{
    if (errno != 0)
        return failureFromErrno(errno);
#ifdef _WIN32
    // Qt calls Windows itself, which leaves its own error code, not errno.
    return failureFromErrno(errnoFromWindowsError(::GetLastError()));
#else
    return failureFromErrno(EIO);
#endif
}

bool mayWrite(const QString& path, bool folder)
{
#ifdef _WIN32
    Q_UNUSED(folder);
    return QFileInfo(path).isWritable();
#else
    // The effective user decides, as it does for every open.
    return ::faccessat(AT_FDCWD, systemName(path).constData(), folder ? W_OK | X_OK : W_OK, AT_EACCESS) == 0;
#endif
}

QString resolvedPath(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    const QString existing = info.canonicalFilePath();
    if (!existing.isEmpty())
        return existing;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

std::optional<Failure> refusalAt(const QString& path)
{
    StatBuffer status{};
    if (WHIRLAN_STAT(nativeName(path).data(), &status) == 0)
        return refusalOf(status);
    const Failure missing = lastError();
#ifdef _WIN32
    // A device name has no stat; openRegular opens it and refuses it for
    // what it is.
    if (missing.number == ENOENT) {
        Descriptor opened;
        if (auto refused = openRegular(path, Access::Read, opened.fd); refused && refused->number != ENOENT)
            return refused;
    }
#endif
    return missing;
}

std::optional<Failure> seekTo(int fd, std::int64_t offset)
{
    if (WHIRLAN_SEEK(fd, offset, SEEK_SET) < 0)
        return lastError();
    return std::nullopt;
}

std::optional<Failure> flushToDisk(int fd)
{
#ifdef _WIN32
    Q_UNUSED(fd);
#else
    if (::fsync(fd) != 0)
        return lastError();
#endif
    return std::nullopt;
}

int closeDescriptor(int fd)
{
    return WHIRLAN_CLOSE(fd);
}

#ifdef _WIN32
namespace {

// The volume's serial number and the file's index, which all names of one
// file share: hard links, short 8.3 names, other spellings of the folder. A
// name whose stat fails is no file (a device such as COM1) and is not opened.
bool windowsFileNumbers(const QString& path, BY_HANDLE_FILE_INFORMATION& information)
{
    const std::wstring name = nativeName(path);
    StatBuffer status{};
    if (WHIRLAN_STAT(name.c_str(), &status) != 0)
        return false;
    // No access asked, only the file's attributes; folders open only with
    // the backup flag.
    const HANDLE file = ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = ::GetFileInformationByHandle(file, &information) != 0;
    ::CloseHandle(file);
    return known;
}

}  // namespace
#endif

bool sameFileNumbers(const QString& first, const QString& second, bool& known)
{
    known = true;
#ifndef _WIN32
    StatBuffer a{};
    StatBuffer b{};
    if (WHIRLAN_STAT(systemName(first).constData(), &a) == 0 &&
        WHIRLAN_STAT(systemName(second).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    if (windowsFileNumbers(first, a) && windowsFileNumbers(second, b))
        return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
               a.nFileIndexLow == b.nFileIndexLow;
#endif
    known = false;
    return false;
}

QString fileNumbers(const QString& path)
{
#ifndef _WIN32
    StatBuffer status{};
    if (WHIRLAN_STAT(systemName(path).constData(), &status) == 0)
        return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
#else
    BY_HANDLE_FILE_INFORMATION information{};
    if (windowsFileNumbers(path, information))
        return QStringLiteral("%1:%2")
            .arg(quint64(information.dwVolumeSerialNumber))
            .arg((quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow);
#endif
    return QString();
}

}  // namespace whirlan::platform::filecalls
