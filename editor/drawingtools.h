// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/drawingtool.h"

namespace whirlan::editor {

// The four tools of the "Tools" frame, by behaviour: Point sets a dot at the
// press; Pen sets dots at every move, one undo step from press to release;
// Line and Circle show a rubber band while dragging and plot at the release.

class PointTool final : public DrawingTool {
public:
    QString stepName() const override;
    Redraw press(ToolContext& context, std::int16_t x, std::int16_t y, std::int16_t button) override;
};

class PenTool final : public DrawingTool {
public:
    QString stepName() const override;
    Redraw press(ToolContext& context, std::int16_t x, std::int16_t y, std::int16_t button) override;
    Redraw move(ToolContext& context, float x, float y, std::int16_t buttons) override;
    Redraw release(ToolContext& context, float x, float y, std::int16_t button) override;
    Redraw abandon(ToolContext& context) override;
};

// Walks from the release point back to the press point, setting the nearest
// dot at each pixel step.
class LineTool final : public DrawingTool {
public:
    QString stepName() const override;
    Redraw press(ToolContext& context, std::int16_t x, std::int16_t y, std::int16_t button) override;
    Redraw move(ToolContext& context, float x, float y, std::int16_t buttons) override;
    Redraw release(ToolContext& context, float x, float y, std::int16_t button) override;
};

// The axis-parallel ellipse centred on the press point through the release
// point's offsets.
class CircleTool final : public DrawingTool {
public:
    QString stepName() const override;
    Redraw press(ToolContext& context, std::int16_t x, std::int16_t y, std::int16_t button) override;
    Redraw move(ToolContext& context, float x, float y, std::int16_t buttons) override;
    Redraw release(ToolContext& context, float x, float y, std::int16_t button) override;
};

}  // namespace whirlan::editor
