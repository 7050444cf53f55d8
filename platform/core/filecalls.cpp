// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/filecalls.h"

#include "platform/core/rawfile.h"
#include "platform/core/systemname.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#define WHIRLAN_OPEN(path, flags) ::_open(path, (flags) | _O_BINARY, _S_IREAD | _S_IWRITE)
#define WHIRLAN_READ ::_read
#define WHIRLAN_WRITE ::_write
#define WHIRLAN_CLOSE ::_close
#define WHIRLAN_SEEK ::_lseeki64
#define WHIRLAN_NO_WAIT 0
#define S_ISREG(mode) (((mode)&_S_IFMT) == _S_IFREG)
#define S_ISDIR(mode) (((mode)&_S_IFMT) == _S_IFDIR)
using StatBuffer = struct _stat64;
#define WHIRLAN_STAT ::_stat64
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
    const QByteArray name = systemName(path);
    StatBuffer status{};
    if (WHIRLAN_STAT(name.constData(), &status) != 0)
        return lastError();
    if (auto refused = refusalOf(status))
        return refused;
    const int opened = WHIRLAN_OPEN(name.constData(), flags | WHIRLAN_NO_WAIT);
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

Failure qtFailure()
{
    return failureFromErrno(errno != 0 ? errno : EIO);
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
    if (WHIRLAN_STAT(systemName(path).constData(), &status) != 0)
        return lastError();
    return refusalOf(status);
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

bool sameFileNumbers(const QString& first, const QString& second, bool& known)
{
#ifndef _WIN32
    known = true;
    StatBuffer a{};
    StatBuffer b{};
    if (WHIRLAN_STAT(systemName(first).constData(), &a) == 0 &&
        WHIRLAN_STAT(systemName(second).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    known = false;
    return false;
#else
    Q_UNUSED(first);
    Q_UNUSED(second);
    known = false;
    return false;
#endif
}

QString fileNumbers(const QString& path)
{
#ifndef _WIN32
    StatBuffer status{};
    if (WHIRLAN_STAT(QFile::encodeName(path).constData(), &status) == 0)
        return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
#else
    Q_UNUSED(path);
#endif
    return QString();
}

}  // namespace whirlan::platform::filecalls
