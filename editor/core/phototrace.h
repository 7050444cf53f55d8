// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/geometry.h"
#include "editor/core/model.h"
#include "editor/core/photoadjustment.h"
#include "editor/core/trace.h"

#include <QImage>

namespace whirlan::editor {

// How "Trace" turns the photograph into the eight colours: by the "Color
// Threshold" bars (the design's), by mixing them ("Photo" > "Dither"), or
// each cell the nearest of them in light ("Photo" > "Nearest Colour").
enum class TraceMode { Thresholds, Dither, Nearest };

struct TraceSettings {
    TraceMode mode = TraceMode::Thresholds;
    Thresholds thresholds;
    PhotoAdjustment adjustment;
};

// "Trace" of the photograph as composed under the grid, adjusted first: every
// cell 1..8192 replaced. The editor's Trace, its live adjustment and the
// converter all come here, so they give the same cells.
void tracePhoto(const QImage& composed, const PositionTable& PointPos, const TraceSettings& settings,
                PointColorTable& PointColor);

}  // namespace whirlan::editor
