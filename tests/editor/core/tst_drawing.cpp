// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing aids on the polar raster: fill, the radial symmetry, the
// whole-picture turns, mirrors and ring moves, and the gaps a Pen stroke fills.
#include "editor/core/fill.h"
#include "editor/core/geometry.h"
#include "editor/core/penstroke.h"
#include "editor/core/picturetransforms.h"
#include "editor/core/symmetry.h"
#include "tests/support/scrambledcells.h"
#include "tests/support/testmain.h"

#include <algorithm>
#include <set>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// The entries that belong to no cell.
bool outsideEqual(const PointColorTable& a, const PointColorTable& b)
{
    return a[0] == b[0] && std::equal(a.begin() + kLastCell + 1, a.end(), b.begin() + kLastCell + 1);
}

std::set<int> cellSet(const std::vector<int>& cells)
{
    return {cells.begin(), cells.end()};
}

std::set<int> imagesOf(int cell, const Symmetry& symmetry)
{
    const SymmetricCells images(cell, symmetry);
    return {images.begin(), images.end()};
}

PositionTable editorPositions()
{
    DotPositions positions;
    MakePoints(1, QSize(kClientWidth, kClientHeight), QSize(133, 133), positions);
    return positions.PointPos;
}

}  // namespace

using Sectors = QList<int>;

