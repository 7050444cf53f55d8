// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/tools.h"

#include <cstdint>

namespace whirlan::editor {

// A Pen stroke is continuous: between two positions the mouse reported, at
// any speed, it paints what Line would paint there. This walks the points
// strictly between (x1, y1) and (x2, y2), as PlotLine walks them from
// (x2, y2) back, and calls setDot (SetNearestDot in the editor) at each; the
// two positions themselves are the Pen's own, which take the dot under them.
void PlotStrokeGap(float x1, float y1, float x2, float y2, std::int16_t button, const DotSetter& setDot);

}  // namespace whirlan::editor
