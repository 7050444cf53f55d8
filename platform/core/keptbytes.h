// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>

namespace whirlan::platform {

// Bytes a thread keeps from one picture it decodes to the next, so a batch
// of large photographs does not give their megabytes back to the system and
// fault them in afresh for every one. They are uninitialised where they grow.
class KeptBytes {
public:
    // At least size bytes, or null when there is not that much memory.
    unsigned char* take(std::size_t size) { return grow(size, 0); }
    // The same, keeping the first kept bytes there were.
    unsigned char* grow(std::size_t size, std::size_t kept);
    std::size_t capacity() const { return m_capacity; }

private:
    struct Release {
        void operator()(unsigned char* bytes) const;
    };
    std::unique_ptr<unsigned char, Release> m_bytes;
    std::size_t m_capacity = 0;
};

}  // namespace whirlan::platform
