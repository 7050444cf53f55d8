// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QSaveFile;

namespace whirlan::platform {

// What a save does with the bytes of the existing file beyond those it writes.
enum class FileTail {
    Keep,  // carried over: a longer file keeps them, as if only the first bytes were rewritten
    Drop,  // the file ends after the bytes written
};

// Saves bytes as the file's content from its first byte through Qt's
// QSaveFile: a temporary beside the file that replaces it only when it is
// complete and on the disk, so a failure (a full disk, a pulled stick) leaves
// the previous file exactly as it was. The file's permissions stay, a
// symbolic link is followed to its target, a missing file is created. Only a
// regular file is replaced: anything else is refused like RawFile refuses it,
// and a file that may only be read keeps its content ("Permission denied")
// although its folder would let a new file take its place.
std::optional<Failure> saveFile(const QString& path, const QByteArray& bytes, FileTail tail);

// saveFile in two steps, for files that are to replace their old ones
// together or not at all: write() leaves the new content complete and on the
// disk under its temporary name, commit() renames it over the file. A save
// that goes away uncommitted leaves the file as it was.
class PendingSave {
public:
    explicit PendingSave(const QString& path);
    ~PendingSave();
    PendingSave(const PendingSave&) = delete;
    PendingSave& operator=(const PendingSave&) = delete;

    std::optional<Failure> write(const QByteArray& bytes, FileTail tail);
    std::optional<Failure> commit();

private:
    std::optional<Failure> writeThroughSystemCalls(const QByteArray& bytes, FileTail tail, int previousFd);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    // For a name that QSaveFile cannot give: the temporary and the file it replaces.
    QByteArray m_temporary;
    QByteArray m_target;
};

// Whether this process can save at path: the folder takes new files, and the
// file, where it exists, is a regular file it may write.
bool canSave(const QString& path);
// Why this process cannot save at path, as the save would fail; nothing when
// it can.
std::optional<Failure> saveRefusal(const QString& path);

}  // namespace whirlan::platform
