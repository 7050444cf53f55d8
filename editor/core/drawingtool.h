// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/geometry.h"
#include "editor/core/model.h"
#include "editor/core/tools.h"

#include <QPointF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <optional>

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::editor {

class DotLookup;
class PictureHistory;

// The drawing tools: first those of the buttons OptionTool_0 .. OptionTool_3,
// in their order, then those of the "Draw" menu.
enum class Tool : std::uint8_t { Point = 0, Pen = 1, Line = 2, Circle = 3, Fill = 4, PickColour = 5 };
inline constexpr int kToolCount = 6;

// What a change left to be redrawn on the canvas: nothing; the dots over what
// the canvas shows; or grid, dots and rubber band afresh.
enum class Redraw : std::uint8_t { Nothing, Dots, All };

// The outline a dragging tool shows between press and release, drawn over
// the dots at every full redraw until the gesture ends.
struct RubberBand {
    enum class Shape : std::uint8_t { Line, Ellipse };
    Shape shape = Shape::Line;
    QPointF from;  // the press point; an ellipse's centre
    QPointF to;    // the pointer
    std::uint32_t colour = 0;
};
void drawRubberBand(platform::Canvas& canvas, const RubberBand& band);
// The same carried by a map of the canvas (an image under the symmetry).
void drawRubberBand(platform::Canvas& canvas, const RubberBand& band, const QTransform& image);

// What a tool may touch during a gesture, nothing more: the picture, the dot
// lookup, the history step it makes, the rubber band, and the wait pointer.
// The session builds one for every event.
class ToolContext {
public:
    struct Parts {
        Picture& picture;
        const DotLookup& dots;
        PictureHistory& history;
        const CellSetter& setCell;
        std::optional<RubberBand>& rubberBand;
        const std::function<void()>& showBusy;
    };
    ToolContext(Parts parts, QString stepName, PixelPos dragStart);

    const Picture& picture() const { return m_parts.picture; }
    // The press point of the gesture, in whole pixels.
    PixelPos dragStart() const { return m_dragStart; }
    // The colour the rubber band and the left button draw with.
    std::uint32_t currentColour() const;

    // The cell whose dot lies under the point, as setDotAt finds it; 0 for none.
    int dotAt(double x, double y) const;
    // The colour the left button paints with from now on.
    void setCurrentColour(std::int32_t colourIndex);

    // The hit tests of the dot positions, setting the hit cell by the
    // button's rule (left paints, anything else erases); 0 when none was hit.
    int setDotAt(double x, double y, std::int16_t button);
    int setNearestDot(std::int16_t x, std::int16_t y, std::int16_t button);
    void setCell(int cell, std::uint8_t colour);

    // The tool's undo step, under the tool's name: made at once, or opened
    // now and closed at finishStep().
    void record(const std::function<void()>& change);
    void startStep();
    void finishStep();

    // Shown until the gesture ends; the session drops it before the
    // release's redraw.
    void showRubberBand(const RubberBand& band);

    // Work that may take a moment is about to start: the window shows the
    // wait pointer until the event is over.
    void showBusy();

private:
    Parts m_parts;
    QString m_stepName;
    PixelPos m_dragStart;
};

// A drawing tool: the press, moves and release of one gesture on the canvas,
// each returning what has to be redrawn. Positions are in design units
// (canvas pixels at the start zoom) as the mouse gave them, also between
// pixels in a zoomed view; the press point a drag starts from is kept
// rounded (dragStart). Buttons are
// the codes of platform/core/mousebuttons.h; a move carries the sum held.
class DrawingTool {
public:
    virtual ~DrawingTool() = default;

    // The name of the undo step the tool's changes make: "Pen" gives "Undo Pen".
    virtual QString stepName() const = 0;

    virtual Redraw press(ToolContext& context, float x, float y, std::int16_t button) = 0;
    virtual Redraw move(ToolContext& context, float x, float y, std::int16_t buttons);
    virtual Redraw release(ToolContext& context, float x, float y, std::int16_t button);
    // The gesture ended without its release, because the window lost the
    // mouse (a dialog took it): whatever the tool kept open ends here.
    virtual Redraw abandon(ToolContext& context);
};

}  // namespace whirlan::editor
