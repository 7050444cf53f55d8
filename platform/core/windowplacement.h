// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace whirlan::platform {

// Where a window whose frame is `frame` large opens so that it leaves
// `keepInSight` (a part of another window on the screen, such as the canvas
// a dialog previews on) uncovered: right of it, else left of it, below or
// above, `gap` pixels away, and always inside `available`, the screen's free
// area. Where no side has room, the place inside `available` that covers the
// least of `keepInSight`, the first of equals in that order. A frame larger
// than `available` is put at its top left corner.
QPoint placeBeside(const QSize& frame, const QRect& keepInSight, const QRect& available, int gap = 8);

}  // namespace whirlan::platform
