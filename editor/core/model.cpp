// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/model.h"

namespace whirlan::editor {

PaletteTable makePalette()
{
    PaletteTable Palette{};
    Palette[0] = 0x000000;  // black (off)
    Palette[1] = 0x0000FF;  // red
    Palette[2] = 0x00FFFF;  // yellow
    Palette[3] = 0x00FF00;  // green
    Palette[4] = 0xFFFF00;  // cyan
    Palette[5] = 0xFF0000;  // blue
    Palette[6] = 0xFF00FF;  // magenta
    Palette[7] = 0xFFFFFF;  // white
    return Palette;
}

std::uint32_t paletteColour(const PaletteTable& Palette, std::uint8_t colourIndex)
{
    return Palette[colourIndex < Palette.size() ? colourIndex : Palette.size() - 1];
}

void clearCells(PointColorTable& PointColor)
{
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        PointColor[cell] = kColourOff;
}

void invertCells(PointColorTable& PointColor)
{
    // The index is inverted, not the colour: red (1) becomes magenta (6).
    for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
        const std::uint8_t v = PointColor[cell];
        PointColor[cell] = v <= kLastColour ? static_cast<std::uint8_t>(kLastColour - v) : kColourOff;
    }
}

}  // namespace whirlan::editor
