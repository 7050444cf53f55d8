// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/filltool.h"

#include "editor/core/fill.h"
#include "editor/core/tools.h"

#include <QCoreApplication>

namespace whirlan::editor {

QString FillTool::stepName() const
{
    return QCoreApplication::translate("whirlan::editor::DrawingTool", "Fill");
}

Redraw FillTool::press(ToolContext& context, float x, float y, std::int16_t button)
{
    const int cell = context.dotAt(x, y);
    if (cell == 0)
        return Redraw::Nothing;
    // The region is found first and painted after, so the cells already
    // painted (and their images) never steer the search.
    const std::vector<int> region = connectedRegion(context.picture().PointColor, cell);
    const std::uint8_t colour = dotColour(button, context.picture().CurrentColor);
    context.record([&] {
        for (const int c : region)
            context.setCell(c, colour);
    });
    return Redraw::All;
}

}  // namespace whirlan::editor
