// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/drawingtool.h"

namespace whirlan::editor {

// The four tools of the "Tools" frame, by behaviour: Point sets a dot at the
// press; Pen paints a continuous stroke through every move, one undo step
// from press to release;
// Line and Circle show a rubber band while dragging and plot at the release.

class PointTool final : public DrawingTool {
public:
    QString stepName() const override;
    Redraw press(ToolContext& context, float x, float y, std::int16_t button) override;
};

// Pen: the dot under every position the mouse reports, as the design's Pen
// sets them, and from the first move on also the press point's and those
// Line would set between two successive positions, so a stroke at any speed
// has no gaps. A press without a move sets nothing.
class PenTool final : public DrawingTool {
public:
    QString stepName() const override;
    Redraw press(ToolContext& context, float x, float y, std::int16_t button) override;
    Redraw move(ToolContext& context, float x, float y, std::int16_t buttons) override;
    Redraw release(ToolContext& context, float x, float y, std::int16_t button) override;
    Redraw abandon(ToolContext& context) override;

private:
    QPointF m_previous;  // the position the stroke reached last
    bool m_moved = false;
};

// Line and Circle: a rubber band of their shape from the press point while
// the mouse drags, the dots plotted along it at the release.
class RubberBandTool : public DrawingTool {
public:
    Redraw press(ToolContext& context, float x, float y, std::int16_t button) final;
    Redraw move(ToolContext& context, float x, float y, std::int16_t buttons) final;
    Redraw release(ToolContext& context, float x, float y, std::int16_t button) final;

protected:
    virtual RubberBand::Shape shape() const = 0;
    virtual void plot(ToolContext& context, PixelPos start, float x, float y, std::int16_t button) const = 0;
};

// Walks from the release point back to the press point, setting the nearest
// dot at each pixel step.
class LineTool final : public RubberBandTool {
public:
    QString stepName() const override;

protected:
    RubberBand::Shape shape() const override { return RubberBand::Shape::Line; }
    void plot(ToolContext& context, PixelPos start, float x, float y, std::int16_t button) const override;
};

// The axis-parallel ellipse centred on the press point through the release
// point's offsets.
class CircleTool final : public RubberBandTool {
public:
    QString stepName() const override;

protected:
    RubberBand::Shape shape() const override { return RubberBand::Shape::Ellipse; }
    void plot(ToolContext& context, PixelPos start, float x, float y, std::int16_t button) const override;
};

}  // namespace whirlan::editor
