// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/memoryimage.h"

namespace whirlan::format {

// Makes dark images and reads or switches single LEDs through byteIndex and bitIndex.
MemoryImage darkImage()
{
    MemoryImage image;
    image.fill(kDarkByte);
    return image;
}

bool isLit(const MemoryImage& image, int column, int row)
{
    return ((image[byteIndex(column, row)] >> bitIndex(row)) & 1) == 0;
}

void setLit(MemoryImage& image, int column, int row, bool lit)
{
    // Column 2, row 10 is bit 6 of byte 13.
    std::uint8_t& byte = image[byteIndex(column, row)];
    const auto mask = static_cast<std::uint8_t>(1u << bitIndex(row));
    // Lighting clears the bit; the other seven stay.
    byte = lit ? static_cast<std::uint8_t>(byte & ~mask) : static_cast<std::uint8_t>(byte | mask);
}

}  // namespace whirlan::format
