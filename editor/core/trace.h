// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/geometry.h"
#include "editor/core/model.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace whirlan::editor {

// One threshold per colour channel, set by the "Color Threshold" scroll bars.
struct Thresholds {
    std::uint8_t R = 128;
    std::uint8_t G = 128;
    std::uint8_t B = 128;
};

// The colour index for a cell's average colour. Each channel must lie
// strictly above or below its threshold; one channel on its threshold gives 0.
std::uint8_t classifyAverage(std::uint8_t red, std::uint8_t green, std::uint8_t blue, Thresholds thresholds);

// The per-channel average of the four pixels (px, py) .. (px + 1, py + 1) of
// the photograph as composed (composePhoto), each sum truncated by the
// division by 4. A pixel off the picture reads as -1, which splits into red
// 255, green 0, blue 0.
struct AverageColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};
AverageColour averageAt(const QImage& photo, int px, int py);

// The four pixels Trace reads for a dot at p, in its order ((px, py),
// (px + 1, py), (px, py + 1), (px + 1, py + 1)), as 0xBBGGRR; a pixel off
// the picture reads as -1. The dithered trace reads the same.
using CellPixels = std::array<std::int32_t, 4>;
CellPixels cellPixels(const QImage& photo, PixelPos p);

// The design's split of a read pixel into red (the low byte), green and blue;
// integer division truncates towards zero, so -1 gives (255, 0, 0).
std::array<int, 3> pixelChannels(std::int32_t c);

// "Trace": replaces every cell 1..8192 by the class of the average colour
// that the composed photograph shows at the cell's position.
void TraceCells(const QImage& photo, const PositionTable& PointPos, Thresholds thresholds,
                PointColorTable& PointColor);

}  // namespace whirlan::editor
