// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/cellfootprint.h"
#include "format/memoryimage.h"
#include "platform/core/failure.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QPalette;

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::programmer {

// One LED of the spinning bar at one column of the turn, as the "Preview"
// window draws it.
struct LedSpot {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::uint32_t Color = 0;  // 0xBBGGRR
    std::uint8_t Lit = 0;
};

constexpr int kPreviewColumns = format::kColumnCount;
constexpr int kPreviewRows = format::kLedRowCount;
constexpr int kPreviewCentre = 200;
constexpr double kColumnStep = format::kAngleStep;
// The dot colour of each LED colour, in the order of format::LedColour.
constexpr std::array<std::uint32_t, 3> kRowColours{0x0000FF, 0xFF0000, 0x00FF00};
constexpr int kDotWidth = 2;
// The "Preview" window's drawing area, and its background: the palette's
// window colour.
constexpr int kPreviewAreaWidth = 474;
constexpr int kPreviewAreaHeight = 420;
std::uint32_t previewBackground(const QPalette& palette);

// Every LED of the display, indexed from 1 as the design counts: column
// 1..256, row 1..96 (row 1 is the outermost).
class LedSpotTable {
public:
    LedSpot& at(int column, int row) { return m_spots[index(column, row)]; }
    const LedSpot& at(int column, int row) const { return m_spots[index(column, row)]; }

private:
    static std::size_t index(int column, int row)
    {
        return static_cast<std::size_t>((column - 1) * kPreviewRows + (row - 1));
    }
    std::array<LedSpot, kPreviewColumns * kPreviewRows> m_spots{};
};

// Places every LED on its circle and colours it; nothing lit.
void BuildPreviewGeometry(LedSpotTable& spots);

// Lights every LED that the image switches on; LEDs lit before stay lit.
void lightLeds(LedSpotTable& spots, const format::MemoryImage& image);

// The light of every cell of the display as the table's lit LEDs give it:
// column i lights sector i - 1 of each ring, clockwise from the ray to the
// right, as the bar shows it while it turns; what the "As Seen" view shows.
void cellLightsOf(const LedSpotTable& spots, display::CellLights& light);

// Reads the memory image, lights the LEDs it switches on, clears the window's
// canvas and draws them. On a failure before the clearing, the canvas keeps
// its picture; the failure is returned for the caller's box.
std::optional<platform::Failure> ShowMemoryPreview(LedSpotTable& spots, const QString& MemoryFileName,
                                                   platform::Canvas& previewArea);
// The same with the image read already.
void showMemoryImage(LedSpotTable& spots, const format::MemoryImage& image, platform::Canvas& previewArea);

}  // namespace whirlan::programmer
