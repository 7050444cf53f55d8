// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/tools.h"

#include "platform/core/canvas.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>

namespace whirlan::editor {

using platform::roundToInt16;

// Finds the cell whose dot lies under or nearest to a canvas point, and traces lines and ellipses
// as runs of dots. The scan functions test the cells one after another, while DotLookup sorts them
// into square buckets and tests those near the point, with the same rules for ties. Its update()
// must have run with the current positions before a query, and cell 0 stands for no dot found.
// SetDotAt and SetNearestDot pass a found cell on to a callback with its colour, and the plotting
// functions pass rounded positions to theirs.
std::uint8_t dotColour(std::int16_t button, std::int32_t CurrentColor)
{
    return button == kLeftButton ? static_cast<std::uint8_t>(CurrentColor) : kColourOff;
}

namespace {

// Positions and queries are 16-bit; in int the box bounds cannot overflow.
bool inDotBox(const PixelPos& p, double x, double y)
{
    return p.X - kDotBoxBefore <= x && x < p.X + kDotBoxAfter && p.Y - kDotBoxBefore <= y &&
           y < p.Y + kDotBoxAfter;
}

bool inNearBox(const PixelPos& p, int x, int y)
{
    return p.X - kNearBoxBefore <= x && x < p.X + kNearBoxAfter && p.Y - kNearBoxBefore <= y &&
           y < p.Y + kNearBoxAfter;
}

int squaredDistance(const PixelPos& p, int x, int y)
{
    // Callers test inNearBox first, which bounds both differences. Two positions at opposite ends
    // of the 16-bit range would differ by 65535, whose square does not fit an int.
    const int dx = x - p.X;
    const int dy = y - p.Y;
    return dx * dx + dy * dy;
}

// Beyond this no 16-bit position's box can hold a point; it also keeps the
// conversions to int below in range.
constexpr double kFarthestQuery = 40000;

bool outOfReach(double x, double y)
{
    // Written as a negated "less than" so that NaN, which fails both comparisons, counts as out of
    // reach and is not converted to int.
    return !(std::fabs(x) < kFarthestQuery && std::fabs(y) < kFarthestQuery);
}

// The candidates for the dot under a point, met one by one, keep the nearest
// and among equals the one drawn on top.
class DotUnderPoint {
public:
    DotUnderPoint(const PositionTable& PointPos, const PointColorTable& PointColor, double x, double y)
        : m_positions(PointPos), m_colours(PointColor), m_x(x), m_y(y)
    {
    }

    void consider(int cell)
    {
        const PixelPos& p = m_positions[static_cast<std::size_t>(cell)];
        if (!inDotBox(p, m_x, m_y))
            return;
        const double dx = m_x - p.X;
        const double dy = m_y - p.Y;
        const double d = dx * dx + dy * dy;
        // m_best means nothing until a cell is chosen, hence the test for 0 first. Distance, then
        // drawing order, ranks any two cells, so the result does not depend on the order in which
        // they are met, and buckets can be visited in any order.
        if (m_chosen == 0 || d < m_best || (d == m_best && drawnOver(cell, m_chosen))) {
            m_best = d;
            m_chosen = cell;
        }
    }
    int chosen() const { return m_chosen; }

private:
    // Whether RedrawPoints leaves a over b where both lie: lit cells only are
    // drawn, in ascending order.
    bool drawnOver(int a, int b) const
    {
        const bool aLit = m_colours[static_cast<std::size_t>(a)] != kColourOff;
        const bool bLit = m_colours[static_cast<std::size_t>(b)] != kColourOff;
        // A lit cell beats an unlit one whatever their numbers; otherwise the higher number wins.
        // Lit 7 lies over unlit 9, but 9 lies over 7 when both are lit.
        return aLit != bLit ? aLit : a > b;
    }

