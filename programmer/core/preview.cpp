// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/core/preview.h"

#include "platform/core/canvas.h"
#include "platform/core/colour.h"
#include "platform/core/rounding.h"
#include "programmer/core/memoryimage.h"

#include <QPalette>

#include <cmath>

namespace whirlan::programmer {

namespace {

// A dot 2 pixels wide: the square whose top left pixel is the LED's position.
void drawDot(platform::Canvas& canvas, int x, int y, std::uint32_t colour)
{
    // Covers x to x + 1 and y to y + 1, so the dot extends right and down from its position.
    for (int dy = 0; dy < kDotWidth; ++dy)
        for (int dx = 0; dx < kDotWidth; ++dx)
            canvas.setPixel(x + dx, y + dy, colour);
}

}  // namespace

std::uint32_t previewBackground(const QPalette& palette)
{
    return platform::bgrFromRgb(palette.color(QPalette::Window).rgb());
}

void BuildPreviewGeometry(LedSpotTable& spots)
{
    // Accumulated, not multiplied: the display steps its angle the same way.
    double angle = 0.0;
    // Columns and rows count from 1 throughout the table. All rows of a column share one angle:
    // column 1 lies at 0, column 2 at one step, column 3 at two.
    for (int column = 1; column <= kPreviewColumns; ++column) {
        for (int row = kPreviewRows; row >= 1; --row) {
            // Each row up moves the LED 2 pixels along its radius, from near the rim at row 1
            // towards the centre. In column 1 the sine is 0, so Y equals the centre and X is the
            // centre plus r.
            const double r = kPreviewCentre - 2.0 * row;
            auto& spot = spots.at(column, row);
            spot.X = platform::roundToInt16(r * std::cos(angle) + kPreviewCentre);
            spot.Y = platform::roundToInt16(r * std::sin(angle) + kPreviewCentre);
        }
        angle += kColumnStep;
    }
    for (int column = 1; column <= kPreviewColumns; ++column) {
        for (int row = 1; row <= kPreviewRows; ++row) {
            auto& spot = spots.at(column, row);
            spot.Color = kRowColours[static_cast<std::size_t>(format::ledColourOfRow(row))];
            // Starts every LED dark, which lightLeds() relies on.
            spot.Lit = 0;
        }
    }
}

void lightLeds(LedSpotTable& spots, const format::MemoryImage& image)
{
    // Only sets Lit and leaves dark LEDs untouched, so the table must come with its flags at 0, as
    // BuildPreviewGeometry() leaves them.
    for (int column = 1; column <= kPreviewColumns; ++column)
        for (int row = 1; row <= kPreviewRows; ++row)
            if (format::isLit(image, column, row))
                spots.at(column, row).Lit = 1;
}

void cellLightsOf(const LedSpotTable& spots, display::CellLights& light)
{
    for (int column = 1; column <= kPreviewColumns; ++column)
        for (int ring = 0; ring < format::kRingCount; ++ring) {
            // Gathers the three single-colour rows of a ring into one cell, each colour either
            // fully on or off.
            const auto lit = [&](format::LedColour colour) {
                return spots.at(column, format::ledRow(ring, colour)).Lit == 1 ? 1.0f : 0.0f;
            };
            // The table's columns start at 1 and the cells' at 0, hence the minus one.
            light[std::size_t(display::cellIndex(ring, column - 1))] = {
                lit(format::LedColour::Red), lit(format::LedColour::Green), lit(format::LedColour::Blue)};
        }
}

std::optional<platform::Failure> ShowMemoryPreview(LedSpotTable& spots, const QString& MemoryFileName,
                                                   platform::Canvas& previewArea)
{
    // An unreadable file returns here, before the table or the canvas has been touched, so the
    // earlier picture stays.
    ImageFile file;
    if (auto failure = readImageFile(MemoryFileName, file))
        return failure;
    showMemoryImage(spots, file.image, previewArea);
    return std::nullopt;
}

void showMemoryImage(LedSpotTable& spots, const MemoryImage& image, platform::Canvas& previewArea)
{
    lightLeds(spots, image);

    // Only lit LEDs are drawn below, so the dots of an earlier picture would remain without this.
    previewArea.clear();
    for (int column = 1; column <= kPreviewColumns; ++column) {
        for (int row = 1; row <= kPreviewRows; ++row) {
            const auto& spot = spots.at(column, row);
            if (spot.Lit == 1)
                drawDot(previewArea, spot.X, spot.Y, spot.Color);
        }
    }
}

}  // namespace whirlan::programmer
