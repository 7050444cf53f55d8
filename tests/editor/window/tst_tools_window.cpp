// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/tools.h"
#include "platform/core/canvas.h"
#include "tests/support/canvasgestures.h"
#include "tests/support/editorfixture.h"
#include "tests/support/testmain.h"

#include <QPushButton>
#include <QTimer>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// Drives the editor window with synthetic mouse events and checks what the Point, Pen, Line and
// Circle tools do to the cell table, the canvas pixels, the redraw timer and the cursor. Each test
// builds its own ToolWindow and calls start() before anything else, so no picture, colour or
// selected tool carries over to the next. Gestures go through mouse, and the results are read back
// through cell() and dotPixel(). Data and pixels are checked separately because they change at
// different times: a pen stroke alters the cells before the canvas shows it, while a rubber band
// alters the canvas before the cells.
struct ToolWindow : EditorFixture {
    // The base fixture is constructed before this member, so window can be passed here.
    Gestures mouse{window};

    // Clicks the real button instead of setting the tool on the session, so the button's wiring is
    // tested too. The object name is built from the enum's integer value, so renumbering Tool or
    // renaming the buttons breaks the lookup.
    void selectTool(Tool tool)
    {
        auto* button =
            child<QPushButton>(qPrintable(QStringLiteral("OptionTool_%1").arg(static_cast<int>(tool))));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    PixelPos pos(int cell) const { return window->session().positions().PointPos[cell]; }
    std::uint8_t cell(int i) const { return window->session().picture().PointColor[i]; }
    // A cell holds a palette index, not a colour. This looks up the current index on each call, so
    // the result follows setCurrentColour().
    std::uint32_t drawingColour() const
    {
        const Picture& p = window->session().picture();
        return p.Palette[static_cast<std::size_t>(p.CurrentColor)];
    }
    // The pixel at the cell's position, which the solid dot of a lit cell covers.
    std::int32_t dotPixel(int i) const { return window->canvas().pixel(pos(i).X, pos(i).Y); }
};

// Any code other than 1 and 2 gives the middle button. The data rows use 4 for it, but a mistyped
// code would also run as a middle-button case instead of failing.
Qt::MouseButton qtButton(int code)
{
    switch (code) {
    case 1:
        return Qt::LeftButton;
    case 2:
        return Qt::RightButton;
    default:
        return Qt::MiddleButton;
    }
}

// Outer-ring cells lie far enough apart that the dot under a cell's own
// position is that cell.
const int kCellA = cellNumber(31, 10);
const int kCellB = cellNumber(31, 14);
// Cells are numbered ring by ring, so sectors 10 to 18 of one ring are nine consecutive numbers.
// The pen test relies on this when it loops from kCellA to kCellC.
const int kCellC = cellNumber(31, 18);

}  // namespace