    const PositionTable& m_positions;
    const PointColorTable& m_colours;
    double m_x;
    double m_y;
    double m_best = 0;
    int m_chosen = 0;
};

}  // namespace

int scanDotAt(const PositionTable& PointPos, const PointColorTable& PointColor, double x, double y)
{
    if (outOfReach(x, y))
        return 0;
    DotUnderPoint under(PointPos, PointColor, x, y);
    for (int i = kFirstCell; i <= kLastCell; ++i)
        under.consider(i);
    return under.chosen();
}

int scanNearestDot(const PositionTable& PointPos, std::int16_t x, std::int16_t y)
{
    int best = kNoDistance;
    int chosen = 0;
    for (int i = kFirstCell; i <= kLastCell; ++i) {
        if (!inNearBox(PointPos[i], x, y))
            continue;
        const int d = squaredDistance(PointPos[i], x, y);
        // The strict comparison keeps the lowest cell number among equal distances, unlike the dot
        // under a point, where drawing order decides.
        if (d < best) {
            best = d;
            chosen = i;
        }
    }
    return chosen;
}

void DotLookup::update(const PositionTable& PointPos)
{
    // The buckets depend on positions alone, so a change of colours needs no rebuild. m_built
    // keeps the first call from matching the table's initial contents.
    if (m_built && std::equal(PointPos.begin() + kFirstCell, PointPos.begin() + kLastCell + 1,
                              m_positions.begin() + kFirstCell,
                              [](const PixelPos& a, const PixelPos& b) { return a.X == b.X && a.Y == b.Y; }))
        return;
    // Queries measure against this copy, so the distances and the buckets belong to the same
    // positions even if the caller's table changes before the next update.
    m_positions = PointPos;
    m_built = true;

    int minX = PointPos[kFirstCell].X;
    int minY = PointPos[kFirstCell].Y;
    int maxX = minX;
    int maxY = minY;
    for (int i = kFirstCell; i <= kLastCell; ++i) {
        minX = std::min<int>(minX, PointPos[i].X);
        minY = std::min<int>(minY, PointPos[i].Y);
        maxX = std::max<int>(maxX, PointPos[i].X);
        maxY = std::max<int>(maxY, PointPos[i].Y);
    }
    m_originX = minX;
    m_originY = minY;
    // The added 1 makes room for the bucket that holds the largest position, and leaves one column
    // when all positions share the same X.
    m_columns = ((maxX - minX) >> kBucketShift) + 1;
    m_rows = ((maxY - minY) >> kBucketShift) + 1;

    // Counting sort by bucket; visiting cells in order keeps each bucket ascending.
    const auto bucketOf = [this](const PixelPos& p) {
        return ((p.Y - m_originY) >> kBucketShift) * m_columns + ((p.X - m_originX) >> kBucketShift);
    };
    // One entry more than there are buckets, so that the last bucket also finds its end in the
    // entry after its start.
    m_bucketStart.assign(static_cast<std::size_t>(m_columns * m_rows + 1), 0);
    for (int i = kFirstCell; i <= kLastCell; ++i)
        ++m_bucketStart[static_cast<std::size_t>(bucketOf(PointPos[i]) + 1)];
    // Counts were stored one entry late, so the running sum turns them into starts. Buckets of 2,
    // 0 and 3 cells give 0, 2, 0, 3 and then 0, 2, 2, 5: the middle one is empty and the last
    // covers entries 2 to 4.
    for (std::size_t b = 1; b < m_bucketStart.size(); ++b)
        m_bucketStart[b] += m_bucketStart[b - 1];
    // A copy of the starts serves as the write positions, as filling advances them and
    // m_bucketStart must stay as it is for the queries.
    std::vector<int> fill(m_bucketStart.begin(), m_bucketStart.end() - 1);
    m_cells.assign(static_cast<std::size_t>(kCellCount), 0);
    for (int i = kFirstCell; i <= kLastCell; ++i)
        m_cells[static_cast<std::size_t>(fill[static_cast<std::size_t>(bucketOf(PointPos[i]))]++)] =
            static_cast<std::int16_t>(i);
}

// Calls visit(bucket begin, bucket end) for every bucket that may hold a
// position in [x0, x1] x [y0, y1].
template <typename Visit> void DotLookup::visitCandidates(int x0, int y0, int x1, int y1, Visit&& visit) const
{
    // Before the first update there are no buckets to index, so a query ends with cell 0.
    if (!m_built)
        return;
    const int width = m_columns << kBucketShift;
    const int height = m_rows << kBucketShift;
    x0 -= m_originX;
    x1 -= m_originX;
    y0 -= m_originY;
    y1 -= m_originY;
    // A box wholly outside the grid is dropped here; clamping alone would move it onto the border
    // buckets.
    if (x1 < 0 || y1 < 0 || x0 >= width || y0 >= height)
        return;
    // Clamped before the shift, so a box that overlaps the grid's edge gives row and column
    // numbers inside it.
    const int c0 = std::max(x0, 0) >> kBucketShift;
    const int c1 = std::min(x1, width - 1) >> kBucketShift;
    const int r0 = std::max(y0, 0) >> kBucketShift;
    const int r1 = std::min(y1, height - 1) >> kBucketShift;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const auto b = static_cast<std::size_t>(r * m_columns + c);
            visit(m_cells.data() + m_bucketStart[b], m_cells.data() + m_bucketStart[b + 1]);
        }
    }
}

