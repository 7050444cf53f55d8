// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/geometry.h"
#include "editor/core/model.h"
#include "editor/core/tools.h"
#include "platform/core/canvas.h"
#include "tests/support/pictureplots.h"
#include "tests/support/testmain.h"

#include <cmath>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// Checks how pixel positions turn into dots and how lines and ellipses turn into calls or painted
// cells. The dot tests build a position table, either with a few hand-placed cells or with the
// editor's own layout, wrap it in a DotLookup and compare its answers with plain scans of the same
// table. The plotting tests either record the callback's points in order or paint a Picture
// through a lookup and read the cells back. Slots named with a _data suffix supply rows to the
// slot of the same name, which Qt Test runs once per row. Throughout, cell number 0 stands for no
// dot found.
const QSize kCanvasSize(795, 722);
// MakePoints needs a preview size as well as a canvas size, but the tests here read back just the
// canvas positions.
const QSize kPreviewSize(133, 133);

// Every cell parked at (0, 0) except the ones a test places, so nothing else
// lies near the points under test.
PositionTable placedCells(std::initializer_list<std::pair<int, QPoint>> cells)
{
    // Value-initialised, so cells not listed really are at (0, 0). Query points therefore have to
    // stay well away from that corner, or a parked cell would answer instead of a placed one.
    PositionTable table{};
    for (const auto& [cell, p] : cells)
        table[static_cast<std::size_t>(cell)] = {std::int16_t(p.x()), std::int16_t(p.y())};
    return table;
}

// A picture with every dot off.
const PointColorTable kUnlit{};

// Builds the layout with the same MakePoints the tests are about to rely on, then returns the
// PointPos part alone. The magnifier is the zoom, and the tests use 1 and 2.
PositionTable editorPositions(std::int16_t magnifier)
{
    DotPositions positions;
    MakePoints(magnifier, kCanvasSize, kPreviewSize, positions);
    return positions.PointPos;
}

// One callback from a plotter. The coordinates are held as int so that expected lists can be
// written with plain numbers, and equality covers the button too, so a point plotted with the
// wrong button counts as a difference.
struct Call {
    int x;
    int y;
    int button;
    bool operator==(const Call& o) const { return x == o.x && y == o.y && button == o.button; }
};
using Calls = std::vector<Call>;

// Uses the PlotLine overload that takes a callback instead of a picture, so the order and number
// of points can be checked without any dot lookup in between. The order of the returned list is
// the order of the calls.
Calls recordLine(float x1, float y1, float x2, float y2, std::int16_t button = kLeftButton)
{
    Calls calls;
    PlotLine(x1, y1, x2, y2, button, [&](std::int16_t x, std::int16_t y, std::int16_t b) {
        calls.push_back({x, y, b});
    });
    return calls;
}

// The first point is the centre and the second is the release point, whose offsets from the centre
// give the half-axes. Repeated pixels stay in the list, so its size is the number of angles
// stepped through.
Calls recordEllipse(float x1, float y1, float x2, float y2)
{
    Calls calls;
    PlotEllipse(x1, y1, x2, y2, kLeftButton, [&](std::int16_t x, std::int16_t y, std::int16_t b) {
        calls.push_back({x, y, b});
    });
    return calls;
}

}  // namespace

// Lets the rows carry a Calls value through QVariant, which addColumn and QFETCH need. It
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Calls)

