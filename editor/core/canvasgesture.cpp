// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/canvasgesture.h"

#include "editor/core/history.h"
#include "platform/core/mousebuttons.h"
#include "platform/core/rounding.h"

namespace whirlan::editor {

// Turns the canvas's mouse events into calls of the chosen tool and holds the history while a
// button is down. A press refreshes the dot lookup, notes where the drag starts and gives the tool
// a context; moves reach the tool only until the next release. The buttons held and the drag are
// separate states: with two buttons down, letting one go ends the drag, but the history stays held
// for the other.
CanvasGesture::CanvasGesture(Surroundings surroundings)
    : m_surroundings(surroundings), m_setCell([this](int cell, std::uint8_t colour) {
          // Reads the symmetry at each call, so setSymmetry takes effect without a new setter.
          setSymmetricCell(m_surroundings.picture.PointColor, cell, colour, m_symmetry);
      })
{
}

ToolContext CanvasGesture::toolContext()
{
    return ToolContext({m_surroundings.picture, m_dotLookup, m_surroundings.history, m_setCell,
                        m_surroundings.rubberBand, m_showBusy},
                       m_toolbox.tool(m_tool).stepName(), m_dragStart);
}

void CanvasGesture::hold(std::int16_t button)
{
    // Clears every button, not just this one, so that the test below takes a new hold and the
    // history's holds and releases stay paired.
    if (m_buttonsHeld & button) {
        m_buttonsHeld = 0;
        m_surroundings.history.release();
    }
    if (m_buttonsHeld == 0)
        m_surroundings.history.hold();
    m_buttonsHeld = static_cast<std::int16_t>(m_buttonsHeld | button);
}

void CanvasGesture::letGo(std::int16_t button)
{
    // A button already cleared, as by mouseLost, must not release the history a second time.
    if (!(m_buttonsHeld & button))
        return;
    m_buttonsHeld = static_cast<std::int16_t>(m_buttonsHeld & ~button);
    // Undo and redo asked for meanwhile run now.
    if (m_buttonsHeld == 0)
        m_surroundings.history.release();
}

CanvasReply CanvasGesture::press(std::int16_t button, float x, float y)
{
    if (button == platform::kNoButton)
        return {};
    hold(button);
    const std::int16_t px = platform::roundToInt16(x);
    const std::int16_t py = platform::roundToInt16(y);
    m_dotLookup.update(m_surroundings.positions.PointPos);
    m_dragging = true;
    m_dragStart = {px, py};
    ToolContext context = toolContext();
    return {m_toolbox.tool(m_tool).press(context, x, y, button), true};
}

int CanvasGesture::cellAt(float x, float y)
{
    m_dotLookup.update(m_surroundings.positions.PointPos);
    return m_dotLookup.dotAt(m_surroundings.picture.PointColor, x, y);
}

CanvasReply CanvasGesture::move(std::int16_t buttons, float x, float y)
{
    if (!m_dragging)
        return {};
    ToolContext context = toolContext();
    return {m_toolbox.tool(m_tool).move(context, x, y, buttons), false};
}

CanvasReply CanvasGesture::release(std::int16_t button, float x, float y)
{
    if (button == platform::kNoButton)
        return {};
    m_dragging = false;
    m_dotLookup.update(m_surroundings.positions.PointPos);
    ToolContext context = toolContext();
    Redraw redraw = m_toolbox.tool(m_tool).release(context, x, y, button);
    if (m_surroundings.rubberBand) {
        m_surroundings.rubberBand.reset();
        redraw = Redraw::All;
    }
    // Comes after the tool's release, so the tool finishes its step before any waiting undo or
    // redo runs.
    letGo(button);
    return {redraw, true};
}

Redraw CanvasGesture::abandon()
{
    m_dragging = false;
    ToolContext context = toolContext();
    Redraw redraw = m_toolbox.tool(m_tool).abandon(context);
    if (m_surroundings.rubberBand) {
        m_surroundings.rubberBand.reset();
        redraw = Redraw::All;
    }
    return redraw;
}

Redraw CanvasGesture::setTool(Tool tool)
{
    // Must run before m_tool changes, since abandon speaks to the tool in m_tool. The buttons stay
    // held, and so does the history, until they are let go.
    const Redraw redraw = m_dragging && tool != m_tool ? abandon() : Redraw::Nothing;
    m_tool = tool;
    return redraw;
}

Redraw CanvasGesture::mouseLost()
{
    if (!m_dragging && m_buttonsHeld == 0)
        return Redraw::Nothing;
    const Redraw redraw = abandon();
    m_buttonsHeld = 0;
    m_surroundings.history.release();
    return redraw;
}

}  // namespace whirlan::editor
