// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/keyboardcursor.h"

#include <algorithm>

namespace whirlan::editor {

// Moves the keyboard's drawing position by value: a step takes a cursor and returns the changed
// copy, with rings clamped at both ends and sectors wrapping within 1..256.
KeyboardCursor stepCursor(KeyboardCursor cursor, CursorStep step)
{
    switch (step) {
    case CursorStep::Outward:
        cursor.ring = std::min(cursor.ring + 1, kRingCount - 1);
        break;
    case CursorStep::Inward:
        cursor.ring = std::max(cursor.ring - 1, 0);
        break;
    case CursorStep::Clockwise:
        cursor.sector = cursor.sector % kSectorCount + 1;
        break;
    case CursorStep::Anticlockwise:
        // Adding 254 keeps the remainder from going negative: sector 1 gives 255 % 256 + 1 = 256.
        cursor.sector = (cursor.sector + kSectorCount - 2) % kSectorCount + 1;
        break;
    }
    return cursor;
}

KeyboardCursor cursorAtCell(int cell)
{
    return KeyboardCursor{ringOfCell(cell), sectorOfCell(cell)};
}

}  // namespace whirlan::editor