class ToolsTest : public QObject {
    Q_OBJECT
private slots:
    // The boxes are lopsided, so both sides of each axis need their own rows: one at the last
    // offset that hits and, for most edges, one at the first that misses.
    void hitBoxEdges_data()
    {
        QTest::addColumn<bool>("nearest");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("hit");
        // SetDotAt's box runs from -4 to +3, SetNearestDot's from -5 to +4.
        QTest::newRow("dot: 4 left hits") << false << QPoint(-4, 0) << true;
        QTest::newRow("dot: 5 left misses") << false << QPoint(-5, 0) << false;
        QTest::newRow("dot: 3 right hits") << false << QPoint(3, 0) << true;
        QTest::newRow("dot: 4 right misses") << false << QPoint(4, 0) << false;
        QTest::newRow("dot: 4 up hits") << false << QPoint(0, -4) << true;
        QTest::newRow("dot: 3 down hits") << false << QPoint(0, 3) << true;
        QTest::newRow("dot: 4 down misses") << false << QPoint(0, 4) << false;
        // Both axes at their extreme together: the hit area is a square, not a circle. The squared
        // distance here is 16 + 9 = 25, yet the dot is still hit.
        QTest::newRow("dot: corner -4,+3 hits") << false << QPoint(-4, 3) << true;
        QTest::newRow("nearest: 5 left selects") << true << QPoint(-5, 0) << true;
        QTest::newRow("nearest: 6 left misses") << true << QPoint(-6, 0) << false;
        QTest::newRow("nearest: 4 right selects") << true << QPoint(4, 0) << true;
        QTest::newRow("nearest: 5 right cannot") << true << QPoint(5, 0) << false;
        QTest::newRow("nearest: 5 up selects") << true << QPoint(0, -5) << true;
        QTest::newRow("nearest: 5 down cannot") << true << QPoint(0, 5) << false;
    }
    // Places cell 300 at (100, 100) and presses at that point plus the offset. A hit has to show
    // twice, in the returned cell and in the colour written, and a miss has to return 0 and leave
    // the cell at 0.
    void hitBoxEdges()
    {
        QFETCH(bool, nearest);
        QFETCH(QPoint, offset);
        QFETCH(bool, hit);
        const PositionTable table = placedCells({{300, QPoint(100, 100)}});
        const DotLookup lookup(table);
        Picture picture;
        // Differs from the 0 an untouched cell holds, so a write can be told from no write.
        picture.CurrentColor = 6;
        const auto x = std::int16_t(100 + offset.x());
        const auto y = std::int16_t(100 + offset.y());
        const int cell = nearest ? SetNearestDot(picture, lookup, x, y, kLeftButton)
                                 : SetDotAt(picture, lookup, x, y, kLeftButton);
        QCOMPARE(cell, hit ? 300 : 0);
        QCOMPARE(int(picture.PointColor[300]), hit ? 6 : 0);
        // The scan is asked the same question and must agree with the setter, misses included.
        // Cell 300 is the one dot near the point, so passing an unlit table cannot change which
        // dot wins.
        QCOMPARE(nearest ? scanNearestDot(table, x, y) : scanDotAt(table, kUnlit, x, y), cell);
    }

