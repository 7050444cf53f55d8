// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/savefile.h"

#include "platform/core/filecalls.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace whirlan::platform {

using namespace filecalls;

PendingSave::PendingSave(const QString& path) : m_path(path)
{
}

PendingSave::~PendingSave() = default;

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
    if (auto failure = put(bytes.constData(), bytes.size()))
        return failure;
    if (tail == FileTail::Keep && previous.fd >= 0) {
        if (auto failure = seekTo(previous.fd, bytes.size()))
            return failure;
        char chunk[65536];
        std::int64_t got = 0;
        do {
            if (auto failure = readSome(previous.fd, chunk, sizeof chunk, got))
                return failure;
            if (auto failure = put(chunk, got))
                return failure;
        } while (got > 0);
    }
    // A disk that fills up while the data is written back says so here, not
    // at the write; QSaveFile would rename all the same.
    return flushToDisk(file.handle());
}

std::optional<Failure> PendingSave::commit()
{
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
    if (const auto refused = refusalAt(path)) {
        if (refused->number != ENOENT)
            return false;
    } else if (!mayWrite(path, false)) {
        return false;
    }
    // The temporary that replaces the file is made beside the link's target.
    return mayWrite(QFileInfo(resolvedPath(path)).absolutePath(), true);
}

}  // namespace whirlan::platform
