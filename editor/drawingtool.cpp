// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/drawingtool.h"

#include "editor/history.h"
#include "editor/tools.h"
#include "platform/core/canvas.h"

namespace whirlan::editor {

void drawRubberBand(platform::Canvas& canvas, const RubberBand& band)
{
    // For the ellipse, band.from is the centre and band.to sets the half-axes; for the line they
    // are simply its two ends.
    if (band.shape == RubberBand::Shape::Line)
        canvas.line(band.from, band.to, band.colour);
    else
        DrawCircle(canvas, band.colour, float(band.from.x()), float(band.from.y()), float(band.to.x()),
                   float(band.to.y()));
}

ToolContext::ToolContext(Parts parts, QString stepName, PixelPos dragStart)
    : m_parts(parts), m_stepName(std::move(stepName)), m_dragStart(dragStart)
{
}

std::uint32_t ToolContext::currentColour() const
{
    const Picture& picture = m_parts.picture;
    // CurrentColor is cut to its low byte before the palette lookup, the same narrowing dotColour
    // applies to the left button.
    return paletteColour(picture.Palette, static_cast<std::uint8_t>(picture.CurrentColor));
}

int ToolContext::setDotAt(std::int16_t x, std::int16_t y, std::int16_t button)
{
    const int cell = m_parts.dots.dotAt(x, y);
    // Cell 0 means no dot was hit; nothing is set then, and the caller sees the 0.
    if (cell != 0)
        setCell(cell, dotColour(button, m_parts.picture.CurrentColor));
    return cell;
}

// Unlike setDotAt, this ignores what the dots look like: it goes by distance alone, which suits
// the steps of a line.
int ToolContext::setNearestDot(std::int16_t x, std::int16_t y, std::int16_t button)
{
    const int cell = m_parts.dots.nearestDot(x, y);
    if (cell != 0)
        setCell(cell, dotColour(button, m_parts.picture.CurrentColor));
    return cell;
}

void ToolContext::setCell(int cell, std::uint8_t colour)
{
    // Both dot setters end here, so anything the session's setter adds applies to their cells too.
    m_parts.setCell(cell, colour);
}

// Suits a change made within one call; startStep and finishStep instead bracket one that spreads
// over several mouse events, such as a Pen stroke.
void ToolContext::record(const std::function<void()>& change)
{
    m_parts.history.record(m_stepName, change);
}

void ToolContext::startStep()
{
    m_parts.history.startStep(m_stepName);
}

void ToolContext::finishStep()
{
    m_parts.history.finishStep();
}

void ToolContext::showRubberBand(const RubberBand& band)
{
    // Only stores the band; drawing it is left to drawRubberBand.
    m_parts.rubberBand = band;
}

void ToolContext::showBusy()
{
    // The callback is optional, and without one the call does nothing.
    if (m_parts.showBusy)
        m_parts.showBusy();
}

// These defaults let a tool override only the events it needs: PointTool acts at the press alone
// and inherits all three.
Redraw DrawingTool::move(ToolContext&, float, float, std::int16_t)
{
    return Redraw::Nothing;
}

Redraw DrawingTool::release(ToolContext&, float, float, std::int16_t)
{
    return Redraw::Nothing;
}

Redraw DrawingTool::abandon(ToolContext&)
{
    return Redraw::Nothing;
}

}  // namespace whirlan::editor
