// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/memoryimage.h"

#include <array>
#include <cstdint>

namespace whirlan::editor {

// The picture: 32 rings of 256 sectors. Cell = ring * 256 + sector, ring 0
// innermost, sector 1 just clockwise of the line pointing right. The table
// keeps the design's 16385 entries; only cells 1..8192 belong to the picture.
// Rings and sectors are the memory image's own.
inline constexpr int kRingCount = format::kRingCount;
inline constexpr int kSectorCount = format::kColumnCount;
inline constexpr int kCellCount = kRingCount * kSectorCount;
inline constexpr int kFirstCell = 1;
inline constexpr int kLastCell = kCellCount;
inline constexpr int kPointColorSize = 16385;

using PointColorTable = std::array<std::uint8_t, kPointColorSize>;

constexpr int cellNumber(int ring, int sector)
{
    return ring * kSectorCount + sector;
}
constexpr int ringOfCell(int cell)
{
    return (cell - 1) / kSectorCount;
}
constexpr int sectorOfCell(int cell)
{
    return (cell - 1) % kSectorCount + 1;
}

// Colour indices: 0 off, 1..7 the lit colours. A project file that the editor
// did not write may hold larger values; they are kept as they are (so a Save
// gives the same bytes back), drawn with palette entry 8 (black), turned off
// by Invert, and exported by the memory image's own rule.
inline constexpr std::uint8_t kColourOff = 0;
inline constexpr std::uint8_t kLastColour = 7;

// Display colours as 0xBBGGRR, indices 0..8; entry 8 is never set and stays black.
using PaletteTable = std::array<std::uint32_t, 9>;
PaletteTable makePalette();
// The palette entry for a cell value; values above 8 use entry 8.
std::uint32_t paletteColour(const PaletteTable& Palette, std::uint8_t colourIndex);

// The colour index that colour chip i (0..6) selects.
constexpr std::int32_t chipColour(int chip)
{
    return chip + 1;
}
inline constexpr int kChipCount = 7;

// The whole-picture operations behind "Clear" and "Invert", on cells 1..8192 only.
void clearCells(PointColorTable& PointColor);
void invertCells(PointColorTable& PointColor);

// The editor's picture with the colour the drawing tools paint with.
struct Picture {
    PointColorTable PointColor{};
    PaletteTable Palette{};
    std::int32_t CurrentColor = 1;
};

}  // namespace whirlan::editor
