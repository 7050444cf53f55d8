// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor window shows of its state and how it shows the canvas: the
// status bar under the canvas (the dot under the pointer, the tool, the
// symmetry, Dither, the colour offsets, the messages of commands), the scroll
// area and the zoom of the "View" menu.

#include "editor/window/appearancedialog.h"
#include "platform/widgets/canvaswidget.h"
#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

using namespace whirlan::editor;

namespace {

// The pointer resting over the canvas at this widget position, no button held.
void hover(QWidget* canvas, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
}

QString statusText(const EditorFixture& f, const char* name)
{
    return f.child<QLabel>(name)->text();
}

// The control lies wholly inside what the scroll area shows.
bool wholeInView(const QScrollArea& area, const QWidget& control)
{
    const QRect shown(control.mapTo(area.viewport(), QPoint(0, 0)), control.size());
    return area.viewport()->rect().contains(shown);
}

AppearanceDialog* openAppearanceDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<AppearanceDialog*>(top); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

}  // namespace

class ViewWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The readout names the dot a click of Point sets there (where dots lie
    // closer than their hit boxes, the one the hit rule picks), and nothing
    // where a click sets none.
    void statusNamesTheDotUnderThePointer_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("sector");
        QTest::newRow("innermost ring") << 0 << 100;
        QTest::newRow("middle") << 15 << 128;
        QTest::newRow("outermost ring, first sector") << 31 << 1;
        QTest::newRow("outermost ring, last sector") << 31 << 256;
    }
    void statusNamesTheDotUnderThePointer()
    {
        QFETCH(int, ring);
        QFETCH(int, sector);
        EditorFixture f;
        QVERIFY(f.start());
        auto* canvas = f.child<QWidget>("canvas");
        const PixelPos dot = f.window->session().positions().PointPos[cellNumber(ring, sector)];
        hover(canvas, QPoint(dot.X, dot.Y));
        const QStringList named =
            statusText(f, "statusPointer").split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
        QCOMPARE(named.size(), 2);
        const int cell = cellNumber(named[0].toInt(), named[1].toInt());
        if (ring == 31)
            QCOMPARE(cell, cellNumber(ring, sector));
        f.window->session().setCurrentColour(3);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(dot.X, dot.Y));
        QCOMPARE(int(f.window->session().picture().PointColor[cell]), 3);

        // Inside the innermost ring there is no dot.
        hover(canvas, QPoint(398, 361));
        QCOMPARE(statusText(f, "statusPointer"), QString());
    }

    // Tool, symmetry and Dither as the buttons and menus set them; "Off"
    // takes the mirror images off too, and the mirror alone checks no order.
    void statusFollowsToolSymmetryAndDither()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QCOMPARE(statusText(f, "statusTool"), QString("Tool: Point"));
        QCOMPARE(statusText(f, "statusSymmetry"), QString("Symmetry: off"));
        QCOMPARE(statusText(f, "statusDither"), QString("Dither: off"));

        QTest::mouseClick(f.child<QPushButton>("OptionTool_1"), Qt::LeftButton);
        QCOMPARE(statusText(f, "statusTool"), QString("Tool: Pen"));
        f.trigger("mnuPickColour");
        QCOMPARE(statusText(f, "statusTool"), QString("Tool: Pick Colour"));

        f.trigger("mnuSymmetry4");
        QCOMPARE(statusText(f, "statusSymmetry"), QString("Symmetry: 4-fold"));
        f.trigger("mnuMirrorSymmetry");
        QCOMPARE(statusText(f, "statusSymmetry"), QString("Symmetry: 4-fold + mirror"));
        f.trigger("mnuSymmetryOff");
        QCOMPARE(statusText(f, "statusSymmetry"), QString("Symmetry: off"));
        QVERIFY(f.window->session().symmetry().isOff());
        QVERIFY(!f.child<QAction>("mnuMirrorSymmetry")->isChecked());
        QVERIFY(f.child<QAction>("mnuSymmetryOff")->isChecked());
        f.trigger("mnuMirrorSymmetry");
        QCOMPARE(statusText(f, "statusSymmetry"), QString("Symmetry: mirror"));
        QVERIFY(f.window->session().symmetry() == (Symmetry{1, true}));
        QVERIFY(!f.child<QAction>("mnuSymmetryOff")->isChecked());

        const QString thresholdTrace = f.child<QPushButton>("Command2")->toolTip();
        QVERIFY(thresholdTrace.contains("thresholds"));
        f.trigger("mnuDither");
        QCOMPARE(statusText(f, "statusDither"), QString("Dither: on"));
        QVERIFY(f.child<QPushButton>("Command2")->toolTip().contains("dither"));
        f.trigger("mnuDither");
        QCOMPARE(f.child<QPushButton>("Command2")->toolTip(), thresholdTrace);
    }

    // Offsets other than 0 show, lead to Appearance Setup, and go from the
    // bar once Reset set them to 0.
    void statusShowsOffsetsThatShiftTheExport()
    {
        EditorFixture f;
        QVERIFY(writeBytes(f.offsetsFile(), QByteArray("\x03\x00\xff\xff\x00\x00", 6)));
        QVERIFY(f.start());
        auto* offsets = f.child<QToolButton>("statusOffsets");
        QVERIFY(offsets->isVisible());
        QCOMPARE(offsets->text(), QString("Offsets: 3, -1, 0"));

        QTest::mouseClick(offsets, Qt::LeftButton);
        AppearanceDialog* dialog = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (dialog = openAppearanceDialog()) != nullptr; }));
        dialog->findChild<QScrollBar*>("HScroll4")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(offsets->text(), QString("Offsets: 3, -1, 1"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdReset"), Qt::LeftButton);
        const ColourOffsets& now = f.window->session().offsets();
        QCOMPARE(int(now.GeneralOffset), 0);
        QCOMPARE(int(now.GreenOffset), 0);
        QCOMPARE(int(now.BlueOffset), 0);
        QVERIFY(!offsets->isVisible());
        dialog->close();
    }

    void offsetsOfZeroStayOutOfTheStatusBar()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QVERIFY(!f.child<QToolButton>("statusOffsets")->isVisible());
    }

    // What a command says stays on the left until its time is up; the state stays.
    void messagesShowBesideTheState()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.window->showStatusMessage(QStringLiteral("Export wrote picture.BIN"));
        QCOMPARE(f.window->statusBar()->currentMessage(), QString("Export wrote picture.BIN"));
        QVERIFY(f.child<QLabel>("statusTool")->isVisible());
        f.window->showStatusMessage(QStringLiteral("brief"), 1);
        QVERIFY(QTest::qWaitFor([&] { return f.window->statusBar()->currentMessage().isEmpty(); }));
    }

    // At the design's size the whole canvas and every control are in view,
    // the second row of the "Size" bars too.
    void theDesignsSizeShowsEverything()
    {
        EditorFixture f;
        QVERIFY(f.start());
        auto* area = f.child<QScrollArea>("canvasArea");
        for (const char* name : {"Frame4", "HScroll5", "HScroll7", "Frame3", "Frame2", "Picture1"})
            QVERIFY2(wholeInView(*area, *f.child<QWidget>(name)), name);
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    }

    // Zoom In, Zoom Out and Actual Size step through 100 % to 400 % by keys,
    // menu and Ctrl with the wheel; the canvas keeps its size and its dots
    // their positions, and is drawn at the zoomed pixels.
    void zoomStepsFromActualSizeToFourTimes()
    {
        EditorFixture f;
        QVERIFY(f.start());
        const DotPositions before = f.window->session().positions();
        auto* surface = f.child<whirlan::platform::CanvasWidget>("canvas");
        QTest::keyClick(f.window.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f.window->viewZoom(), 2);
        QCOMPARE(statusText(f, "statusZoom"), QString("Zoom 200 %"));
        QCOMPARE(surface->canvas().deviceScale(), 2);
        QCOMPARE(surface->canvas().width(), 795);
        QCOMPARE(surface->size(), QSize(1590, 1444));
        QVERIFY(std::memcmp(&f.window->session().positions().PointPos, &before.PointPos,
                            sizeof before.PointPos) == 0);
        f.trigger("mnuZoomIn");
        f.trigger("mnuZoomIn");
        QCOMPARE(f.window->viewZoom(), 4);
        QVERIFY(!f.child<QAction>("mnuZoomIn")->isEnabled());
        QTest::keyClick(f.window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f.window->viewZoom(), 3);
        QTest::keyClick(f.window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f.window->viewZoom(), 1);
        QCOMPARE(surface->canvas().deviceScale(), 1);
        QVERIFY(!f.child<QAction>("mnuZoomOut")->isEnabled());

        // The wheel over the canvas comes up to the scroll area's view, as
        // the canvas leaves it alone; the canvas pixel under it stays there.
        QWidget* view = f.child<QScrollArea>("canvasArea")->viewport();
        const QPoint at(400, 300);
        const QPoint underWheel = surface->mapFrom(view, at);
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        QCOMPARE(f.window->viewZoom(), 2);
        QCOMPARE(surface->mapFrom(view, at), underWheel * 2);
    }

    // What the zoomed canvas shows is its screen image, every canvas pixel
    // a block of 2 x 2: the start-up dot is red there.
    void zoomedCanvasShowsItsPixelsEnlarged()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.trigger("mnuZoomIn");
        auto* surface = f.child<whirlan::platform::CanvasWidget>("canvas");
        const PixelPos dot = f.window->session().positions().PointPos[100];
        const QRect around(2 * dot.X - 10, 2 * dot.Y - 10, 20, 20);
        QVERIFY(QTest::qWaitFor([&] {
            return surface->grab(around).toImage().convertToFormat(QImage::Format_RGB32) ==
                   surface->canvas().screenImage().copy(around);
        }));
        QCOMPARE(surface->canvas().screenImage().pixel(2 * dot.X, 2 * dot.Y), qRgb(255, 0, 0));
    }

    // At 200 % a press at the middle of a dot's pixel sets what a press
    // there sets at 100 %: on every ring; on the outer ring, that very dot.
    void zoomKeepsHitTestingExact()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.trigger("mnuZoomIn");
        auto* canvas = f.child<QWidget>("canvas");
        EditorSession& session = f.window->session();
        session.setCurrentColour(3);
        for (int ring = 0; ring < kRingCount; ++ring) {
            // A dot of the ring that no control covers at 200 %.
            int cell = cellNumber(ring, 1 + 8 * ring);
            while (canvas->childAt(QPoint(2 * session.positions().PointPos[cell].X + 1,
                                          2 * session.positions().PointPos[cell].Y + 1)))
                cell = cellNumber(ring, sectorOfCell(cell) % kSectorCount + 1);
            const PixelPos dot = session.positions().PointPos[cell];
            const int hit = session.cellAt(dot.X, dot.Y);
            QVERIFY(hit != 0);
            if (ring == kRingCount - 1)
                QCOMPARE(hit, cell);
            f.setCell(hit, 0);
            QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2 * dot.X + 1, 2 * dot.Y + 1));
            QCOMPARE(int(session.picture().PointColor[hit]), 3);
        }
    }

    // At 200 % and 400 % a press at the very centre of a dot reaches the dot
    // seen there: that dot, or one drawn over it at the same position (on
    // the inner rings neighbours round to one pixel).
    void pressAtADotsCentreReachesItZoomed_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("ring");
        for (const int zoom : {2, 4})
            for (const int ring : {0, 1, 6, 10, 20, 31})
                QTest::addRow("%d %%, ring %d", zoom * 100, ring) << zoom << ring;
    }
    void pressAtADotsCentreReachesItZoomed()
    {
        QFETCH(int, zoom);
        QFETCH(int, ring);
        EditorFixture f;
        QVERIFY(f.start());
        for (int step = 1; step < zoom; ++step)
            f.trigger("mnuZoomIn");
        QCOMPARE(f.window->viewZoom(), zoom);
        auto* canvas = f.child<QWidget>("canvas");
        EditorSession& session = f.window->session();
        const PositionTable& PointPos = session.positions().PointPos;
        session.setCurrentColour(3);
        for (const int sector : {1, 77, 128, 200}) {
            int cell = cellNumber(ring, sector);
            const auto at = [&](int c) { return QPoint(zoom * PointPos[c].X, zoom * PointPos[c].Y); };
            while (canvas->childAt(at(cell)))  // a dot that no control covers
                cell = cellNumber(ring, sectorOfCell(cell) % kSectorCount + 1);
            int seen = cell;
            for (int other = cell + 1; other <= kLastCell; ++other)
                if (PointPos[other].X == PointPos[cell].X && PointPos[other].Y == PointPos[cell].Y)
                    seen = other;
            f.setCells([](PointColorTable& PointColor) { PointColor.fill(kColourOff); });
            QTest::mouseClick(canvas, Qt::LeftButton, {}, at(cell));
            QCOMPARE(int(session.picture().PointColor[seen]), 3);
            QCOMPARE(std::count(session.picture().PointColor.begin(), session.picture().PointColor.end(), 3),
                     std::ptrdiff_t(1));
        }
    }

    // View > Grid takes the grid lines and the cross off the canvas and puts
    // them back; the dots and their places stay, and a press still sets the
    // dot under it.
    void gridCanBeHiddenAndShown()
    {
        EditorFixture f;
        QVERIFY(f.start());
        auto* grid = f.child<QAction>("mnuGrid");
        QVERIFY(grid->isCheckable());
        QVERIFY(grid->isChecked());
        whirlan::platform::Canvas& canvas = f.window->canvas();
        const Centre c = centreOf(QSize(canvas.width(), canvas.height()));
        const QImage withGrid = canvas.image().copy();
        const std::int32_t crossColour = canvas.pixel(c.x + 10, c.y);
        QCOMPARE(crossColour, std::int32_t(kCrossColour));
        const PixelPos dot = f.window->session().positions().PointPos[100];
        const std::int32_t dotColour = canvas.pixel(dot.X, dot.Y);

        QTest::keyClick(f.window.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!grid->isChecked());
        QVERIFY(!f.window->session().gridShown());
        QCOMPARE(canvas.pixel(c.x + 10, c.y), std::int32_t(kCanvasBackground));
        QCOMPARE(canvas.pixel(c.x + 205, c.y), std::int32_t(kCanvasBackground));  // a radial line
        QCOMPARE(canvas.pixel(dot.X, dot.Y), dotColour);
        // Nothing but the grid goes: every pixel left is as it was.
        const QImage without = canvas.image();
        for (int y = 0; y < without.height(); ++y)
            for (int x = 0; x < without.width(); ++x)
                if (without.pixel(x, y) != withGrid.pixel(x, y))
                    QCOMPARE(without.pixel(x, y), whirlan::platform::rgbFromBgr(kCanvasBackground));

        f.trigger("mnuGrid");
        QVERIFY(grid->isChecked());
        QCOMPARE(canvas.image(), withGrid);
    }

    // Zoomed in a view larger than the design, the controls stay where the
    // design puts them in the view while the canvas scrolls under them.
    void controlsStayInViewOverTheZoomedCanvas()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.window->resize(1100, 1000);
        f.trigger("mnuZoomIn");
        auto* area = f.child<QScrollArea>("canvasArea");
        for (const double along : {0.0, 0.5, 1.0}) {
            area->horizontalScrollBar()->setValue(int(along * area->horizontalScrollBar()->maximum()));
            area->verticalScrollBar()->setValue(int(along * area->verticalScrollBar()->maximum()));
            const std::pair<const char*, QPoint> places[] = {
                {"Frame2", {0, 480}}, {"Frame3", {608, 632}}, {"Frame4", {80, 680}}, {"Frame5", {16, 0}}};
            for (const auto& [name, place] : places) {
                QWidget* control = f.child<QWidget>(name);
                QCOMPARE(control->mapTo(area->viewport(), QPoint(0, 0)), place);
            }
        }
    }
};

WHIRLAN_TEST_MAIN(ViewWindowTest)
#include "tst_view_window.moc"