    // Where the boxes of two dots overlap, the dot under the point is the
    // one whose centre is nearest, whatever the numbers; among dots equally
    // near, the one seen there (lit before unlit, then the higher number,
    // drawn last). The line walk's nearest dot keeps the lower number.
    void overlapsAndTies_data()
    {
        // Chooses between the two rules: false asks for the dot under the point, true for the line
        // walk's nearest dot, which takes no account of which cells are lit.
        QTest::addColumn<bool>("nearest");
        QTest::addColumn<QPoint>("posOf10");
        QTest::addColumn<QPoint>("posOf20");
        QTest::addColumn<int>("lit");  // the cell lit, or 0
        QTest::addColumn<QPointF>("query");
        QTest::addColumn<int>("expected");
        QTest::newRow("dot: nearer higher cell wins")
            << false << QPoint(100, 100) << QPoint(104, 100) << 0 << QPointF(103, 100) << 20;
        QTest::newRow("dot: the dot pressed on wins, placed left")
            << false << QPoint(104, 100) << QPoint(100, 100) << 0 << QPointF(100, 100) << 20;
        QTest::newRow("dot: nearer lower cell wins")
            << false << QPoint(100, 100) << QPoint(104, 100) << 0 << QPointF(101, 100) << 10;
        // The box ends before 100 + 4, so x = 104 is already outside cell 10's box and cell 20 is
        // the sole candidate.
        QTest::newRow("dot: outside the lower box")
            << false << QPoint(100, 100) << QPoint(104, 100) << 0 << QPointF(104, 100) << 20;
        QTest::newRow("dot: tie, neither lit: the higher, drawn on top")
            << false << QPoint(100, 100) << QPoint(104, 100) << 0 << QPointF(102, 100) << 20;
        QTest::newRow("dot: tie, the lower lit: the one seen")
            << false << QPoint(100, 100) << QPoint(104, 100) << 10 << QPointF(102, 100) << 10;
        QTest::newRow("dot: one pixel, neither lit")
            << false << QPoint(100, 100) << QPoint(100, 100) << 0 << QPointF(100, 100) << 20;
        QTest::newRow("dot: one pixel, the lower lit")
            << false << QPoint(100, 100) << QPoint(100, 100) << 10 << QPointF(100, 100) << 10;
        // Both dots share a centre, so they tie at every query point, not just on the centre: at
        // (101, 102) each is at squared distance 1 + 4 = 5.
        QTest::newRow("dot: one pixel, the higher lit")
            << false << QPoint(100, 100) << QPoint(100, 100) << 20 << QPointF(101, 102) << 20;
        // Cell 10 is lit, but light decides ties alone. The squared distances are 2.25² = 5.0625
        // to cell 10 and 1.75² = 3.0625 to cell 20, so the unlit cell 20 wins. Rounding the query
        // to 102 first would make a tie and give 10.
        QTest::newRow("dot: between pixels, nearer the higher")
            << false << QPoint(100, 100) << QPoint(104, 100) << 10 << QPointF(102.25, 100) << 20;
        QTest::newRow("dot: between pixels, nearer the lower")
            << false << QPoint(100, 100) << QPoint(104, 100) << 20 << QPointF(101.75, 100) << 10;
        // For fractional points the box is half open: x may be anything from 96 up to but not
        // including 104, and the same for y. So 103.9 is inside, and 96 is inside because the near
        // edge belongs to the box.
        QTest::newRow("dot: just inside the box's far edge")
            << false << QPoint(100, 100) << QPoint(0, 0) << 0 << QPointF(103.9, 96) << 10;
        QTest::newRow("dot: at the box's far edge")
            << false << QPoint(100, 100) << QPoint(0, 0) << 0 << QPointF(104, 96) << 0;
        QTest::newRow("dot: just outside the box's near edge")
            << false << QPoint(100, 100) << QPoint(0, 0) << 0 << QPointF(96, 95.9) << 0;
        QTest::newRow("nearest: nearer higher cell wins")
            << true << QPoint(100, 100) << QPoint(103, 100) << 0 << QPointF(102, 100) << 20;
        QTest::newRow("nearest: tie keeps lower cell")
            << true << QPoint(100, 100) << QPoint(104, 100) << 0 << QPointF(102, 100) << 10;
        QTest::newRow("nearest: tie keeps lower cell placed right")
            << true << QPoint(104, 100) << QPoint(100, 100) << 0 << QPointF(102, 100) << 10;
        // The offsets are (0, 3) and (3, 0), both at squared distance 9, so the lower number
        // decides even when the dots lie in different directions.
        QTest::newRow("nearest: diagonal tie")
            << true << QPoint(100, 103) << QPoint(103, 100) << 0 << QPointF(100, 100) << 10;
    }
    // Runs each row through both the lookup and the plain scan, so the rule is pinned down for the
    // reference as well as for the fast path.
    void overlapsAndTies()
    {
        QFETCH(bool, nearest);
        QFETCH(QPoint, posOf10);
        QFETCH(QPoint, posOf20);
        QFETCH(int, lit);
        QFETCH(QPointF, query);
        QFETCH(int, expected);
        const PositionTable table = placedCells({{10, posOf10}, {20, posOf20}});
        const DotLookup lookup(table);
        PointColorTable cells{};
        // A row with lit 0 writes 0 into slot 0, which leaves the whole table unlit.
        cells[static_cast<std::size_t>(lit)] = lit != 0 ? 3 : 0;
        if (nearest) {
            // nearestDot takes 16-bit whole pixels. The rows for it use whole-number queries, so
            // the conversion drops nothing; a fractional query belongs in a dot row.
            const auto x = std::int16_t(query.x());
            const auto y = std::int16_t(query.y());
            QCOMPARE(lookup.nearestDot(x, y), expected);
            QCOMPARE(scanNearestDot(table, x, y), expected);
        } else {
            QCOMPARE(lookup.dotAt(cells, query.x(), query.y()), expected);
            QCOMPARE(scanDotAt(table, cells, query.x(), query.y()), expected);
        }
    }

