/*
 * Fills a caller's buffer from an open file, padding whatever a short read leaves.
 */
#include "programmer/memoryimage.h"

#include "platform/rawfile.h"

#include <algorithm>

namespace programmer {

std::optional<platform::Failure> readImageBytes(platform::RawFile& file, std::uint8_t* out, int size)
{
    const std::int64_t got = file.read(out, size);
    if (got < 0)
        return file.lastFailure();
    // If 20 of 32 bytes arrive, the last 12 are filled.
    std::fill(out + got, out + size, kMissingByte);
    return std::nullopt;
}

}  // namespace programmer