int DotLookup::dotAt(const PointColorTable& PointColor, double x, double y) const
{
    if (outOfReach(x, y))
        return 0;
    // A box px - 4 <= x < px + 4 holds x exactly when floor(x) - 3 <= px <=
    // floor(x) + 4 for the whole px.
    const int fx = static_cast<int>(std::floor(x));
    const int fy = static_cast<int>(std::floor(y));
    DotUnderPoint under(m_positions, PointColor, x, y);
    // For x = 10.5 the floor is 10 and the range of px is 7 to 14. Buckets also hold cells beyond
    // that range, so consider() still tests the exact box.
    visitCandidates(fx - kDotBoxAfter + 1, fy - kDotBoxAfter + 1, fx + kDotBoxBefore, fy + kDotBoxBefore,
                    [&](const std::int16_t* begin, const std::int16_t* end) {
                        for (const std::int16_t* c = begin; c != end; ++c)
                            under.consider(*c);
                    });
    return under.chosen();
}

int DotLookup::nearestDot(std::int16_t x, std::int16_t y) const
{
    int best = kNoDistance;
    int chosen = 0;
    // The same bounds as for the dot box, but x and y are whole here and need no floor.
    visitCandidates(x - kNearBoxAfter + 1, y - kNearBoxAfter + 1, x + kNearBoxBefore, y + kNearBoxBefore,
                    [&](const std::int16_t* begin, const std::int16_t* end) {
                        for (const std::int16_t* c = begin; c != end; ++c) {
                            const PixelPos& p = m_positions[static_cast<std::size_t>(*c)];
                            if (!inNearBox(p, x, y))
                                continue;
                            const int d = squaredDistance(p, x, y);
                            // Cells ascend within a bucket but not from one bucket to the next, so
                            // the tie on the lower number has to be tested to agree with
                            // scanNearestDot.
                            if (d < best || (d == best && *c < chosen)) {
                                best = d;
                                chosen = *c;
                            }
                        }
                    });
    return chosen;
}

int SetDotAt(const DotLookup& lookup, const PointColorTable& PointColor, double x, double y,
             std::int16_t button, std::int32_t CurrentColor, const CellSetter& setCell)
{
    const int cell = lookup.dotAt(PointColor, x, y);
    // With no dot under the point the callback is not called, and the returned 0 tells the caller
    // so.
    if (cell != 0)
        setCell(cell, dotColour(button, CurrentColor));
    return cell;
}

int SetNearestDot(const DotLookup& lookup, std::int16_t x, std::int16_t y, std::int16_t button,
                  std::int32_t CurrentColor, const CellSetter& setCell)
{
    const int cell = lookup.nearestDot(x, y);
    if (cell != 0)
        setCell(cell, dotColour(button, CurrentColor));
    return cell;
}

