// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The display's memory image, the one file that passes from the editor to the
// loader: 256 columns of 12 bytes, column 1 first. Byte k of a column holds LED
// rows 8k + 1 (bit 7) to 8k + 8 (bit 0); rows 1 to 96 run from the outermost
// ring to the innermost, three per ring in the order red, blue, green. A 0 bit
// lights its LED (the LEDs are driven active low). Columns and rows count from
// 1, as the display does.
namespace whirlan::format {

inline constexpr int kColumnCount = 256;
inline constexpr int kRingCount = 32;
inline constexpr int kLedRowCount = 3 * kRingCount;
inline constexpr int kBytesPerColumn = kLedRowCount / 8;
inline constexpr int kMemoryImageSize = kColumnCount * kBytesPerColumn;

// The angle between two columns as the display's firmware steps it, and the
// step between two sectors of the editor's grid: close to but not exactly
// 2 pi / 256, and used as written so both programs place the same angles.
inline constexpr double kAngleStep = 0.0245436926061703;

// A byte with every LED of it dark.
inline constexpr std::uint8_t kDarkByte = 0xFF;

using MemoryImage = std::array<std::uint8_t, kMemoryImageSize>;

// The LEDs of one ring, in their order within the ring's three rows.
enum class LedColour { Red = 0, Blue = 1, Green = 2 };

// The row of a ring's LED; ring 0 is the innermost.
constexpr int ledRow(int ring, LedColour colour)
{
    return 3 * (kRingCount - 1 - ring) + static_cast<int>(colour) + 1;
}

// The colour of the LED in a row.
constexpr LedColour ledColourOfRow(int row)
{
    return static_cast<LedColour>((row - 1) % 3);
}

// Where a row's bit lies in the image.
constexpr std::size_t byteIndex(int column, int row)
{
    return static_cast<std::size_t>((column - 1) * kBytesPerColumn + (row - 1) / 8);
}
constexpr int bitIndex(int row)
{
    return 7 - (row - 1) % 8;
}

// An image with every LED dark.
MemoryImage darkImage();

bool isLit(const MemoryImage& image, int column, int row);
void setLit(MemoryImage& image, int column, int row, bool lit);

}  // namespace whirlan::format
