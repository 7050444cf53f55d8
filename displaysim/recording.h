// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace whirlan::displaysim {

// The --record file: every byte received, appended as it arrives. A regular
// file, or a FIFO that a reader holds open. Writing never waits, so a reader
// that falls behind never holds up the line: what it cannot take yet waits
// here until it makes room (up to a limit, past which the record stops with a
// message, as it does when the reader goes away).
class Recording {
public:
    Recording() = default;
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // False after saying why: a folder, a device, a FIFO that nobody reads.
    bool open(const std::string& path);
    void append(const std::uint8_t* data, std::size_t size);
    // The descriptor to wait on for room while bytes wait; -1 when none do.
    int waitingDescriptor() const;
    void writeWaiting();

private:
    void stop(const char* why);

    int m_fd = -1;
    std::string m_path;
    std::vector<std::uint8_t> m_waiting;
};

}  // namespace whirlan::displaysim
