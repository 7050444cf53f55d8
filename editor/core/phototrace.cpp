// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/phototrace.h"

#include "editor/core/dither.h"

namespace whirlan::editor {

// Adjusts the composed photograph once, then hands it to the tracer that the mode selects; the
// thresholds matter only to Thresholds mode and the dither strength only to Dither.
void tracePhoto(const QImage& composed, const PositionTable& PointPos, const TraceSettings& settings,
                PointColorTable& PointColor)
{
    const QImage photo = adjustedPhoto(composed, settings.adjustment);
    switch (settings.mode) {
    case TraceMode::Thresholds:
        TraceCells(photo, PointPos, settings.thresholds, PointColor);
        return;
    case TraceMode::Nearest:
        nearestLight(cellLightOf(photo, PointPos), PointColor);
        return;
    case TraceMode::Dither:
        // At 100 or more the photograph is dithered directly; at 60, say, its cell light is first
        // drawn towards dark or full, in place, so that ditherLight works on the weakened values.
        if (settings.adjustment.ditherStrength >= kFullDitherStrength) {
            DitherCells(photo, PointPos, PointColor);
        } else {
            CellLight light = cellLightOf(photo, PointPos);
            weakenForDither(light, settings.adjustment.ditherStrength);
            ditherLight(light, PointColor);
        }
        return;
    }
}

}  // namespace whirlan::editor
