// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/drawingtool.h"

namespace whirlan::editor {

// Pick Colour: the press makes the colour of the dot under the pointer the
// drawing colour, with any button. An off dot, a colour index above 7 (from
// a foreign project file) or a press beside every dot leaves it as it was:
// only the seven chip colours can be drawn with.
class PickColourTool final : public DrawingTool {
public:
    QString stepName() const override;
    Redraw press(ToolContext& context, float x, float y, std::int16_t button) override;
};

}  // namespace whirlan::editor
