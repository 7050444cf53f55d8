// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/keptbytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace whirlan::platform {

void KeptBytes::Release::operator()(unsigned char* bytes) const
{
    std::free(bytes);
}

// Small pages, not large ones: a photograph of which only some rows are
// written faults in only those, and a fresh large page (in a virtual
// machine above all) costs more to clear than its faults save.
unsigned char* KeptBytes::grow(std::size_t size, std::size_t kept)
{
    if (m_bytes && size <= m_capacity)
        return m_bytes.get();
    const std::size_t capacity = std::max<std::size_t>(size, 1);
    auto* bytes = static_cast<unsigned char*>(std::malloc(capacity));
    if (!bytes)
        return nullptr;
    if (m_bytes && kept > 0)
        std::memcpy(bytes, m_bytes.get(), std::min(kept, m_capacity));
    m_bytes.reset(bytes);
    m_capacity = capacity;
    return bytes;
}

}  // namespace whirlan::platform
