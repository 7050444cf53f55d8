// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/dither.h"

#include <QImage>

#include <functional>
#include <optional>

namespace whirlan::editor {

// "Photo" > "Adjust...": how the photograph is changed before it is traced.
// At the defaults nothing changes, so Trace is what it was without them.
struct PhotoAdjustment {
    int brightness = 0;  // -100 (black) .. 100 (white)
    int contrast = 0;    // -100 (flat grey) .. 100 (each channel to its nearer end)
    int saturation = 0;  // -100 (grey) .. 100 (colours twice as far from grey)
    // How far the dither mixes: 100 % as "Dither" always has, 0 % none at
    // all, each cell the nearest of the eight colours.
    int ditherStrength = 100;

    bool changesPhoto() const { return brightness != 0 || contrast != 0 || saturation != 0; }
};

inline bool operator==(const PhotoAdjustment& a, const PhotoAdjustment& b)
{
    return a.brightness == b.brightness && a.contrast == b.contrast && a.saturation == b.saturation &&
           a.ditherStrength == b.ditherStrength;
}
inline bool operator!=(const PhotoAdjustment& a, const PhotoAdjustment& b)
{
    return !(a == b);
}

inline constexpr int kMostAdjustment = 100;
inline constexpr int kFullDitherStrength = 100;

// The photograph as composed under the grid with brightness, contrast and
// saturation applied, pixel by pixel in its sRGB values: brightness moves
// each value towards black or white, contrast stretches the values away from
// the middle grey (or towards it), saturation moves a pixel away from its
// grey of the same luma (or towards it). Unchanged, the very image is given
// back.
QImage adjustedPhoto(const QImage& composed, const PhotoAdjustment& adjustment);

// The light the dither is asked for at a strength below 100 %: each channel
// drawn from what it should be towards its nearer end (dark or full), by the
// part of the way the strength leaves out. At 0 % every channel lies on an
// end, where the dither has no error to mix and gives the nearest colour.
void weakenForDither(CellLight& light, int strengthPercent);

// Asks the user for an adjustment, starting from `start`, and calls `preview`
// with it at the start and after changes while the question is open (with
// the latest only, when changes come faster than the previews). Nothing when
// the user cancelled. `dithered`: the trace has a strength to set. The
// editor's is the "Adjust Photograph" dialog; tests pass their own.
using AdjustmentPrompt = std::function<std::optional<PhotoAdjustment>(
    const PhotoAdjustment& start, bool dithered, const std::function<void(const PhotoAdjustment&)>& preview)>;

}  // namespace whirlan::editor