    void coincidingEditorDots()
    {
        // Cells 64 and 65 round onto the same pixel in the editor's own table:
        // a line walk takes the lower, a press the one seen there.
        const PositionTable table = editorPositions(1);
        const DotLookup lookup(table);
        QCOMPARE(lookup.nearestDot(398, 385), 64);
        QCOMPARE(scanNearestDot(table, 398, 385), 64);
        QCOMPARE(lookup.dotAt(kUnlit, 398, 385), 65);
        PointColorTable cells{};
        // Lighting the lower cell reverses the answer for a press, from 65 to 64, although neither
        // dot has moved.
        cells[64] = 1;
        QCOMPARE(lookup.dotAt(cells, 398, 385), 64);
    }

    // At every ring, a press at a dot's centre reaches that dot: with only
    // that dot lit, the dot itself; with none lit, the dot drawn last on
    // that pixel (on the innermost rings neighbours share pixels).
    void pressAtADotsCentreReachesIt_data()
    {
        QTest::addColumn<int>("magnifier");
        QTest::addColumn<int>("ring");
        // One row for each ring at each zoom, so a failure names the ring and zoom at which it
        // happened.
        for (const int magnifier : {1, 2})
            for (int ring = 0; ring < kRingCount; ++ring)
                QTest::addRow("zoom %d, ring %d", magnifier, ring) << magnifier << ring;
    }
    void pressAtADotsCentreReachesIt()
    {
        QFETCH(int, magnifier);
        QFETCH(int, ring);
        const PositionTable table = editorPositions(std::int16_t(magnifier));
        const DotLookup lookup(table);
        const auto samePlace = [](const PixelPos& a, const PixelPos& b) { return a.X == b.X && a.Y == b.Y; };
        for (int sector = 1; sector <= kSectorCount; ++sector) {
            const int cell = cellNumber(ring, sector);
            const PixelPos p = table[cell];
            PointColorTable cells{};
            // Lit alone, this cell wins against any others on its pixel, and at distance 0 it
            // beats every dot centred elsewhere.
            cells[static_cast<std::size_t>(cell)] = 2;
            QCOMPARE(lookup.dotAt(cells, p.X, p.Y), cell);
            // Finds the highest cell on the same pixel, starting from the cell itself. The search
            // stays within one ring, so the check below also requires that no higher cell of
            // another ring falls on this pixel.
            int top = cell;
            for (int other = cellNumber(ring, 1); other <= cellNumber(ring, kSectorCount); ++other)
                if (samePlace(table[other], p))
                    top = std::max(top, other);
            QCOMPARE(lookup.dotAt(kUnlit, p.X, p.Y), top);
        }
        // The slower scan is compared at a single sector of each ring.
        const PixelPos p = table[cellNumber(ring, 100)];
        QCOMPARE(scanDotAt(table, kUnlit, p.X, p.Y), lookup.dotAt(kUnlit, p.X, p.Y));
    }

