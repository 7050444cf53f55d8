// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaysim/recording.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace whirlan::displaysim {

namespace {

// Far more than a run sends (18836 bytes): a reader this far behind is
// not reading.
constexpr std::size_t kMostWaiting = 1 << 20;

}  // namespace

Recording::~Recording()
{
    // Only closes the descriptor; bytes still in m_waiting are not written.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Recording::open(const std::string& path)
{
    // Kept for the message of stop(), which may come long after this call.
    m_path = path;
    const auto fail = [&](const char* why) {
        std::fprintf(stderr, "whirlan-displaysim: cannot write %s: %s\n", path.c_str(), why);
        return false;
    };
    // Looked at first, so a device is never opened; the open itself does not
    // wait for a FIFO's reader: without one it fails (ENXIO).
    struct stat status {};
    // A failing stat is no refusal: a missing file is created by the open below, and any other
    // trouble is reported there.
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode))
        return fail(S_ISDIR(status.st_mode) ? std::strerror(EISDIR)
                                            : "not a regular file or a FIFO (a device or a socket)");
    // O_NONBLOCK stays in force for the writes too: a full FIFO then gives EAGAIN instead of
    // blocking.
    m_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return fail(errno == ENXIO ? "a FIFO that nobody reads" : std::strerror(errno));
    // The name may have come to mean something else since the stat, so the opened file itself is
    // checked.
    if (::fstat(m_fd, &status) != 0 || (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode))) {
        ::close(m_fd);
        m_fd = -1;
        return fail("not a regular file or a FIFO");
    }
    return true;
}

void Recording::append(const std::uint8_t* data, std::size_t size)
{
    if (m_fd < 0)
        return;
    // Written directly only when nothing waits; otherwise new bytes would overtake older ones.
    if (m_waiting.empty()) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            stop(std::strerror(errno));
            return;
        }
        // A full FIFO counts as 0 written. If 4 of 10 bytes are taken, the last 6 join the queue.
        const std::size_t written = n > 0 ? static_cast<std::size_t>(n) : 0;
        data += written;
        size -= written;
    }
    if (m_waiting.size() + size > kMostWaiting) {
        stop("its reader does not keep up");
        return;
    }
    m_waiting.insert(m_waiting.end(), data, data + size);
}

int Recording::waitingDescriptor() const
{
    return m_waiting.empty() ? -1 : m_fd;
}

void Recording::writeWaiting()
{
    if (m_fd < 0 || m_waiting.empty())
        return;
    const ssize_t n = ::write(m_fd, m_waiting.data(), m_waiting.size());
    if (n < 0) {
        if (errno != EAGAIN && errno != EINTR)
            stop(std::strerror(errno));
        return;
    }
    // A short write leaves the remainder at the front, in order, for the next call.
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + n);
}

void Recording::stop(const char* why)
{
    std::fprintf(stderr, "whirlan-displaysim: recording to %s stops: %s\n", m_path.c_str(), why);
    ::close(m_fd);
    // With -1 here, append() and writeWaiting() do nothing and the destructor does not close
    // twice.
    m_fd = -1;
    m_waiting.clear();
}

}  // namespace whirlan::displaysim
