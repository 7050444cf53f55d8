#include "programmer/memoryimage.h"

#include "platform/rawfile.h"

#include <algorithm>

namespace programmer {

bool readImageBytes(platform::RawFile& file, std::uint8_t* out, int size)
{
    const std::int64_t got = file.read(out, size);
    if (got < 0)
        return false;
    std::fill(out + got, out + size, kMissingByte);
    return true;
}

}  // namespace programmer
