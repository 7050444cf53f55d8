// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/rawfile.h"

#include "platform/core/filecalls.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace whirlan::platform {

using namespace filecalls;

// Wraps one descriptor that has a single owner at any time: this object, or the QFile it was
// handed to. The opening and reading are left to the system call helpers, and a descriptor of -1
// marks the closed state that every method checks or restores.
Failure failureFromErrno(int errnoValue)
{
#ifdef _WIN32
    // The Windows C library describes only the classic errno values and
    // calls the POSIX ones it added, like this one, an unknown error.
    if (errnoValue == ENOTSUP)
        return Failure{errnoValue, QStringLiteral("Operation not supported")};
#endif
    return Failure{errnoValue, QString::fromLocal8Bit(std::strerror(errnoValue))};
}

int notARegularFileError()
{
    return ENOTSUP;
}

RawFile::~RawFile()
{
    close();
}

std::optional<Failure> RawFile::openForReading(const QString& path)
{
    // An object can be reused: the previous file is closed first, and a failed open leaves -1
    // behind.
    close();
    return openRegular(path, Access::Read, m_fd);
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
        // A short chunk means the end, since read fills the buffer whenever it can. A file of
        // 65536 bytes therefore takes a second round that gets 0. On failure, the bytes that
        // arrived so far stay in the array.
        if (failure || got < kChunk)
            return failure;
    }
}

std::optional<Failure> RawFile::close()
{
    if (m_fd < 0)
        return std::nullopt;
    const int fd = m_fd;
    // Forgotten before closing, so a failed close is not repeated by the destructor on a number
    // that may already belong to another file.
    m_fd = -1;
    if (closeDescriptor(fd) != 0)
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
    // Given up only once the QFile has taken it; otherwise both would close it.
    m_fd = -1;
    return true;
}

}  // namespace whirlan::platform
