// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/cellfootprint.h"
#include "display/light.h"
#include "editor/core/geometry.h"
#include "editor/core/model.h"

#include <QImage>

#include <array>
#include <cstdint>

namespace whirlan::editor {

using display::kFullLight;
using display::linearLight;

// The light each cell should give, channel by channel (red, green, blue),
// indexed by ring * 256 + sector - 1.
using CellLight = std::array<std::array<std::int32_t, 3>, kCellCount>;

// What the composed photograph shows under each cell: the mean light of the
// four pixels Trace reads there, with the same split of a pixel off the
// picture (-1, red).
CellLight cellLightOf(const QImage& photo, const PositionTable& PointPos);

// The eight colours that come closest to the light, seen from a few steps
// away: an error diffusion over the rings, then a search that keeps every
// change of a cell (or exchange of a channel with a neighbour) that lowers
// the error of the picture as a viewer's eye blurs it, weighed once mostly
// for a viewer a few steps away and once for a nearer one too. Of the two,
// the one that looks closer to the ideal display through the display view
// is kept, or the plain trace of the same light where that looks closer at
// either distance (a night sky of faint light, where lone dots stand out
// more than the dark they replace). A last search then flips single
// channels where that view, compared pixel by pixel, looks closer at both
// distances (seenrefinement.h). The first searches' integer arithmetic
// gives the same cells on every machine; the judging and the last search
// work in floating point, so a near tie could fall otherwise on another.
void ditherLight(const CellLight& light, PointColorTable& PointColor);
// The same, held against a plain trace of the photograph itself.
void ditherLight(const CellLight& light, const PointColorTable& plain, PointColorTable& PointColor);

// Each cell the nearest of the eight colours to its light, channel by
// channel, without passing any error on.
void nearestLight(const CellLight& light, PointColorTable& PointColor);

// Only the error diffusion, the search's starting point.
void diffuseLight(const CellLight& light, PointColorTable& PointColor);

// "Trace" with "Dither" on, the dithered counterpart of TraceCells: replaces
// every cell 1..8192 from what the composed photograph shows at the cells'
// positions, never looking further from it than the plain trace at the
// thresholds' start values.
void DitherCells(const QImage& photo, const PositionTable& PointPos, PointColorTable& PointColor);

// Where each ring's cells lie as a viewer sees them: the display's footprints,
// whose bands lie between the canvas's grid circles.
using display::ringInnerRadius;
static_assert(display::kInnerRadius == kInnerRadius && display::kRingPitch == kRingPitch &&
              display::kRingCount == kRingCount && display::kSectorCount == kSectorCount);

}  // namespace whirlan::editor
