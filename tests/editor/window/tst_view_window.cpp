// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor window shows of its state: the status bar under the canvas
// (the dot under the pointer, the tool, the symmetry, Dither, the colour
// offsets, the messages of commands).

#include "editor/window/appearancedialog.h"
#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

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
};

WHIRLAN_TEST_MAIN(ViewWindowTest)
#include "tst_view_window.moc"
