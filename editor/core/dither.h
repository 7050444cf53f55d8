// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/geometry.h"
#include "editor/core/model.h"

#include <QImage>

#include <array>
#include <cstdint>

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::editor {

// Light as the display's LEDs give it: linear in the number of photons, 0 for
// a dark LED and kFullLight for a lit one. The eight colours are the corners
// of the cube, so each channel of a cell is one bit of light.
inline constexpr std::int32_t kFullLight = 1 << 16;

// The light of one 8-bit sRGB channel value, kFullLight for 255.
std::int32_t linearLight(int srgb);

// The light each cell should give, channel by channel (red, green, blue),
// indexed by ring * 256 + sector - 1.
using CellLight = std::array<std::array<std::int32_t, 3>, kCellCount>;

// What the canvas shows under each cell: the mean light of the four pixels
// Trace reads there, with the same split of a pixel off the canvas (-1, red).
CellLight cellLightOf(const QImage& canvasImage, const PositionTable& PointPos);

// The eight colours that come closest to the light, seen from a few steps
// away: an error diffusion over the rings, then a search that keeps every
// change of a cell (or exchange of a channel with a neighbour) that lowers
// the error of the picture as a viewer's eye blurs it, at two distances.
// Integer arithmetic only, so every machine gives the same cells.
void ditherLight(const CellLight& light, PointColorTable& PointColor);

// Only the error diffusion, the search's starting point.
void diffuseLight(const CellLight& light, PointColorTable& PointColor);

// The dithered counterpart of TraceCells: replaces every cell 1..8192 from
// what the canvas shows at the cells' positions.
void DitherCells(const platform::Canvas& canvas, const PositionTable& PointPos, PointColorTable& PointColor);

// "Trace" with "Dither" on: clears the canvas as Trace does, then dithers.
void clearAndDither(platform::Canvas& canvas, const PositionTable& PointPos, PointColorTable& PointColor);

// Where each ring's cells lie, as a viewer sees them: ring q fills the band
// between the grid circles of radius 20 + 10 q and 30 + 10 q, sector s the
// angles between its grid lines.
inline constexpr double ringInnerRadius(int ring)
{
    return kInnerRadius + kRingPitch * ring;
}

}  // namespace whirlan::editor
