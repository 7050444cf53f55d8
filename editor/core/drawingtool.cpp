// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/drawingtool.h"

#include "editor/core/history.h"
#include "editor/core/tools.h"
#include "platform/core/canvas.h"

namespace whirlan::editor {

// Draws the outline a drag shows and gives the tools their narrow way into the session. The
// context holds just the step name and the drag's start itself; the rest it reaches through
// references, so what a tool changes outlasts it. The tool defaults do nothing and ask for no
// redraw, so a tool overrides just the events it needs.
void drawRubberBand(platform::Canvas& canvas, const RubberBand& band)
{
    if (band.shape == RubberBand::Shape::Line)
        canvas.line(band.from, band.to, band.colour);
    else
        DrawCircle(canvas, band.colour, float(band.from.x()), float(band.from.y()), float(band.to.x()),
                   float(band.to.y()));
}

// Under a map the outline's corners are carried over and joined again, so
// an image of the ellipse keeps the gap of the original where it was.
void drawRubberBand(platform::Canvas& canvas, const RubberBand& band, const QTransform& image)
{
    // With no real map the ellipse goes through DrawCircle instead of being joined corner by
    // corner.
    if (image.isIdentity()) {
        drawRubberBand(canvas, band);
        return;
    }
    if (band.shape == RubberBand::Shape::Line) {
        canvas.line(image.map(band.from), image.map(band.to), band.colour);
        return;
    }
    const std::vector<PixelPos> vertices = rubberBandVertices(float(band.from.x()), float(band.from.y()),
                                                              float(band.to.x()), float(band.to.y()));
    if (vertices.empty())
        return;
    // The caller's pen width is put back at the end; the empty case returned before it was
    // touched.
    const int penWidth = canvas.penWidth();
    canvas.setPenWidth(1);
    // Starting at the first corner makes the first pass a line of no length. No line is added from
    // the last corner to the first, so a gap between them stays open.
    QPointF previous = image.map(QPointF(vertices.front().X, vertices.front().Y));
    for (const PixelPos& v : vertices) {
        const QPointF mapped = image.map(QPointF(v.X, v.Y));
        canvas.line(previous, mapped, band.colour);
        previous = mapped;
    }
    canvas.setPenWidth(penWidth);
}

ToolContext::ToolContext(Parts parts, QString stepName, PixelPos dragStart)
    : m_parts(parts), m_stepName(std::move(stepName)), m_dragStart(dragStart)
{
}

std::uint32_t ToolContext::currentColour() const
{
    const Picture& picture = m_parts.picture;
    return paletteColour(picture.Palette, static_cast<std::uint8_t>(picture.CurrentColor));
}

int ToolContext::dotAt(double x, double y) const
{
    return m_parts.dots.dotAt(m_parts.picture.PointColor, x, y);
}

void ToolContext::setCurrentColour(std::int32_t colourIndex)
{
    m_parts.picture.CurrentColor = colourIndex;
}

int ToolContext::setDotAt(double x, double y, std::int16_t button)
{
    const Picture& picture = m_parts.picture;
    return SetDotAt(m_parts.dots, picture.PointColor, x, y, button, picture.CurrentColor, m_parts.setCell);
}

int ToolContext::setNearestDot(std::int16_t x, std::int16_t y, std::int16_t button)
{
    return SetNearestDot(m_parts.dots, x, y, button, m_parts.picture.CurrentColor, m_parts.setCell);
}

void ToolContext::setCell(int cell, std::uint8_t colour)
{
    m_parts.setCell(cell, colour);
}

void ToolContext::record(const std::function<void()>& change)
{
    m_parts.history.record(m_stepName, change);
}

void ToolContext::startStep()
{
    // The open step lives in the history, not here, so a later event's context can close it.
    m_parts.history.startStep(m_stepName);
}

void ToolContext::finishStep()
{
    m_parts.history.finishStep();
}

void ToolContext::showRubberBand(const RubberBand& band)
{
    m_parts.rubberBand = band;
}

void ToolContext::showBusy()
{
    // The callback may be unset, and calling an empty std::function would throw.
    if (m_parts.showBusy)
        m_parts.showBusy();
}

Redraw DrawingTool::move(ToolContext&, float, float, std::int16_t)
{
    return Redraw::Nothing;
}

Redraw DrawingTool::release(ToolContext&, float, float, std::int16_t)
{
    return Redraw::Nothing;
}

// A tool that opens a step at its press must override this, or the step would stay open when no
// release comes.
Redraw DrawingTool::abandon(ToolContext&)
{
    return Redraw::Nothing;
}

}  // namespace whirlan::editor
