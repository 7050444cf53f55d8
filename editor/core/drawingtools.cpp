// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/drawingtools.h"

#include "editor/core/penstroke.h"
#include "editor/core/tools.h"
#include "platform/core/rounding.h"

#include <QCoreApplication>

namespace whirlan::editor {

using platform::roundToInt16;

// Turns mouse gestures into dots, each gesture one undo step. Point does its work at the press.
// Pen carries its last position and a moved flag from event to event, with the step held open in
// between. Line and Circle keep no state of their own: they take the start from the context and
// touch cells only at the release.
QString PointTool::stepName() const
{
    return QCoreApplication::translate("whirlan::editor::DrawingTool", "Point");
}

Redraw PointTool::press(ToolContext& context, float x, float y, std::int16_t button)
{
    context.record([&] { context.setDotAt(x, y, button); });
    return Redraw::All;
}

QString PenTool::stepName() const
{
    return QCoreApplication::translate("whirlan::editor::DrawingTool", "Pen");
}

Redraw PenTool::press(ToolContext& context, float x, float y, std::int16_t)
{
    // A stroke is one step from its press to its release.
    context.startStep();
    m_previous = QPointF(x, y);
    m_moved = false;
    return Redraw::Nothing;
}

// The dots of a stroke show at the redraw timer's pace, not at every move.
Redraw PenTool::move(ToolContext& context, float x, float y, std::int16_t buttons)
{
    const auto setNearest = [&](std::int16_t px, std::int16_t py, std::int16_t b) {
        context.setNearestDot(px, py, b);
    };
    // The press painted nothing, so the first move paints its point, with the buttons this move
    // reports.
    if (!m_moved) {
        context.setDotAt(m_previous.x(), m_previous.y(), buttons);
        m_moved = true;
    }
    // The gap must be filled before m_previous advances, or it would have no length. A press at x
    // 10 with moves to 20 and 35 sets the dot at 10, fills 10 to 20, sets 20, fills 20 to 35, then
    // sets 35.
    PlotStrokeGap(float(m_previous.x()), float(m_previous.y()), x, y, buttons, setNearest);
    context.setDotAt(x, y, buttons);
    m_previous = QPointF(x, y);
    return Redraw::Nothing;
}

Redraw PenTool::release(ToolContext& context, float, float, std::int16_t)
{
    // The release position is not painted; the stroke ends where the last move left it.
    context.finishStep();
    return Redraw::All;
}

Redraw PenTool::abandon(ToolContext& context)
{
    context.finishStep();
    return Redraw::All;
}

Redraw RubberBandTool::press(ToolContext&, float, float, std::int16_t)
{
    return Redraw::Nothing;
}

Redraw RubberBandTool::move(ToolContext& context, float x, float y, std::int16_t)
{
    const PixelPos start = context.dragStart();
    // Each move replaces the band, and only a full redraw clears the previous outline.
    context.showRubberBand({shape(), QPointF(start.X, start.Y), QPointF(x, y), context.currentColour()});
    return Redraw::All;
}

Redraw RubberBandTool::release(ToolContext& context, float x, float y, std::int16_t button)
{
    const PixelPos start = context.dragStart();
    context.showBusy();
    // The whole shape is plotted inside one record call, so a single undo takes it back.
    context.record([&] { plot(context, start, x, y, button); });
    return Redraw::All;
}

QString LineTool::stepName() const
{
    return QCoreApplication::translate("whirlan::editor::DrawingTool", "Line");
}

void LineTool::plot(ToolContext& context, PixelPos start, float x, float y, std::int16_t button) const
{
    PlotLine(start.X, start.Y, x, y, button,
             [&](std::int16_t px, std::int16_t py, std::int16_t b) { context.setNearestDot(px, py, b); });
}

QString CircleTool::stepName() const
{
    return QCoreApplication::translate("whirlan::editor::DrawingTool", "Circle");
}

void CircleTool::plot(ToolContext& context, PixelPos start, float x, float y, std::int16_t button) const
{
    // Tests for the dot under each point, where Line takes the nearest one.
    PlotEllipse(start.X, start.Y, x, y, button,
                [&](std::int16_t px, std::int16_t py, std::int16_t b) { context.setDotAt(px, py, b); });
}

}  // namespace whirlan::editor