    // Buttons arrive as a bit mask, and the current colour is painted just when the mask is
    // exactly 1. A left press combined with others, such as 3 or 7, erases.
    void buttonRule_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("left paints") << 1 << 5;
        QTest::newRow("right erases") << 2 << 0;
        QTest::newRow("middle erases") << 4 << 0;
        QTest::newRow("left and right erase") << 3 << 0;
        QTest::newRow("all three erase") << 7 << 0;
    }
    void buttonRule()
    {
        QFETCH(int, button);
        QFETCH(int, expected);
        const PositionTable table = placedCells({{42, QPoint(50, 50)}});
        const DotLookup lookup(table);
        for (const bool nearest : {false, true}) {
            Picture picture;
            picture.CurrentColor = 5;
            // Neither the paint colour 5 nor 0, so a setter that wrote nothing would leave 3 and
            // fail in every row.
            picture.PointColor[42] = 3;
            if (nearest)
                SetNearestDot(picture, lookup, 50, 50, std::int16_t(button));
            else
                SetDotAt(picture, lookup, 50, 50, std::int16_t(button));
            QCOMPARE(int(picture.PointColor[42]), expected);
        }
    }

    // The lookup must answer as the plain scans do at every pixel of the
    // canvas and a margin around it, at the start zoom and at a zoom whose
    // dots run past the canvas. A literal scan per pixel is too slow under the
    // sanitizers, so the full sweep compares with the scan's own rule applied
    // cell by cell (the same comparisons per pixel, in the same cell order),
    // and rows spread over the canvas are compared with the literal scans.
    void lookupEqualsLinearScanEverywhere_data()
    {
        QTest::addColumn<int>("magnifier");
        QTest::newRow("zoom 1") << 1;
        QTest::newRow("zoom 2") << 2;
    }
    // Works out the expected answer for every pixel first, by letting each cell mark the pixels of
    // its own box, then sweeps the same area and compares the lookup with those tables.
    void lookupEqualsLinearScanEverywhere()
    {
        QFETCH(int, magnifier);
        constexpr int kMargin = 12;
        const int left = -kMargin;
        const int top = -kMargin;
        // With the margin on both sides the area is 819 by 746 pixels, and the tables below hold
        // one entry for each, row by row from (-12, -12).
        const int width = kCanvasSize.width() + 2 * kMargin;
        const int height = kCanvasSize.height() + 2 * kMargin;
        const PositionTable table = editorPositions(std::int16_t(magnifier));
        const DotLookup lookup(table);
        // Lit and unlit cells side by side, so ties go both ways.
        PointColorTable cells{};
        // Every third cell is unlit. The + 1 keeps the others lit when i % 7 is 0: cell 7 gets
        // colour 1.
        for (int i = kFirstCell; i <= kLastCell; ++i)
            cells[static_cast<std::size_t>(i)] = std::uint8_t(i % 3 == 0 ? 0 : i % 7 + 1);
        // Whether a is seen over b: if just one of them is lit, the lit one, otherwise the higher
        // number.
        const auto drawnOver = [&](int a, int b) {
            return (cells[std::size_t(a)] != 0) != (cells[std::size_t(b)] != 0) ? cells[std::size_t(a)] != 0
                                                                                : a > b;
        };

        std::vector<int> under(std::size_t(width * height), 0);
        // A dot's number and its distance are kept side by side, so a later cell can be weighed
        // against the best so far without going back to its position.
        std::vector<int> underDistance(std::size_t(width * height), kNoDistance);
        std::vector<int> nearest(std::size_t(width * height), 0);
        std::vector<int> best(std::size_t(width * height), kNoDistance);
        for (int i = kFirstCell; i <= kLastCell; ++i) {
            const PixelPos p = table[i];
            // Covers the larger box of the nearest-dot rule; inDotBox then picks out the smaller
            // box, so one pass fills both pairs of tables.
            for (int y = p.Y - kNearBoxBefore; y < p.Y + kNearBoxAfter; ++y) {
                for (int x = p.X - kNearBoxBefore; x < p.X + kNearBoxAfter; ++x) {
                    // Dots near or past the edge have boxes that reach outside the swept area.
                    // Without this test the index below would run out of the tables or wrap into a
                    // neighbouring row.
                    if (x < left || y < top || x >= left + width || y >= top + height)
                        continue;
                    const std::size_t at = std::size_t((y - top) * width + (x - left));
                    const bool inDotBox = p.X - 4 <= x && x < p.X + 4 && p.Y - 4 <= y && y < p.Y + 4;
                    const int d = (x - p.X) * (x - p.X) + (y - p.Y) * (y - p.Y);
                    if (inDotBox && (under[at] == 0 || d < underDistance[at] ||
                                     (d == underDistance[at] && drawnOver(i, under[at])))) {
                        under[at] = i;
                        underDistance[at] = d;
                    }
                    // Strictly less, with cells visited in ascending order, so the lowest number
                    // keeps a tie. Using <= would hand ties to the highest.
                    if (d < best[at]) {
                        best[at] = d;
                        nearest[at] = i;
                    }
                }
            }
        }

        int mismatches = 0;
        const auto report = [&](const char* what, int x, int y) {
            // Counts every mismatch but prints the first four, so a broken lookup does not flood
            // the log. The sweep runs to its end because QCOMPARE, which would leave at the first
            // failure, comes after the loops.
            if (++mismatches < 5)
                qWarning("lookup differs from %s at %d, %d", what, x, y);
        };
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                const std::size_t at = std::size_t((y - top) * width + (x - left));
                const auto qx = std::int16_t(x);
                const auto qy = std::int16_t(y);
                if (lookup.dotAt(cells, qx, qy) != under[at] || lookup.nearestDot(qx, qy) != nearest[at])
                    report("the cell-by-cell rule", x, y);
                // Rows 0, 53, 106 and so on of the area, 15 of its 746, are also compared with the
                // literal scans. This ties the cell-by-cell tables to the real scan functions.
                if ((y - top) % 53 == 0 && (lookup.dotAt(cells, qx, qy) != scanDotAt(table, cells, qx, qy) ||
                                            lookup.nearestDot(qx, qy) != scanNearestDot(table, qx, qy)))
                    report("the scan", x, y);
                // Between pixels, as a zoomed view asks.
                const double fx = x + 0.5;
                const double fy = y + 0.25;
                // Every 29th row is asked again at a fractional point. Only dotAt takes part,
                // since nearestDot accepts whole pixels alone.
                if ((y - top) % 29 == 0 && lookup.dotAt(cells, fx, fy) != scanDotAt(table, cells, fx, fy))
                    report("the scan between pixels", x, y);
            }
        }
        QCOMPARE(mismatches, 0);
        // The far ends of the 16-bit range and beyond find nothing and stay
        // inside the buckets.
        for (const double v : {-32768.0, 32767.0, -1e12, 1e12}) {
            // Values such as 1e12 do not fit an int, and converting them to one is undefined in
            // C++, so they must be turned away before a bucket number is worked out.
            QCOMPARE(lookup.dotAt(cells, v, v), 0);
            QCOMPARE(scanDotAt(table, cells, v, 361), 0);
        }
        for (const std::int16_t v : {std::int16_t(-32768), std::int16_t(32767)})
            QCOMPARE(lookup.nearestDot(v, 361), 0);
        // Every ordered comparison with NaN is false, so a range test that only rejects values too
        // small or too large would let it through to the bucket arithmetic.
        QCOMPARE(lookup.dotAt(cells, std::nan(""), 361), 0);
    }

    // Moves a lookup from the zoom 1 layout to zoom 2 and asks at the new centre of cell 5000. The
    // two rules break ties in opposite directions, so both giving 5000 also means that no other
    // dot shares that pixel.
    void lookupFollowsChangedPositions()
    {
        DotLookup lookup(editorPositions(1));
        const PositionTable zoomed = editorPositions(2);
        lookup.update(zoomed);
        const PixelPos p = zoomed[5000];
        QCOMPARE(lookup.dotAt(kUnlit, p.X, p.Y), 5000);
        QCOMPARE(lookup.nearestDot(p.X, p.Y), 5000);
    }

    // The walk starts at the release point and ends at the press point, so each expected list
    // begins with the release. Order matters to the comparison, not just the set of points.
    void lineCallSequence_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("release");
        QTest::addColumn<Calls>("expected");
        // A line of no length gives two calls, the first one pixel below the point, and so is an
        // exception to the longer axis plus one.
        QTest::newRow("same point") << QPointF(50, 60) << QPointF(50, 60) << Calls{{50, 61, 1}, {50, 60, 1}};
        Calls horizontal;
        for (int x = 60; x >= 50; --x)
            horizontal.push_back({x, 60, 1});
        QTest::newRow("10 right") << QPointF(50, 60) << QPointF(60, 60) << horizontal;
        Calls diagonal;
        for (int i = 0; i <= 10; ++i)
            diagonal.push_back({60 - i, 70 - i, 1});
        QTest::newRow("10 right, 10 down steps along y") << QPointF(50, 60) << QPointF(60, 70) << diagonal;
        Calls backwards;
        for (int i = 0; i <= 10; ++i)
            backwards.push_back({50 + i, 60 + i, 1});
        // Here the release is the upper left end, so the list climbs from (50, 60) to (60, 70)
        // although the drag went the other way.
        QTest::newRow("10 left, 10 up walks upwards") << QPointF(60, 70) << QPointF(50, 60) << backwards;
        // Slope 0.5 from the release point: y 2, 1.5, 1, 0.5, 0 round half to even.
        QTest::newRow("halves round to even")
            << QPointF(0, 0) << QPointF(4, 2) << Calls{{4, 2, 1}, {3, 2, 1}, {2, 1, 1}, {1, 0, 1}, {0, 0, 1}};
        QTest::newRow("vertical up") << QPointF(5, 3) << QPointF(5, 0)
                                     << Calls{{5, 0, 1}, {5, 1, 1}, {5, 2, 1}, {5, 3, 1}};
    }
    // Compares the lengths first, so that a wrong number of points is reported with both counts
    // before the point-by-point check.
    void lineCallSequence()
    {
        QFETCH(QPointF, press);
        QFETCH(QPointF, release);
        QFETCH(Calls, expected);
        const Calls calls =
            recordLine(float(press.x()), float(press.y()), float(release.x()), float(release.y()));
        QCOMPARE(calls.size(), expected.size());
        QVERIFY(calls == expected);
    }

    // The axes span 337 and 151 pixels, so the walk makes 337 + 1 = 338 calls with both ends
    // included. Button 2 must reach the callback unchanged.
    void lineCallCountIsLongerAxisPlusOne()
    {
        const Calls calls = recordLine(100, 100, 437, 251, 2);
        QCOMPARE(calls.size(), std::size_t(338));
        QVERIFY((calls.front() == Call{437, 251, 2}));
        QVERIFY((calls.back() == Call{100, 100, 2}));
    }

    // Draws along sector 1 from ring 5 to ring 25, then repeats the same walk with the right
    // button.
    void rightButtonLineErasesAlongIt()
    {
        const PositionTable table = editorPositions(1);
        const DotLookup lookup(table);
        Picture picture;
        picture.CurrentColor = 4;
        const PixelPos a = table[cellNumber(5, 1)];
        const PixelPos b = table[cellNumber(25, 1)];
        PlotLine(picture, lookup, a.X, a.Y, b.X, b.Y, kLeftButton);
        for (int ring = 5; ring <= 25; ++ring)
            QCOMPARE(int(picture.PointColor[cellNumber(ring, 1)]), 4);
        PlotLine(picture, lookup, a.X, a.Y, b.X, b.Y, kRightButton);
        // Checks every cell, not just the 21 on the line, because the walk may light neighbours
        // too. The second walk meets the same nearest dots, as that choice does not depend on what
        // is lit, so nothing may remain.
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            QCOMPARE(int(picture.PointColor[cell]), 0);
    }

    // With both half-axes 0, all 512 angles give the centre. None may be skipped or drift to a
    // neighbouring pixel.
    void zeroSizeEllipseStaysOnTheCentre()
    {
        const Calls calls = recordEllipse(300, 200, 300, 200);
        QCOMPARE(calls.size(), std::size_t(512));
        for (const Call& c : calls)
            QVERIFY((c == Call{300, 200, 1}));

        const PositionTable table = editorPositions(1);
        const DotLookup lookup(table);
        Picture picture;
        const PixelPos p = table[cellNumber(10, 50)];
        PlotEllipse(picture, lookup, p.X, p.Y, p.X, p.Y, kLeftButton);
        int lit = 0;
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            lit += picture.PointColor[cell] != 0;
        // One cell and no more, even if several dots share the pixel: the first point lights one
        // of them, and a lit dot wins the tie for every later point.
        QCOMPARE(lit, 1);
        QCOMPARE(int(picture.PointColor[lookup.dotAt(picture.PointColor, p.X, p.Y)]), 1);
    }

    // The release is 60 to the right and level with the centre, so the half-axes are 60 and 0: x
    // runs from 300 - 60 = 240 to 300 + 60 = 360 while y stays at 200.
    void flatEllipseIsAHorizontalSegment()
    {
        const Calls calls = recordEllipse(300, 200, 360, 200);
        QCOMPARE(calls.size(), std::size_t(512));
        int minX = 1000;
        int maxX = -1000;
        for (const Call& c : calls) {
            QCOMPARE(c.y, 200);
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
        }
        QCOMPARE(minX, 240);
        QCOMPARE(maxX, 360);
        // The first point lies at 0.01 rad, the last near 6.2809 rad.
        QVERIFY((calls.front() == Call{360, 200, 1}));
        QCOMPARE(calls.back().x, 360);
    }

    // Offsets of (40, 30) and (-40, -30) must give the same calls in the same order, so the
    // half-axes are lengths without a sign and the starting side does not follow the release. The
    // top is at 200 - 30 = 170.
    void ellipseAxesComeFromBothOffsets()
    {
        // Press and release points give the axes; the release's side does not matter.
        const Calls right = recordEllipse(300, 200, 340, 230);
        const Calls left = recordEllipse(300, 200, 260, 170);
        QVERIFY(right == left);
        const auto top = std::min_element(right.begin(), right.end(),
                                          [](const Call& a, const Call& b) { return a.y < b.y; });
        QCOMPARE(top->y, 170);
    }

    // Checks the computed vertices first, then that the drawn outline passes through the first and
    // last of them but does not join them. The centre is (400, 360) and both half-axes are 300.
    void rubberBandEllipseIsOpenAtTheRight()
    {
        const std::vector<PixelPos> v = rubberBandVertices(400, 360, 700, 660);
        QCOMPARE(v.size(), std::size_t(256));
        // First vertex at 0.01 rad, last at about 6.2686 rad.
        QCOMPARE(int(v.front().X), 700);
        // 360 + 300 · sin(0.01) is about 363, three pixels below the axis, which is why the gap
        // lies around the right-hand end.
        QCOMPARE(int(v.front().Y), 363);
        QCOMPARE(int(v.back().X), std::lround(400 + 300 * std::cos(6.2686)));
        QCOMPARE(int(v.back().Y), std::lround(360 + 300 * std::sin(6.2686)));

        // The background differs from the line colour, so an untouched pixel can be told from a
        // drawn one.
        whirlan::platform::Canvas canvas(800, 720, 0x404040);
        DrawCircle(canvas, 0x00FF00, 400, 360, 700, 660);
        QCOMPARE(canvas.pixel(v.front().X, v.front().Y), 0x00FF00);
        QCOMPARE(canvas.pixel(v.back().X, v.back().Y), 0x00FF00);
        // Between the last vertex (y 356) and the first (y 363) nothing is drawn.
        for (int y = v.back().Y + 1; y < v.front().Y; ++y)
            QCOMPARE(canvas.pixel(700, y), 0x404040);
        // Elsewhere the outline is closed: the left end of the axis is drawn.
        QCOMPARE(canvas.pixel(100, 360), 0x00FF00);
        // The canvas must be left with a pen width of 1 once the outline is drawn.
        QCOMPARE(canvas.penWidth(), 1);
    }
};

WHIRLAN_TEST_MAIN(ToolsTest)
#include "tst_tools.moc"
