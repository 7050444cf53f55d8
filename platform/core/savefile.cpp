// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/savefile.h"

#include "platform/core/filecalls.h"
#include "platform/core/systemname.h"

#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace whirlan::platform {

using namespace filecalls;

namespace {

using Put = std::function<std::optional<Failure>(const char* data, std::int64_t size)>;

// The new content: the bytes, then, where the tail is kept, what the previous
// file holds beyond them.
std::optional<Failure> writeContent(const Put& put, const QByteArray& bytes, FileTail tail, int previousFd)
{
    if (auto failure = put(bytes.constData(), bytes.size()))
        return failure;
    if (tail == FileTail::Keep && previousFd >= 0) {
        if (auto failure = seekTo(previousFd, bytes.size()))
            return failure;
        char chunk[65536];
        std::int64_t got = 0;
        do {
            if (auto failure = readSome(previousFd, chunk, sizeof chunk, got))
                return failure;
            if (auto failure = put(chunk, got))
                return failure;
        } while (got > 0);
    }
    return std::nullopt;
}

}  // namespace

PendingSave::PendingSave(const QString& path) : m_path(path)
{
}

PendingSave::~PendingSave()
{
#ifndef _WIN32
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
#endif
}

#ifndef _WIN32
// QSaveFile cannot name a file whose name only nameFromSystem carries (bytes
// that are no UTF-8); the same save spelled in system calls: a temporary
// beside the file (after its links) with the file's permissions, the data on
// the disk; commit() renames it over the file.
std::optional<Failure> PendingSave::writeThroughSystemCalls(const QByteArray& bytes, FileTail tail,
                                                            int previousFd)
{
    m_target = systemName(m_path);
    if (char* resolved = ::realpath(m_target.constData(), nullptr)) {
        m_target = resolved;
        std::free(resolved);
    }
    const int slash = m_target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : m_target.left(slash == 0 ? 1 : slash);
    static std::atomic<unsigned> counter{0};
    const QByteArray temporary =
        folder + "/.whirlan-save-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(counter++);
    Descriptor written;
    written.fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (written.fd < 0)
        return lastError();
    m_temporary = temporary;
    struct stat before {};
    if (previousFd >= 0 &&
        (::fstat(previousFd, &before) != 0 || ::fchmod(written.fd, before.st_mode & 07777) != 0))
        return lastError();
    if (auto failure = writeContent(
            [&](const char* data, std::int64_t size) { return writeAll(written.fd, data, size); }, bytes,
            tail, previousFd))
        return failure;
    return flushToDisk(written.fd);
}
#endif

std::optional<Failure> PendingSave::write(const QByteArray& bytes, FileTail tail)
{
    // The file as it is: read for its tail, refused unless a regular file,
    // and its content kept when it may only be read.
    Descriptor previous;
    if (auto failure = openRegular(m_path, Access::Read, previous.fd)) {
        if (failure->number != ENOENT)
            return failure;
    }
    if (previous.fd >= 0) {
        Descriptor writable;
        if (auto failure = openRegular(m_path, Access::Write, writable.fd))
            return failure;
    }

#ifndef _WIN32
    if (!qtCanName(m_path))
        return writeThroughSystemCalls(bytes, tail, previous.fd);
#endif

    m_file = std::make_unique<QSaveFile>(m_path);
    QSaveFile& file = *m_file;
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
    if (auto failure = writeContent(put, bytes, tail, previous.fd))
        return failure;
    // A disk that fills up while the data is written back says so here, not
    // at the write; QSaveFile would rename all the same.
    return flushToDisk(file.handle());
}

std::optional<Failure> PendingSave::commit()
{
#ifndef _WIN32
    if (!m_temporary.isEmpty()) {
        const QByteArray temporary = std::exchange(m_temporary, QByteArray());
        if (::rename(temporary.constData(), m_target.constData()) == 0)
            return std::nullopt;
        const Failure failure = lastError();
        ::unlink(temporary.constData());
        return failure;
    }
#endif
    if (!m_file)
        return failureFromErrno(EBADF);
    errno = 0;
    std::optional<Failure> failure;
    if (!m_file->commit())
        failure = qtFailure();
    m_file.reset();
    return failure;
}

std::optional<Failure> saveFile(const QString& path, const QByteArray& bytes, FileTail tail)
{
    PendingSave save(path);
    if (auto failure = save.write(bytes, tail))
        return failure;
    return save.commit();
}

bool canSave(const QString& path)
{
    return !saveRefusal(path);
}

std::optional<Failure> saveRefusal(const QString& path)
{
    if (auto refused = refusalAt(path)) {
        if (refused->number != ENOENT)
            return refused;
    } else if (!mayWrite(path, false)) {
        return failureFromErrno(EACCES);
    }
    // The temporary that replaces the file is made beside the link's target.
    const QString folder = QFileInfo(resolvedPath(path)).absolutePath();
    if (!mayWrite(folder, true))
        return refusalAt(folder).value_or(failureFromErrno(EACCES));
    return std::nullopt;
}

}  // namespace whirlan::platform
