// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"

#include <QString>

#include <cstdint>
#include <optional>

// The system calls under the file helpers (reading, saving, file identity),
// in one place where each operating system spells them its own way. Only the
// helpers of this folder use them.
namespace whirlan::platform::filecalls {

Failure lastError();

enum class Access { Read, Write };

// Opens a regular file and nothing else. The stat comes first so that a
// device is never opened at all; the open itself cannot wait either, for the
// case that a FIFO took the file's place meanwhile, and fstat confirms what
// was opened.
std::optional<Failure> openRegular(const QString& path, Access access, int& fd);
// What stands at path refused like openRegular refuses it: nothing for a
// regular file, ENOENT for a missing one.
std::optional<Failure> refusalAt(const QString& path);

std::optional<Failure> readSome(int fd, char* out, std::int64_t size, std::int64_t& got);
std::optional<Failure> writeAll(int fd, const char* in, std::int64_t size);
std::optional<Failure> seekTo(int fd, std::int64_t offset);
// Waits until what was written is on the disk, where the system can tell.
std::optional<Failure> flushToDisk(int fd);
int closeDescriptor(int fd);

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            closeDescriptor(fd);
    }
};

// Qt reports its own failures without a number; the system call that failed
// just before left its errno behind.
Failure qtFailure();

// Whether this process may write the file, or create files in the folder.
bool mayWrite(const QString& path, bool folder);

// The file that path names once every symbolic link is followed; for a name
// that does not exist yet, its folder resolved and its own name.
QString resolvedPath(const QString& path);

// Whether both paths exist and are one file (device and inode, on Windows the
// volume's serial number and the file's index); where the system has no such
// numbers, false with known set to false.
bool sameFileNumbers(const QString& first, const QString& second, bool& known);
// The device and inode (volume and index) of the file path names, links followed, as text;
// empty where it does not exist or the system has no such numbers.
QString fileNumbers(const QString& path);

}  // namespace whirlan::platform::filecalls
