// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/drawingtool.h"

namespace whirlan::editor {

// Fill: the press takes the connected region of the pressed cell's colour
// (along the rings and across them) to the button's colour, the left
// button's drawing colour or off, as one step. A press beside every dot
// does nothing.
class FillTool final : public DrawingTool {
public:
    QString stepName() const override;
    Redraw press(ToolContext& context, float x, float y, std::int16_t button) override;
};

}  // namespace whirlan::editor
