// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"
#include "format/memoryimage.h"

#include <QSize>

#include <array>
#include <cstdint>

namespace whirlan::platform {
class Canvas;
}

// Where the rings and the dots lie on the canvas and in the preview box.
namespace whirlan::editor {

// Angles are walked from 0 by adding these steps while the angle is at most
// kAngleLimit; the sector step is the memory image's column step, the half
// step has its own decimals, close to 2*pi/512.
inline constexpr double kSectorStep = format::kAngleStep;
inline constexpr double kHalfSectorStep = 0.0122718463030851;
inline constexpr double kAngleLimit = 6.282;
// Each dot sits this far clockwise of its sector's grid line.
inline constexpr double kDotAngleOffset = 0.01;

// The editor's canvas is the window's client area.
inline constexpr int kClientWidth = 795;
inline constexpr int kClientHeight = 722;

inline constexpr int kInnerRadius = 20;  // times the zoom factor
inline constexpr int kRingPitch = 10;
inline constexpr int kLastRingRadius = 330;  // times the zoom factor, inclusive
inline constexpr int kDotRadiusAdd = 4;
inline constexpr int kGridOuterRadius = 340;

struct PixelPos {
    std::int16_t X = 0;
    std::int16_t Y = 0;
};
using PositionTable = std::array<PixelPos, kPointColorSize>;

// Where every cell's dot lies on the canvas and in the preview box.
struct DotPositions {
    PositionTable PointPos{};
    PositionTable PreviewPos{};
};

struct Centre {
    int x = 0;
    int y = 0;
};
// The centre of a drawing area: half its size, rounded half to even.
Centre centreOf(QSize innerSize);

// Fills the positions for the given zoom factor (1, 2, 4 or 8) and returns how
// many cells it filled. Factors 4 and 8 would need more rings than the tables
// hold; filling stops at the table's last entry.
int MakePoints(std::int16_t Magnifier, QSize canvasSize, QSize previewSize, DotPositions& positions);
// The same for the canvas and the preview box as they are now; leaves the
// canvas drawing in black, as every MakePoints does.
int MakePoints(std::int16_t Magnifier, platform::Canvas& canvas, const platform::Canvas& preview,
               DotPositions& positions);

}  // namespace whirlan::editor
