// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/drawingtool.h"
#include "editor/core/geometry.h"
#include "editor/core/model.h"
#include "editor/core/symmetry.h"
#include "editor/core/toolbox.h"
#include "editor/core/tools.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace whirlan::editor {

class PictureHistory;

// What a mouse event on the canvas asks of the window.
struct CanvasReply {
    Redraw redraw = Redraw::Nothing;
    // The event's button draws (left, right or middle); while such a button
    // is held the window redraws the dots at the redraw interval.
    bool drawingButton = false;
};

// The gesture on the canvas, all of it in one place: the tools and the one
// chosen, the buttons held, the drag under way and its start, the dot lookup
// the tools hit-test with, the symmetry and the setter every cell a tool sets
// goes through. The history is only told that a gesture holds it and when it
// lets go; it never sees a button.
class CanvasGesture {
public:
    // What the gesture works on: the document's picture and history, the
    // view's dot positions and rubber band.
    struct Surroundings {
        Picture& picture;
        PictureHistory& history;
        const DotPositions& positions;
        std::optional<RubberBand>& rubberBand;
    };
    explicit CanvasGesture(Surroundings surroundings);
    CanvasGesture(const CanvasGesture&) = delete;
    CanvasGesture& operator=(const CanvasGesture&) = delete;

    // A tool chosen during a gesture (from the keyboard) ends the gesture of
    // the one before, as losing the mouse does, so its step is made whole.
    Redraw setTool(Tool tool);
    Tool tool() const { return m_tool; }

    // The mouse events, in canvas pixels. A press of a button already held
    // means its release never arrived: the gesture before it counts as ended.
    CanvasReply press(std::int16_t button, float x, float y);
    CanvasReply move(std::int16_t buttons, float x, float y);
    CanvasReply release(std::int16_t button, float x, float y);
    // The window lost the mouse while a button was held on the canvas: the
    // gesture ends without its release.
    Redraw mouseLost();
    // A button is held on the canvas.
    bool underWay() const { return m_buttonsHeld != 0; }

    // The cell a press of Point at this canvas pixel would set, 0 for none.
    int cellAt(float x, float y);

    void setSymmetry(const Symmetry& symmetry) { m_symmetry = symmetry; }
    const Symmetry& symmetry() const { return m_symmetry; }
    // Every cell a tool or the text sets goes through here; the default
    // writes the cell and its images under the symmetry.
    void setCellSetter(CellSetter setCell) { m_setCell = std::move(setCell); }
    const CellSetter& cellSetter() const { return m_setCell; }
    // Called before work that may take a moment, so the wait pointer shows.
    void setBusyHook(std::function<void()> showBusy) { m_showBusy = std::move(showBusy); }

private:
    ToolContext toolContext();
    // Ends the gesture under way without its release.
    Redraw abandon();
    void hold(std::int16_t button);
    void letGo(std::int16_t button);

    Surroundings m_surroundings;
    Toolbox m_toolbox;
    Tool m_tool = Tool::Point;
    std::int16_t m_buttonsHeld = 0;
    // Between a press and the next release: the tool's moves count.
    bool m_dragging = false;
    PixelPos m_dragStart;
    DotLookup m_dotLookup;
    Symmetry m_symmetry;
    CellSetter m_setCell;
    std::function<void()> m_showBusy;
};

}  // namespace whirlan::editor
