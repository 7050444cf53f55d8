// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/geometry.h"
#include "editor/core/model.h"
#include "platform/core/mousebuttons.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::editor {

using platform::kLeftButton;
using platform::kMiddleButton;
using platform::kRightButton;

// The dot-setting rule: exactly the left button paints CurrentColor (as a
// byte), any other code or combination erases.
std::uint8_t dotColour(std::int16_t button, std::int32_t CurrentColor);

// Hit boxes around a dot's position: SetDotAt takes px - 4 <= x < px + 4,
// SetNearestDot px - 5 .. px + 4 (and the same in y).
inline constexpr int kDotBoxBefore = 4;
inline constexpr int kDotBoxAfter = 4;  // exclusive
inline constexpr int kNearBoxBefore = 5;
inline constexpr int kNearBoxAfter = 5;  // exclusive
// Larger than any squared distance inside the near box.
inline constexpr int kNoDistance = 100000000;

// The plain scans over cells 1..8192 in cell order. They define the results;
// the lookup below must give the same cell for every point. 0 means none.
//
// scanDotAt is the dot under the pointer, the one hit test of every tool
// that acts on the dot under a point (Point, Pen, Circle, Fill, Pick
// Colour): among the cells whose 8 x 8 box holds the point, the one whose
// centre is nearest, so a press on a dot reaches that dot even where the
// boxes of its neighbours cover it too (on the inner rings dots lie closer
// than the box is wide). Among dots equally near, which on the innermost
// rings share a pixel, the one seen there: a lit one before an unlit one,
// then the higher number, as RedrawPoints draws them. The point is in
// design units (canvas pixels at the start zoom) and may fall between
// pixels, as it does in a zoomed view.
int scanDotAt(const PositionTable& PointPos, const PointColorTable& PointColor, double x, double y);
// The nearest cell among those whose 10 x 10 box holds the point, the lowest
// number on ties: the dot a line walk sets at each step.
int scanNearestDot(const PositionTable& PointPos, std::int16_t x, std::int16_t y);

// A bucket grid over the dot positions, so a hit test looks at a few dozen
// cells instead of 8192. It answers exactly as the scans do.
class DotLookup {
public:
    DotLookup() = default;
    explicit DotLookup(const PositionTable& PointPos) { update(PointPos); }

    // Rebuilds when the positions differ from those it was built from (after
    // a zoom change); otherwise costs one comparison of the table.
    void update(const PositionTable& PointPos);

    int dotAt(const PointColorTable& PointColor, double x, double y) const;
    int nearestDot(std::int16_t x, std::int16_t y) const;

private:
    // Buckets of 16 pixels: a query's box spans at most two in each direction.
    static constexpr int kBucketShift = 4;

    template <typename Visit> void visitCandidates(int x0, int y0, int x1, int y1, Visit&& visit) const;

    PositionTable m_positions{};
    bool m_built = false;
    int m_originX = 0;
    int m_originY = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<int> m_bucketStart;     // m_columns * m_rows + 1 offsets into m_cells
    std::vector<std::int16_t> m_cells;  // cell numbers, ascending within a bucket
};

// Sets one cell to a colour index. Every cell a tool changes goes through
// one, so the session can add to what a tool does (mirror images, say)
// without the tool knowing.
using CellSetter = std::function<void(int cell, std::uint8_t colour)>;

// SetDotAt: the dot under the point (scanDotAt's rule, read in PointColor)
// gets the button's colour (CurrentColor for the left button) through
// setCell. SetNearestDot: the nearest cell among those whose 10 x 10 box
// holds the point. Both return the cell they set, or 0.
int SetDotAt(const DotLookup& lookup, const PointColorTable& PointColor, double x, double y,
             std::int16_t button, std::int32_t CurrentColor, const CellSetter& setCell);
int SetNearestDot(const DotLookup& lookup, std::int16_t x, std::int16_t y, std::int16_t button,
                  std::int32_t CurrentColor, const CellSetter& setCell);

// Called by the plotting walks for every point they reach.
using DotSetter = std::function<void(std::int16_t x, std::int16_t y, std::int16_t button)>;

// Walks from the release point (x2, y2) back to the press point (x1, y1), one
// pixel per step along the longer axis, and calls setDot (SetNearestDot in the editor) at each step.
void PlotLine(float x1, float y1, float x2, float y2, std::int16_t button, const DotSetter& setDot);

// 512 points of the axis-parallel ellipse centred on the press point through
// the release point's offsets; calls setDot (SetDotAt in the editor) at each.
void PlotEllipse(float x1, float y1, float x2, float y2, std::int16_t button, const DotSetter& setDot);

// The 256 vertices of the rubber-band ellipse. The outline joins each to the
// one before and never the last back to the first, so it stays open by one
// step just above the right-hand end of the horizontal axis.
std::vector<PixelPos> rubberBandVertices(float x1, float y1, float x2, float y2);

// Draws the rubber-band ellipse one pixel wide in the given colour.
void DrawCircle(platform::Canvas& canvas, std::uint32_t colour, float X1, float Y1, float X2, float Y2);

}  // namespace whirlan::editor