// A failed check returns from its slot at once, and the local ToolWindow is destroyed on the way
// out. A slot ending in _data fills the rows for the slot of the same name without the suffix.
class ToolsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void toolButtonsOnlySelect()
    {
        ToolWindow w;
        QVERIFY(w.start());
        QCOMPARE(w.window->session().tool(), Tool::Point);
        const QImage before = w.window->canvas().image();
        // The list comes back to Point and takes Circle twice, so selecting is also checked from a
        // tool other than the initial one.
        for (const Tool tool : {Tool::Line, Tool::Circle, Tool::Pen, Tool::Point, Tool::Circle}) {
            w.selectTool(tool);
            QCOMPARE(w.window->session().tool(), tool);
        }
        QCOMPARE(w.window->canvas().image(), before);
        QVERIFY(!w.redrawTimer().isActive());
    }

    void pointPaintsWithLeftAndErasesWithOthers_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("left paints") << 1 << 5;
        QTest::newRow("right erases") << 2 << 0;
        QTest::newRow("middle erases") << 4 << 0;
    }
    void pointPaintsWithLeftAndErasesWithOthers()
    {
        QFETCH(int, button);
        QFETCH(int, expected);
        ToolWindow w;
        QVERIFY(w.start());
        w.window->session().setCurrentColour(5);
        // The cell starts with 2, which is neither the painted 5 nor the erased 0, so both
        // outcomes are a visible change.
        w.setCell(kCellA, 2);
        w.mouse.press(qtButton(button), w.mouse.at(w.pos(kCellA)));
        QVERIFY(w.redrawTimer().isActive());
        QCOMPARE(int(w.cell(kCellA)), expected);
        // The press redraws at once.
        const std::uint32_t shown =
            expected ? w.window->session().picture().Palette[5] : w.window->session().picture().Palette[2];
        // One comparison serves both cases. When painting, the pixel must equal palette entry 5.
        // When erasing, shown is the old entry 2 and the pixel must no longer equal it.
        QCOMPARE(w.dotPixel(kCellA) == std::int32_t(shown), expected != 0);
        w.mouse.release(qtButton(button), w.mouse.at(w.pos(kCellA)));
        QVERIFY(!w.redrawTimer().isActive());
    }

    void sideButtonsAreNotPresses()
    {
        ToolWindow w;
        QVERIFY(w.start());
        // A non-zero value that is not the start-up drawing colour, so either painting or erasing
        // would show.
        w.setCell(kCellA, 2);
        w.mouse.press(Qt::BackButton, w.mouse.at(w.pos(kCellA)));
        QVERIFY(!w.redrawTimer().isActive());
        w.mouse.release(Qt::BackButton, w.mouse.at(w.pos(kCellA)));
        QCOMPARE(int(w.cell(kCellA)), 2);
    }

    // The press sets nothing; from the first move on the stroke runs from the
    // press point through every position without gaps, as Line would plot
    // between them: here along the outer ring from sector 10 to 18.
    void penPaintsTheWayFromThePress()
    {
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Pen);
        w.window->session().setCurrentColour(3);
        const PointColorTable before = w.window->session().picture().PointColor;
        w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        QVERIFY(w.redrawTimer().isActive());
        QVERIFY(w.window->session().picture().PointColor == before);
        w.mouse.move(w.mouse.at(w.pos(kCellB)));
        w.mouse.move(w.mouse.at(w.pos(kCellC)));
        // Only the ends at sectors 14 and 18 get move events, yet all nine cells from 10 to 18
        // must be set. Starting from the earlier table also proves that no other cell changed.
        PointColorTable expected = before;
        for (int cell = kCellA; cell <= kCellC; ++cell)
            expected[cell] = 3;
        QVERIFY(w.window->session().picture().PointColor == expected);
        // No redraw during the stroke; the timer's tick shows the new dots.
        QVERIFY(w.dotPixel(kCellB) != std::int32_t(w.drawingColour()));
        // The wait runs the event loop, without which the timer could not tick. It ends as soon as
        // the dot shows, or fails after 2000 ms.
        QVERIFY(QTest::qWaitFor([&] { return w.dotPixel(kCellB) == std::int32_t(w.drawingColour()); }, 2000));
        w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellC)));
        QVERIFY(!w.redrawTimer().isActive());
        QVERIFY(w.window->session().picture().PointColor == expected);
        QCOMPARE(w.dotPixel(kCellC), std::int32_t(w.drawingColour()));
    }

    void penPressAndReleaseChangeNothing()
    {
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Pen);
        const PointColorTable before = w.window->session().picture().PointColor;
        w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        QVERIFY(w.window->session().picture().PointColor == before);
    }

    void penWithLeftAndRightHeldErases()
    {
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Pen);
        // An empty cell would read 0 even if nothing happened, so it is filled first to make the
        // erasing visible.
        w.setCell(kCellB, 4);
        w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        w.mouse.press(Qt::RightButton, w.mouse.at(w.pos(kCellA)));
        w.mouse.move(w.mouse.at(w.pos(kCellB)));
        QCOMPARE(int(w.cell(kCellB)), 0);
        w.mouse.release(Qt::RightButton, w.mouse.at(w.pos(kCellB)));
        w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellB)));
        QVERIFY(!w.redrawTimer().isActive());
    }

    // Along sector 1 from ring 5 to ring 25: the rubber band shows in the
    // drawing colour whatever the button; the release paints or erases.
    void lineDrag_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("left paints") << 1 << 6;
        QTest::newRow("right erases") << 2 << 0;
    }
    void lineDrag()
    {
        QFETCH(int, button);
        QFETCH(int, expected);
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Line);
        w.window->session().setCurrentColour(6);
        for (int ring = 5; ring <= 25; ++ring)
            w.setCell(cellNumber(ring, 1), 2);
        const PixelPos from = w.pos(cellNumber(5, 1));
        const PixelPos to = w.pos(cellNumber(25, 1));
        // A point of the line between two dots, off the rings.
        const int midX = (w.pos(cellNumber(14, 1)).X + w.pos(cellNumber(15, 1)).X) / 2;
        // Interpolates Y on the straight line at midX, multiplying before the integer division to
        // keep precision. From 100, 50 to 200, 60 with midX 150 it gives 50 + 10 * 50 / 100 = 55.
        // The two ends must differ in X, or this divides by zero.
        const int midY = from.Y + (to.Y - from.Y) * (midX - from.X) / (to.X - from.X);

        w.mouse.press(qtButton(button), w.mouse.at(from));
        w.mouse.move(w.mouse.at(to));
        QCOMPARE(w.window->canvas().pixel(midX, midY), std::int32_t(w.drawingColour()));
        // The band is drawn on the canvas only; the cells keep their 2 until the release.
        QCOMPARE(int(w.cell(cellNumber(15, 1))), 2);

        w.mouse.release(qtButton(button), w.mouse.at(to));
        for (int ring = 5; ring <= 25; ++ring)
            QCOMPARE(int(w.cell(cellNumber(ring, 1))), expected);
        // The full redraw took the rubber band away.
        QVERIFY(w.window->canvas().pixel(midX, midY) != std::int32_t(w.drawingColour()));
        QCOMPARE(w.mouse.canvas()->cursor().shape(), Qt::CrossCursor);
    }

    void waitPointerShowsWhilePlotting()
    {
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Line);
        const PixelPos from = w.pos(cellNumber(5, 1));
        const PixelPos to = w.pos(cellNumber(25, 1));
        w.mouse.press(Qt::LeftButton, w.mouse.at(from));
        w.mouse.move(w.mouse.at(to));
        // Runs in the one pass of pending events before the plotting.
        Qt::CursorShape seen = Qt::ArrowCursor;
        // Both start values are the failing ones, so the test also fails if the callback never
        // runs.
        bool plottedYet = true;
        // Queued before the release, so it is already pending when the release handler lets events
        // through, between setting the wait cursor and plotting.
        QTimer::singleShot(0, w.window.get(), [&] {
            seen = w.mouse.canvas()->cursor().shape();
            plottedYet = w.cell(cellNumber(15, 1)) != 0;
        });
        w.mouse.release(Qt::LeftButton, w.mouse.at(to));
        QCOMPARE(seen, Qt::WaitCursor);
        QVERIFY(!plottedYet);
        QCOMPARE(int(w.cell(cellNumber(15, 1))), 1);
        QCOMPARE(w.mouse.canvas()->cursor().shape(), Qt::CrossCursor);
    }

    void circleDragShowsRubberBandAndPlotsTheRing()
    {
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Circle);
        const Centre c = centreOf(QSize(w.window->canvas().width(), w.window->canvas().height()));
        const int radius = w.pos(cellNumber(20, 1)).X - c.x;  // ring 20
        w.mouse.press(Qt::LeftButton, w.mouse.at(c.x, c.y));
        // The drag goes equally far in X and Y. The ring follows that distance along one axis, not
        // the diagonal, which is about 1.41 times as long.
        w.mouse.move(w.mouse.at(c.x + radius, c.y + radius));
        const std::vector<PixelPos> band = rubberBandVertices(c.x, c.y, c.x + radius, c.y + radius);
        QCOMPARE(w.window->canvas().pixel(band[100].X, band[100].Y), std::int32_t(w.drawingColour()));
        w.mouse.release(Qt::LeftButton, w.mouse.at(c.x + radius, c.y + radius));

        int lit = 0;
        for (int i = kFirstCell; i <= kLastCell; ++i) {
            if (w.cell(i) == 0 || i == 100)  // 100: the start-up dot
                continue;
            ++lit;
            // Cells count from 1 and rings from 0, hence the subtraction. The last cell of ring 20
            // is 21 * kSectorCount; without it the division would give 21.
            QCOMPARE((i - 1) / kSectorCount, 20);
        }
        // Without a minimum count the loop would also pass for a ring that was never plotted.
        QVERIFY2(lit > 200, qPrintable(QString::number(lit)));
        QCOMPARE(w.dotPixel(cellNumber(20, 1)), std::int32_t(w.drawingColour()));
    }

    // The controls over the canvas take their own clicks: a press that a
    // button, frame or label passes over (the right button on "Clear", say)
    // is no gesture on the canvas, nor are the moves and the release after it.
    void pressesOnControlsAreNoGestures_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<int>("button");
        QTest::newRow("right on Clear, Line") << "Command4" << Tool::Line << 2;
        QTest::newRow("middle on Invert, Circle") << "Command5" << Tool::Circle << 4;
        QTest::newRow("right on the Tools frame, Line") << "Frame2" << Tool::Line << 2;
        QTest::newRow("right on the Offset label, Line") << "Label4" << Tool::Line << 2;
        QTest::newRow("right on a chip, Point") << "Label6_2" << Tool::Point << 2;
        QTest::newRow("right on Preview, Pen") << "Check1" << Tool::Pen << 2;
    }
    void pressesOnControlsAreNoGestures()
    {
        QFETCH(QString, control);
        QFETCH(Tool, tool);
        QFETCH(int, button);
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(tool);
        const int target = cellNumber(31, 129);  // the outer ring's leftmost dot
        w.setCell(target, 2);
        const PointColorTable before = w.window->session().picture().PointColor;
        auto* widget = w.child<QWidget>(qPrintable(control));
        QVERIFY(widget);
        const QPoint onControl = widget->rect().center();
        // The target in the control's own coordinates, usually outside its rectangle, since the
        // move and release below are sent to the control that got the press. mapFrom() needs the
        // canvas to be an ancestor of the control.
        const QPoint onTarget = widget->mapFrom(w.mouse.canvas(), w.mouse.at(w.pos(target)));
        QTest::mousePress(widget, qtButton(button), {}, onControl);
        QVERIFY(!w.redrawTimer().isActive());
        QTest::mouseMove(widget, onTarget);
        QTest::mouseRelease(widget, qtButton(button), {}, onTarget);
        // Comparing the whole table covers the cells under the control as well as the target.
        QVERIFY(w.window->session().picture().PointColor == before);
        QVERIFY(!w.redrawTimer().isActive());
    }

    // A drag that starts on the canvas keeps the mouse: it may end over a control.
    void dragFromTheCanvasMayEndOverAControl()
    {
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Line);
        const int start = cellNumber(31, 129);
        auto* clear = w.child<QWidget>("Command4");
        const QPoint overClear = clear->mapTo(w.mouse.canvas(), clear->rect().center());
        w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(start)));
        w.mouse.move(overClear);
        w.mouse.release(Qt::LeftButton, overClear);
        QVERIFY(!w.redrawTimer().isActive());
        // Only the start cell is checked, since the rest of the line depends on where the button
        // lies. The colour is the start-up one, 1.
        QCOMPARE(int(w.cell(start)), 1);
    }

    void circleWithoutSizeChangesTheDotUnderIt()
    {
        ToolWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Circle);
        const PixelPos p = w.pos(kCellB);
        w.mouse.press(Qt::LeftButton, w.mouse.at(p));
        w.mouse.release(Qt::LeftButton, w.mouse.at(p));
        // Built from zeros instead of a snapshot: the start-up dot at 100 and the clicked cell,
        // both in colour 1, must be the only lit cells.
        PointColorTable expected{};
        expected[100] = 1;
        expected[kCellB] = 1;
        QVERIFY(w.window->session().picture().PointColor == expected);
    }
};

WHIRLAN_TEST_MAIN(ToolsWindowTest)
#include "tst_tools_window.moc"
