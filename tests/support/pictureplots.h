// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"
#include "editor/core/tools.h"

#include <cstdint>

// The hit tests and plotting walks writing straight into a picture, as the
// editor's tools do through the session's cell setter.
inline whirlan::editor::CellSetter writingInto(whirlan::editor::Picture& picture)
{
    return [&picture](int cell, std::uint8_t colour) {
        picture.PointColor[static_cast<std::size_t>(cell)] = colour;
    };
}

inline int SetDotAt(whirlan::editor::Picture& picture, const whirlan::editor::DotLookup& lookup, double x,
                    double y, std::int16_t button)
{
    return whirlan::editor::SetDotAt(lookup, picture.PointColor, x, y, button, picture.CurrentColor,
                                     writingInto(picture));
}

inline int SetNearestDot(whirlan::editor::Picture& picture, const whirlan::editor::DotLookup& lookup,
                         std::int16_t x, std::int16_t y, std::int16_t button)
{
    return whirlan::editor::SetNearestDot(lookup, x, y, button, picture.CurrentColor, writingInto(picture));
}

// The Line tool's plot: the nearest dot at every step.
inline void PlotLine(whirlan::editor::Picture& picture, const whirlan::editor::DotLookup& lookup, float x1,
                     float y1, float x2, float y2, std::int16_t button)
{
    whirlan::editor::PlotLine(x1, y1, x2, y2, button, [&](std::int16_t x, std::int16_t y, std::int16_t b) {
        SetNearestDot(picture, lookup, x, y, b);
    });
}

// The Circle tool's plot: the dot at every point.
inline void PlotEllipse(whirlan::editor::Picture& picture, const whirlan::editor::DotLookup& lookup, float x1,
                        float y1, float x2, float y2, std::int16_t button)
{
    whirlan::editor::PlotEllipse(x1, y1, x2, y2, button, [&](std::int16_t x, std::int16_t y, std::int16_t b) {
        SetDotAt(picture, lookup, x, y, b);
    });
}
