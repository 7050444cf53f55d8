// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/core/memoryimage.h"

#include "platform/core/rawfile.h"

#include <algorithm>

namespace whirlan::programmer {

std::optional<platform::Failure> readImageBytes(platform::RawFile& file, std::uint8_t* out, int size)
{
    std::int64_t got = 0;
    if (auto failure = file.read(out, size, got))
        return failure;
    std::fill(out + got, out + size, kMissingByte);
    return std::nullopt;
}

}  // namespace whirlan::programmer
