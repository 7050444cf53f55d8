// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace whirlan::editor {

// Moves a window of `owner` (a dialog, the display view, the manual) to
// where it leaves what `keepInSight` shows of itself (the canvas a dialog
// previews on, or the owner itself, frame and all) uncovered, and the
// owner's other windows that are open, inside the screen's free area; with
// the frame the desktop adds, as it adds it to the owner.
void placeBeside(QWidget& window, const QWidget& owner, const QWidget& keepInSight);

}  // namespace whirlan::editor
