// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/penstroke.h"

namespace whirlan::editor {

void PlotStrokeGap(float x1, float y1, float x2, float y2, std::int16_t button, const DotSetter& setDot)
{
    // PlotLine's first call is at (x2, y2) and its last at (x1, y1): each call
    // is passed on once the next has shown it was not the last.
    bool first = true;
    bool pending = false;
    std::int16_t pendingX = 0;
    std::int16_t pendingY = 0;
    PlotLine(x1, y1, x2, y2, button, [&](std::int16_t x, std::int16_t y, std::int16_t b) {
        if (first) {
            first = false;
            return;
        }
        if (pending)
            setDot(pendingX, pendingY, b);
        pending = true;
        pendingX = x;
        pendingY = y;
    });
}

}  // namespace whirlan::editor