// Walks from the second point back to the first, one pixel at a time along the longer axis, and
// moves the other coordinate by the slope. From (0, 0) to (4, 2), x runs 4, 3, 2, 1, 0 while y
// runs 2, 1.5, 1, 0.5, 0 before rounding.
void PlotLine(float x1, float y1, float x2, float y2, std::int16_t button, const DotSetter& setDot)
{
    const float dx = std::fabs(x2 - x1);
    const float dy = std::fabs(y2 - y1);
    if (dy >= dx) {
        // Only coinciding points get here with no height; they make two steps.
        if (y2 - y1 == 0.0f)
            y2 = y2 + 1.0f;
        // Divided by the height without its sign, the slope is the change in x per step towards
        // the second point. The walk goes the other way, so it is subtracted whether y rises or
        // falls.
        const double slope = double(x2 - x1) / double(std::fabs(y2 - y1));
        const double direction = y2 > y1 ? -1.0 : 1.0;
        float x = x2;
        // The first point is reached only if it lies a whole number of steps away: from 5.5
        // towards 2, y takes 5.5, 4.5, 3.5 and 2.5.
        for (double y = y2; direction < 0 ? y >= y1 : y <= y1; y += direction) {
            setDot(roundToInt16(x), roundToInt16(y), button);
            // Narrowed to float at each step; carrying x in double could round some dots to a
            // neighbouring pixel.
            x = static_cast<float>(x - slope);
        }
    } else {
        const double slope = double(y2 - y1) / double(std::fabs(x2 - x1));
        const double direction = x2 > x1 ? -1.0 : 1.0;
        float y = y2;
        for (double x = x2; direction < 0 ? x >= x1 : x <= x1; x += direction) {
            setDot(roundToInt16(x), roundToInt16(y), button);
            y = static_cast<float>(y - slope);
        }
    }
}

void PlotEllipse(float x1, float y1, float x2, float y2, std::int16_t button, const DotSetter& setDot)
{
    // The first point is the centre and the second sets the half axes, rounded to whole pixels.
    // Their signs are dropped, so the direction of the drag does not matter.
    const int a = roundToInt16(std::fabs(x2 - x1));
    const int b = roundToInt16(std::fabs(y2 - y1));
    for (double t = 0; t <= kAngleLimit; t += kHalfSectorStep) {
        const double theta = t + kDotAngleOffset;
        const float px = static_cast<float>(x1 + a * std::cos(theta));
        const float py = static_cast<float>(y1 + b * std::sin(theta));
        setDot(roundToInt16(px), roundToInt16(py), button);
    }
}

// Uses the same centre, half axes and angle offset as PlotEllipse, so the band follows the dots to
// be set, but advances by kSectorStep where that one takes kHalfSectorStep. The two must be
// changed together.
std::vector<PixelPos> rubberBandVertices(float x1, float y1, float x2, float y2)
{
    const int a = roundToInt16(std::fabs(x2 - x1));
    const int b = roundToInt16(std::fabs(y2 - y1));
    std::vector<PixelPos> vertices;
    vertices.reserve(kSectorCount);
    for (double t = 0; t <= kAngleLimit; t += kSectorStep) {
        const double theta = t + kDotAngleOffset;
        vertices.push_back({roundToInt16(x1 + a * std::cos(theta)), roundToInt16(y1 + b * std::sin(theta))});
    }
    return vertices;
}

void DrawCircle(platform::Canvas& canvas, std::uint32_t colour, float X1, float Y1, float X2, float Y2)
{
    const std::vector<PixelPos> vertices = rubberBandVertices(X1, Y1, X2, Y2);
    if (vertices.empty())
        return;
    const int penWidth = canvas.penWidth();
    canvas.setPenWidth(1);
    // Starting at the front vertex makes the first line one of no length, from that vertex to
    // itself.
    PixelPos previous = vertices.front();
    for (const PixelPos& v : vertices) {
        canvas.line(QPointF(previous.X, previous.Y), QPointF(v.X, v.Y), colour);
        previous = v;
    }
    // The canvas belongs to the caller, so its pen width is put back after the thin outline.
    canvas.setPenWidth(penWidth);
}

}  // namespace whirlan::editor
