// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaysim/memoryfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace whirlan::displaysim {

namespace {

// What stands at a path that is to be read or written as a file: nothing for
// a regular file, else the reason it is refused.
const char* refusal(const struct stat& status)
{
    if (S_ISREG(status.st_mode))
        return nullptr;
    if (S_ISDIR(status.st_mode))
        return std::strerror(EISDIR);
    return "not a regular file (a FIFO, a device or a socket)";
}

// The file a path names at the end of its symbolic links, which need not
// exist yet.
std::string followLinks(std::string path)
{
    for (int depth = 0; depth < 40; ++depth) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0 || n == static_cast<ssize_t>(sizeof target))
            return path;
        std::string next(target, static_cast<std::size_t>(n));
        if (next.front() != '/') {
            const std::size_t slash = path.rfind('/');
            next = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + next;
        }
        path = next;
    }
    return path;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool loadMemory(const std::string& path, Memory& memory)
{
    const auto fail = [&](const char* why) {
        std::fprintf(stderr, "whirlan-displaysim: cannot read %s: %s\n", path.c_str(), why);
        return false;
    };
    // Looked at before it is opened, so a device is never opened at all
    // (opening a serial line can reset what hangs on it); the open cannot
    // wait either, in case a FIFO took the file's place meanwhile.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return fail(std::strerror(errno));
    if (const char* refused = refusal(status))
        return fail(refused);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(std::strerror(errno));
    if (::fstat(fd, &status) != 0 || refusal(status)) {
        ::close(fd);
        return fail(refusal(status) ? refusal(status) : std::strerror(errno));
    }
    std::size_t got = 0;
    while (got < memory.size()) {
        const ssize_t n = ::read(fd, memory.data() + got, memory.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return fail(std::strerror(error));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::fill(memory.begin() + static_cast<long>(got), memory.end(), std::uint8_t(0xFF));
    return true;
}

bool canDumpAt(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // A new file is made in the folder of the name, after its links: that
        // folder must be there, or the dump at the end would be lost.
        if (errno == ENOENT) {
            const std::string target = followLinks(path);
            const std::size_t slash = target.rfind('/');
            const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
            if (::stat(folder.c_str(), &status) == 0) {
                if (S_ISDIR(status.st_mode))
                    return true;
                errno = ENOTDIR;
            }
        }
        std::fprintf(stderr, "whirlan-displaysim: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    if (const char* refused = refusal(status)) {
        std::fprintf(stderr, "whirlan-displaysim: cannot write %s: %s\n", path.c_str(), refused);
        return false;
    }
    return true;
}

void dumpMemory(const std::string& path, const Memory& memory)
{
    if (!canDumpAt(path))
        return;
    const std::string target = followLinks(path);
    // A name of its own, made afresh: no FIFO or link planted under a fixed
    // temporary name can catch the write.
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        std::fprintf(stderr, "whirlan-displaysim: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return;
    }
    // The dump takes the permissions of the file it replaces, or those of a
    // new file.
    struct stat status {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &status) == 0) {
        mode = status.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, memory.data(), memory.size());
    const int error = errno;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        std::fprintf(stderr, "whirlan-displaysim: cannot write %s: %s\n", path.c_str(),
                     std::strerror(written ? errno : error));
        ::unlink(temporary.c_str());
    }
}

}  // namespace whirlan::displaysim
