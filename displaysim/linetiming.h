// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace whirlan::displaysim {

using Clock = std::chrono::steady_clock;

// Start bit, 8 data bits, stop bit.
constexpr long kBitsPerByte = 10;

// The time bytes need on a serial line, each direction on its own wire: a byte
// that comes while the wire is busy waits for the ones before it. Without a
// line speed bytes take no time.
class LineTiming {
public:
    explicit LineTiming(long baud)
        : m_byteTime(baud > 0 ? std::chrono::nanoseconds(kBitsPerByte * 1000000000LL / baud)
                              : Clock::duration::zero())
    {
    }

    // When a byte that arrived at `now` is through.
    Clock::time_point received(Clock::time_point now)
    {
        m_inFree = std::max(m_inFree, now) + m_byteTime;
        return m_inFree;
    }
    // When a reply of `size` bytes that is ready at `ready` is delivered.
    Clock::time_point sent(Clock::time_point ready, std::size_t size)
    {
        m_outFree = std::max(m_outFree, ready) + m_byteTime * static_cast<long>(size);
        return m_outFree;
    }

private:
    Clock::duration m_byteTime;
    Clock::time_point m_inFree{};
    Clock::time_point m_outFree{};
};

}  // namespace whirlan::displaysim
