#pragma once

#include "platform/failure.h"

#include <QString>
#include <cstdint>

namespace platform {

// A file opened as raw bytes, the way both programs open their data files.
// Errors are kept as errno values so they can be shown as "number + text".
// The file is closed when the object goes away, so no path leaves it open.
class RawFile {
public:
    RawFile() = default;
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    // Read and write, created when missing, never truncated, positioned at the
    // first byte. A file that may only be read is opened for reading instead.
    bool openForUpdate(const QString& path);
    // Read only; the file must exist. Other programs may still read it.
    bool openForReading(const QString& path);
    // Write only, created when missing or emptied when it exists.
    bool openForReplacing(const QString& path);

    bool isOpen() const { return m_fd >= 0; }
    bool isReadOnly() const { return m_readOnly; }

    // Reads up to size bytes; returns how many arrived (fewer at the end of the
    // file), or -1 on failure.
    std::int64_t read(void* buffer, std::int64_t size);
    // Writes all bytes or fails; on a file opened for reading only, with
    // "permission denied".
    bool write(const void* buffer, std::int64_t size);
    bool close();

    const Failure& lastFailure() const { return m_failure; }

private:
    bool fail();

    int m_fd = -1;
    bool m_readOnly = false;
    Failure m_failure;
};

}  // namespace platform
