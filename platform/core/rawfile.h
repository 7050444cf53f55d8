// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class QFile;

namespace whirlan::platform {

// The number a file that is not a regular file is refused with: a FIFO, a
// device or a socket ("Operation not supported"). A folder is refused with
// EISDIR ("Is a directory").
int notARegularFileError();

// A file from outside, opened as raw bytes for reading. This is the one way
// both programs open a file: opening never waits and takes only a regular
// file, so a FIFO or a device that a user picks (or that lies where a file is
// expected) can never freeze the window that opens it. A device is not even
// opened, since opening a serial line can reset what hangs on it. Errors are
// errno values, shown as "number + text". The file is closed when the object
// goes away, so no path leaves it open.
class RawFile {
public:
    RawFile() = default;
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    // An existing regular file, read from its first byte. Other programs may
    // go on reading it.
    std::optional<Failure> openForReading(const QString& path);
    bool isOpen() const { return m_fd >= 0; }

    // Reads up to size bytes; got tells how many arrived, fewer only at the
    // end of the file.
    std::optional<Failure> read(void* buffer, std::int64_t size, std::int64_t& got);
    // Reads from the current position to the end of the file.
    std::optional<Failure> readAll(QByteArray& bytes);
    std::optional<Failure> close();

    // Gives the open file to a QFile, for readers that take a QIODevice (Qt's
    // picture readers); this object is closed afterwards.
    bool handOver(QFile& file);

private:
    int m_fd = -1;
};

// Opens a file from outside, reads up to size bytes from its first byte and
// closes it again; got tells how many arrived, fewer only when the file is
// shorter. The buffer may hold part of the file when reading fails.
std::optional<Failure> readFileStart(const QString& path, void* buffer, std::int64_t size, std::int64_t& got);

}  // namespace whirlan::platform
