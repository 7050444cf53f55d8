// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/pickcolourtool.h"

#include <QCoreApplication>

namespace whirlan::editor {

// Picking changes no cell, so it never makes a step; the name is there for
// the interface.
QString PickColourTool::stepName() const
{
    return QCoreApplication::translate("whirlan::editor::DrawingTool", "Pick Colour");
}

Redraw PickColourTool::press(ToolContext& context, float x, float y, std::int16_t)
{
    const int cell = context.dotAt(x, y);
    if (cell == 0)
        return Redraw::Nothing;
    const std::uint8_t colour = context.picture().PointColor[static_cast<std::size_t>(cell)];
    if (colour != kColourOff && colour <= kLastColour)
        context.setCurrentColour(colour);
    return Redraw::Nothing;
}

}  // namespace whirlan::editor
