// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/import.h"

#include "editor/core/export.h"

namespace whirlan::editor {

namespace {

// The three LED states of a colour as one key: 1 for a dark LED, blue in
// bit 2, green in bit 1, red in bit 0.
constexpr int kDarkBlue = 4;
constexpr int kDarkGreen = 2;
constexpr int kDarkRed = 1;

}  // namespace

PointColorTable pictureFromImage(const format::MemoryImage& image, const ColourOffsets& offsets)
{
    const ColorBitsTable ColorBits = makeColorBits();
    std::array<std::uint8_t, 8> colourOfKey{};
    for (std::uint8_t colour = 0; colour <= kLastColour; ++colour) {
        const auto& bits = ColorBits[colour];
        const int key = (bits[std::size_t(LedChannel::Blue)] ? kDarkBlue : 0) |
                        (bits[std::size_t(LedChannel::Green)] ? kDarkGreen : 0) |
                        (bits[std::size_t(LedChannel::Red)] ? kDarkRed : 0);
        colourOfKey[std::size_t(key)] = colour;
    }

    // Each cell's three LEDs are found in three different columns; each
    // column sets one bit of the key of the cell it sampled.
    std::array<std::uint8_t, kPointColorSize> keys{};
    using format::LedColour;
    for (int i = 1; i <= kColumnCount; ++i) {
        const SamplingSectors s = samplingSectors(i, offsets);
        for (int q = 0; q < kRingCount; ++q) {
            const auto dark = [&](LedColour led, int bit) {
                return format::isLit(image, i, format::ledRow(q, led)) ? 0 : bit;
            };
            keys[std::size_t(cellNumber(q, s.Pb))] |= std::uint8_t(dark(LedColour::Red, kDarkRed));
            keys[std::size_t(cellNumber(q, s.P0))] |= std::uint8_t(dark(LedColour::Blue, kDarkBlue));
            keys[std::size_t(cellNumber(q, s.Pg))] |= std::uint8_t(dark(LedColour::Green, kDarkGreen));
        }
    }

    PointColorTable PointColor{};
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        PointColor[std::size_t(cell)] = colourOfKey[keys[std::size_t(cell)]];
    return PointColor;
}

}  // namespace whirlan::editor
