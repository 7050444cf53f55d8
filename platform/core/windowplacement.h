// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

namespace whirlan::platform {

// Where a window whose frame is `frame` large opens so that it leaves
// `keepInSight` (a part of another window on the screen, such as the canvas
// a dialog previews on) uncovered, and the windows already open at `avoid`
// too: right of it, else left of it, below or above, `gap` pixels away,
// along each side also just past each window to avoid, and always inside
// `available`, the screen's free area. Where no place covers none of them,
// the place inside `available` that covers the least of them together, the
// first of equals in that order. A frame larger than `available` is put at
// its top left corner.
QPoint placeBeside(const QSize& frame, const QRect& keepInSight, const QRect& available,
                   const QVector<QRect>& avoid = {}, int gap = 8);

}  // namespace whirlan::platform