class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    // A band on ring 5 across the line where sector 256 meets sector 1,
    // walled in by other colours; a column through every ring.
    void fillFollowsTheRingsAndStopsAtTheEdges()
    {
        PointColorTable band{};
        std::fill(band.begin(), band.end(), 4);
        for (int s : {250, 251, 252, 253, 254, 255, 256, 1, 2, 3, 4, 5, 6})
            band[cellNumber(5, s)] = 2;
        const std::vector<int> region = connectedRegion(band, cellNumber(5, 1));
        QCOMPARE(region.front(), cellNumber(5, 1));
        QCOMPARE(int(region.size()), 13);
        QVERIFY(cellSet(region).count(cellNumber(5, 250)));

        // Off cells everywhere outside the picture: a fill that stepped past
        // ring 31 or ring 0 would run into them.
        PointColorTable column{};
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            column[cell] = 1;
        for (int ring = 0; ring < kRingCount; ++ring)
            column[cellNumber(ring, 17)] = 0;
        for (const int ring : {0, 15, 31}) {
            const std::set<int> cells = cellSet(connectedRegion(column, cellNumber(ring, 17)));
            QCOMPARE(int(cells.size()), kRingCount);
            QCOMPARE(*cells.begin(), cellNumber(0, 17));
            QCOMPARE(*cells.rbegin(), cellNumber(31, 17));
        }

        // One colour everywhere: the whole picture, each cell once.
        const PointColorTable empty{};
        QCOMPARE(int(cellSet(connectedRegion(empty, 4000)).size()), kCellCount);
        QCOMPARE(int(connectedRegion(empty, 4000).size()), kCellCount);
        QVERIFY(connectedRegion(empty, 0).empty());
    }

    void symmetryImages_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<int>("sector");
        QTest::addColumn<Sectors>("expected");
        QTest::newRow("off") << 1 << false << 10 << Sectors{10};
        QTest::newRow("order 2") << 2 << false << 10 << Sectors{10, 138};
        QTest::newRow("order 4 from the last sector") << 4 << false << 256 << Sectors{256, 64, 128, 192};
        QTest::newRow("mirror alone: the wedges either side of the line")
            << 1 << true << 1 << Sectors{1, 256};
        QTest::newRow("mirror alone") << 1 << true << 10 << Sectors{10, 247};
        QTest::newRow("order 2 and mirror") << 2 << true << 10 << Sectors{10, 247, 138, 119};
    }
    void symmetryImages()
    {
        QFETCH(int, order);
        QFETCH(bool, mirror);
        QFETCH(int, sector);
        QFETCH(Sectors, expected);
        std::set<int> cells;
        for (const int s : expected)
            cells.insert(cellNumber(7, s));
        const SymmetricCells images(cellNumber(7, sector), Symmetry{order, mirror});
        QCOMPARE(*images.begin(), cellNumber(7, sector));
        QCOMPARE(images.size(), int(expected.size()));
        QVERIFY(imagesOf(cellNumber(7, sector), Symmetry{order, mirror}) == cells);
    }

    // Every symmetry is a group: the images of any image are the same set, the
    // ring never changes, and each order gives order (or 2 x order) cells.
    // The maps act on sectors alone, so every sector of the innermost and the
    // outermost ring stands for all.
    void symmetryImagesAreClosed()
    {
        for (const int order : kSymmetryOrders) {
            for (const bool mirror : {false, true}) {
                const Symmetry symmetry{order, mirror};
                for (int i = 0; i < 2 * kSectorCount; ++i) {
                    const int cell = i < kSectorCount ? kFirstCell + i : kLastCell - (i - kSectorCount);
                    const std::set<int> images = imagesOf(cell, symmetry);
                    if (int(images.size()) != order * (mirror ? 2 : 1))
                        QFAIL(qPrintable(QStringLiteral("cell %1, order %2").arg(cell).arg(order)));
                    for (const int image : images)
                        if (imagesOf(image, symmetry) != images || ringOfCell(image) != ringOfCell(cell))
                            QFAIL(qPrintable(QStringLiteral("cell %1, image %2").arg(cell).arg(image)));
                }
            }
        }
        PointColorTable cells{};
        setSymmetricCell(cells, cellNumber(3, 5), 6, Symmetry{8, true});
        QCOMPARE(int(std::count(cells.begin(), cells.end(), 6)), 16);
    }

    // The maps the rubber band's images are drawn with carry each dot onto
    // the dot of the matching image cell, as the canvas shows them.
    void rubberBandMapsFollowTheCells()
    {
        const PositionTable PointPos = editorPositions();
        const Centre c = centreOf(QSize(kClientWidth, kClientHeight));
        for (const int order : kSymmetryOrders) {
            for (const bool mirror : {false, true}) {
                const Symmetry symmetry{order, mirror};
                const std::vector<QTransform> maps = symmetryTransforms(symmetry, QPointF(c.x, c.y));
                for (const int cell : {cellNumber(31, 10), cellNumber(20, 200), cellNumber(12, 77)}) {
                    const SymmetricCells images(cell, symmetry);
                    QCOMPARE(int(maps.size()), images.size());
                    const QPointF from(PointPos[cell].X, PointPos[cell].Y);
                    for (int i = 0; i < images.size(); ++i) {
                        const PixelPos to = PointPos[static_cast<std::size_t>(images.begin()[i])];
                        const QPointF mapped = maps[static_cast<std::size_t>(i)].map(from);
                        // The wedge's mirror lands its dot 0.02 rad from the reflected point.
                        QVERIFY2(std::hypot(mapped.x() - to.X, mapped.y() - to.Y) < 3.5,
                                 qPrintable(QStringLiteral("order %1 mirror %2 cell %3 image %4")
                                                .arg(order)
                                                .arg(mirror)
                                                .arg(cell)
                                                .arg(i)));
                    }
                }
            }
        }
    }

    void turnsAndMirrorsGiveThePictureBack()
    {
        const PointColorTable original = scrambledCells(7);
        PointColorTable cells = original;

        turnCells(cells, 1);
        QCOMPARE(cells[cellNumber(4, 2)], original[cellNumber(4, 1)]);
        QCOMPARE(cells[cellNumber(4, 1)], original[cellNumber(4, 256)]);
        QVERIFY(outsideEqual(cells, original));
        turnCells(cells, -1);
        QVERIFY(cells == original);

        for (int i = 0; i < 16; ++i)
            turnCells(cells, kSixteenthTurn);
        QVERIFY(cells == original);
        for (int i = 0; i < kSectorCount; ++i)
            turnCells(cells, -1);
        QVERIFY(cells == original);

        mirrorCellsAcrossHorizontal(cells);
        QCOMPARE(cells[cellNumber(9, 1)], original[cellNumber(9, 256)]);
        QCOMPARE(cells[cellNumber(9, 128)], original[cellNumber(9, 129)]);
        QVERIFY(outsideEqual(cells, original));
        mirrorCellsAcrossHorizontal(cells);
        QVERIFY(cells == original);

        mirrorCellsAcrossVertical(cells);
        QCOMPARE(cells[cellNumber(9, 1)], original[cellNumber(9, 128)]);
        QCOMPARE(cells[cellNumber(9, 129)], original[cellNumber(9, 256)]);
        mirrorCellsAcrossVertical(cells);
        QVERIFY(cells == original);

        // Both mirrors together are the half turn.
        PointColorTable halfTurn = original;
        turnCells(halfTurn, kSectorCount / 2);
        mirrorCellsAcrossHorizontal(cells);
        mirrorCellsAcrossVertical(cells);
        QVERIFY(cells == halfTurn);
    }

    // On the canvas a mirror across the horizontal axis swaps top and bottom,
    // across the vertical axis left and right; a clockwise turn moves the top
    // to the right.
    void mirrorsAndTurnsAsTheCanvasShowsThem()
    {
        const PositionTable PointPos = editorPositions();
        const Centre c = centreOf(QSize(kClientWidth, kClientHeight));
        const auto near = [](QPointF a, PixelPos b) { return std::hypot(a.x() - b.X, a.y() - b.Y) < 3.5; };
        for (const int sector : {1, 40, 100, 128, 129, 200, 256}) {
            const PixelPos p = PointPos[cellNumber(31, sector)];
            QVERIFY(near(QPointF(p.X, 2 * c.y - p.Y),
                         PointPos[cellNumber(31, sectorMirroredAcrossHorizontal(sector))]));
            QVERIFY(near(QPointF(2 * c.x - p.X, p.Y),
                         PointPos[cellNumber(31, sectorMirroredAcrossVertical(sector))]));
        }
        const PixelPos top = PointPos[cellNumber(31, 193)];  // 3/4 of a turn clockwise from the right
        const PixelPos right = PointPos[cellNumber(31, turnedSector(193, 4 * kSixteenthTurn))];
        QVERIFY(top.Y < c.y - 300 && std::abs(top.X - c.x) < 5);
        QVERIFY(right.X > c.x + 300 && std::abs(right.Y - c.y) < 5);
    }

    void ringsMoveOutwardAndInward()
    {
        const PointColorTable original = scrambledCells(11);
        PointColorTable cells = original;
        moveRings(cells, 1);
        QVERIFY(outsideEqual(cells, original));
        for (int sector = 1; sector <= kSectorCount; ++sector) {
            QCOMPARE(int(cells[cellNumber(0, sector)]), 0);
            for (int ring = 1; ring < kRingCount; ++ring)
                QCOMPARE(cells[cellNumber(ring, sector)], original[cellNumber(ring - 1, sector)]);
        }
        moveRings(cells, -1);
        for (int sector = 1; sector <= kSectorCount; ++sector) {
            QCOMPARE(int(cells[cellNumber(31, sector)]), 0);  // the old ring 31 fell off
            for (int ring = 0; ring < kRingCount - 1; ++ring)
                QCOMPARE(cells[cellNumber(ring, sector)], original[cellNumber(ring, sector)]);
        }
    }

    // Between two positions the points Line would visit, without the two.
    void strokeGapsAreTheLinesInside()
    {
        const auto gap = [](float x1, float y1, float x2, float y2) {
            std::vector<QPoint> points;
            PlotStrokeGap(x1, y1, x2, y2, kRightButton, [&](std::int16_t x, std::int16_t y, std::int16_t b) {
                QCOMPARE(b, kRightButton);
                points.emplace_back(x, y);
            });
            return points;
        };
        std::vector<QPoint> line;
        PlotLine(100, 200, 110, 204, kLeftButton,
                 [&](std::int16_t x, std::int16_t y, std::int16_t) { line.emplace_back(x, y); });
        QCOMPARE(int(line.size()), 11);
        QVERIFY(gap(100, 200, 110, 204) == std::vector<QPoint>(line.begin() + 1, line.end() - 1));

        QVERIFY(gap(100, 200, 101, 201).empty());  // neighbouring pixels leave no gap
        QVERIFY(gap(100, 200, 100, 200).empty());  // nor does a move that stayed
        QCOMPARE(gap(100, 200, 100, 220).size(), std::size_t(19));
    }
};

WHIRLAN_TEST_MAIN(DrawingTest)
#include "tst_drawing.moc"
