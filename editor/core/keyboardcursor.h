// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"

namespace whirlan::editor {

// The cell the keyboard draws at: a ring (0 innermost) and a sector (1 just
// clockwise of the line pointing right). Rings stop at the innermost and the
// outermost; sectors go round.
struct KeyboardCursor {
    int ring = kRingCount / 2;
    int sector = 1;

    int cell() const { return cellNumber(ring, sector); }
};

enum class CursorStep { Outward, Inward, Clockwise, Anticlockwise };

KeyboardCursor stepCursor(KeyboardCursor cursor, CursorStep step);
// The cursor at a cell of the picture (1..8192).
KeyboardCursor cursorAtCell(int cell);

}  // namespace whirlan::editor
