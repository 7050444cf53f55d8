// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/rawfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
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

namespace whirlan::platform {

Failure failureFromErrno(int errnoValue)
{
    return Failure{errnoValue, QString::fromLocal8Bit(std::strerror(errnoValue))};
}

int notARegularFileError()
{
    return ENOTSUP;
}

namespace {

Failure lastError()
{
    return failureFromErrno(errno);
}

// The failure for what stat found, nothing for a regular file.
std::optional<Failure> refusal(const StatBuffer& status)
{
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    return failureFromErrno(S_ISDIR(status.st_mode) ? EISDIR : notARegularFileError());
}

// Opens a regular file and nothing else. The stat comes first so that a
// device is never opened at all; the open itself cannot wait either, for the
// case that a FIFO took the file's place meanwhile, and fstat confirms what
// was opened.
std::optional<Failure> openRegular(const QString& path, int flags, int& fd)
{
    fd = -1;
    const QByteArray name = QFile::encodeName(path);
    StatBuffer status{};
    if (WHIRLAN_STAT(name.constData(), &status) != 0)
        return lastError();
    if (auto refused = refusal(status))
        return refused;
    const int opened = WHIRLAN_OPEN(name.constData(), flags | WHIRLAN_NO_WAIT);
    if (opened < 0)
        return lastError();
    std::optional<Failure> failure;
    if (WHIRLAN_FSTAT(opened, &status) != 0)
        failure = lastError();
    else
        failure = refusal(status);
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

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            WHIRLAN_CLOSE(fd);
    }
};

// Qt reports its own failures without a number; the system call that failed
// just before left its errno behind.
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
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), folder ? W_OK | X_OK : W_OK,
                       AT_EACCESS) == 0;
#endif
}

// The file that path names once every symbolic link is followed; for a name
// that does not exist yet, its folder resolved and its own name.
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

}  // namespace

RawFile::~RawFile()
{
    close();
}

std::optional<Failure> RawFile::openForReading(const QString& path)
{
    close();
    return openRegular(path, O_RDONLY, m_fd);
}

std::optional<Failure> RawFile::read(void* buffer, std::int64_t size, std::int64_t& got)
{
    got = 0;
    if (m_fd < 0)
        return failureFromErrno(EBADF);
    return readSome(m_fd, static_cast<char*>(buffer), size, got);
}

std::optional<Failure> RawFile::readAll(QByteArray& bytes)
{
    bytes.clear();
    constexpr std::int64_t kChunk = 65536;
    for (;;) {
        const auto start = bytes.size();
        bytes.resize(start + kChunk);
        std::int64_t got = 0;
        const auto failure = read(bytes.data() + start, kChunk, got);
        bytes.resize(start + got);
        if (failure || got < kChunk)
            return failure;
    }
}

std::optional<Failure> RawFile::close()
{
    if (m_fd < 0)
        return std::nullopt;
    const int fd = m_fd;
    m_fd = -1;
    if (WHIRLAN_CLOSE(fd) != 0)
        return lastError();
    return std::nullopt;
}

std::optional<Failure> readFileStart(const QString& path, void* buffer, std::int64_t size, std::int64_t& got)
{
    got = 0;
    RawFile file;
    if (auto failure = file.openForReading(path))
        return failure;
    if (auto failure = file.read(buffer, size, got))
        return failure;
    return file.close();
}

bool RawFile::handOver(QFile& file)
{
    if (m_fd < 0 || !file.open(m_fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return false;
    m_fd = -1;
    return true;
}

std::optional<Failure> saveFile(const QString& path, const QByteArray& bytes, FileTail tail)
{
    // The file as it is: read for its tail, refused unless a regular file,
    // and its content kept when it may only be read.
    Descriptor previous;
    if (auto failure = openRegular(path, O_RDONLY, previous.fd)) {
        if (failure->number != ENOENT)
            return failure;
    }
    if (previous.fd >= 0) {
        Descriptor writable;
        if (auto failure = openRegular(path, O_WRONLY, writable.fd))
            return failure;
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return qtFailure();
    // Written straight to the temporary's descriptor where the system gives
    // one, so a failure carries the system's own number (a full disk, a file
    // size limit).
    auto put = [&file](const char* data, std::int64_t size) -> std::optional<Failure> {
#ifdef _WIN32
        if (file.write(data, size) != size)
            return qtFailure();
        return std::nullopt;
#else
        return writeAll(file.handle(), data, size);
#endif
    };
    if (auto failure = put(bytes.constData(), bytes.size()))
        return failure;
    if (tail == FileTail::Keep && previous.fd >= 0) {
        if (WHIRLAN_SEEK(previous.fd, bytes.size(), SEEK_SET) < 0)
            return lastError();
        char chunk[65536];
        std::int64_t got = 0;
        do {
            if (auto failure = readSome(previous.fd, chunk, sizeof chunk, got))
                return failure;
            if (auto failure = put(chunk, got))
                return failure;
        } while (got > 0);
    }
#ifndef _WIN32
    // A disk that fills up while the data is written back says so here, not
    // at the write; QSaveFile would rename all the same.
    if (::fsync(file.handle()) != 0)
        return lastError();
#endif
    errno = 0;
    if (!file.commit())
        return qtFailure();
    return std::nullopt;
}

bool canSave(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    StatBuffer status{};
    if (WHIRLAN_STAT(name.constData(), &status) == 0) {
        if (refusal(status) || !mayWrite(path, false))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    // The temporary that replaces the file is made beside the link's target.
    return mayWrite(QFileInfo(resolvedPath(path)).absolutePath(), true);
}

bool isSameFile(const QString& first, const QString& second)
{
#ifndef _WIN32
    StatBuffer a{};
    StatBuffer b{};
    if (WHIRLAN_STAT(QFile::encodeName(first).constData(), &a) == 0 &&
        WHIRLAN_STAT(QFile::encodeName(second).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return resolvedPath(first) == resolvedPath(second);
#else
    return resolvedPath(first).compare(resolvedPath(second), Qt::CaseInsensitive) == 0;
#endif
}

}  // namespace whirlan::platform
