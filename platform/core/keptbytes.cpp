// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/keptbytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace whirlan::platform {

void KeptBytes::Release::operator()(unsigned char* bytes) const
{
    std::free(bytes);
}

unsigned char* KeptBytes::grow(std::size_t size, std::size_t kept, Pages pages)
{
    if (m_bytes && size <= m_capacity)
        return m_bytes.get();
    unsigned char* bytes = nullptr;
    std::size_t capacity = std::max<std::size_t>(size, 1);
#ifdef __linux__
    // Megabytes at a time are faulted in and given back in large pages, a
    // five-hundredth of the faults and of the work when the program ends.
    constexpr std::size_t kLargePage = std::size_t(2) << 20;
    if (pages == Pages::Large && size >= kLargePage) {
        capacity = (size + kLargePage - 1) / kLargePage * kLargePage;
        void* aligned = nullptr;
        if (posix_memalign(&aligned, kLargePage, capacity) == 0) {
            madvise(aligned, capacity, MADV_HUGEPAGE);
            bytes = static_cast<unsigned char*>(aligned);
        }
    } else
#endif
    {
        (void)pages;
        bytes = static_cast<unsigned char*>(std::malloc(capacity));
    }
    if (!bytes)
        return nullptr;
    if (m_bytes && kept > 0)
        std::memcpy(bytes, m_bytes.get(), std::min(kept, m_capacity));
    m_bytes.reset(bytes);
    m_capacity = capacity;
    return bytes;
}

}  // namespace whirlan::platform
