// SPDX-License-Identifier: GPL-3.0-or-later
// The editor session without its window: the gesture, the rubber band, what
// each event asks to redraw, the one cell setter, and a gesture that loses
// the mouse.
#include "editor/core/editorsession.h"
#include "platform/core/canvas.h"
#include "platform/core/mousebuttons.h"
#include "tests/support/filebytes.h"
#include "tests/support/photographs.h"
#include "tests/support/testmain.h"

#include <QTemporaryDir>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

const int kCellA = cellNumber(31, 10);
const int kCellB = cellNumber(31, 20);

// A session on canvases of the editor window's sizes.
struct Session {
    platform::Canvas canvas{kClientWidth, kClientHeight, kCanvasBackground};
    platform::Canvas preview{1, 1, kPreviewBackground};
    EditorSession session{canvas, preview, QString()};

    PixelPos pos(int cell) const { return session.positions().PointPos[static_cast<std::size_t>(cell)]; }
    int steps() const { return session.history().stack().count(); }
    // A Pen stroke that sets cell A and goes on, with an undo asked for
    // during it.
    void strokeWithUndoWaiting()
    {
        const PixelPos a = pos(kCellA);
        session.setTool(Tool::Pen);
        session.press(platform::kLeftButton, a.X, a.Y);
        session.move(platform::kLeftButton, a.X, a.Y);
        session.undo();
    }
};

}  // namespace

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void aNewSessionIsTheEditorJustStarted()
    {
        Session s;
        QCOMPARE(int(s.session.zoom()), 1);
        QCOMPARE(s.session.tool(), Tool::Point);
        QCOMPARE(int(s.session.thresholds().R), 128);
        QCOMPARE(int(s.session.picture().PointColor[100]), 1);
        QCOMPARE(s.session.picture().CurrentColor, 1);
        QCOMPARE(s.steps(), 0);
    }

    // "Load": a portrait stands upright, as its EXIF orientation says; a
    // photograph cut short says so and leaves the one loaded before.
    void loadTurnsPortraitsUpAndRefusesCutPhotographs()
    {
        QTemporaryDir folder;
        const QByteArray jpeg = jpegOf(quadrants(400, 200), false);
        QVERIFY(writeBytes(folder.filePath("portrait.jpg"), withOrientation(jpeg, 8)));
        QVERIFY(writeBytes(folder.filePath("cut.jpg"), jpeg.left(jpeg.size() / 2)));
        Session s;
        QVERIFY(!s.session.loadPhotograph(folder.filePath("portrait.jpg")).failure);
        const QImage portrait = s.session.photoLayer().photograph;
        QCOMPARE(portrait.size(), QSize(200, 400));
        // Turned a quarter anticlockwise: green at the top left.
        QVERIFY(qGreen(portrait.pixel(50, 100)) > 200 && qRed(portrait.pixel(50, 100)) < 60);
        const Outcome cut = s.session.loadPhotograph(folder.filePath("cut.jpg"));
        QVERIFY(cut.failure);
        QCOMPARE(cut.failure->text(), QString("4the file is truncated or corrupt"));
        QCOMPARE(cut.redraw, Redraw::Nothing);
        QCOMPARE(s.session.photoLayer().photograph, portrait);
    }

    // Line: nothing at the press, the rubber band and a full redraw at each
    // move, the plot as one "Line" step and the band gone at the release.
    void aRubberBandLastsFromTheFirstMoveToTheRelease()
    {
        Session s;
        s.session.setTool(Tool::Line);
        const PixelPos a = s.pos(kCellA);
        const PixelPos b = s.pos(kCellB);
        const CanvasReply pressed = s.session.press(platform::kLeftButton, a.X, a.Y);
        QVERIFY(pressed.drawingButton);
        QCOMPARE(pressed.redraw, Redraw::Nothing);
        QVERIFY(!s.session.rubberBand());
        QCOMPARE(s.session.move(platform::kLeftButton, b.X, b.Y).redraw, Redraw::All);
        QVERIFY(s.session.rubberBand());
        QCOMPARE(s.session.rubberBand()->to, QPointF(b.X, b.Y));
        const CanvasReply released = s.session.release(platform::kLeftButton, b.X, b.Y);
        QCOMPARE(released.redraw, Redraw::All);
        QVERIFY(!s.session.rubberBand());
        QCOMPARE(s.steps(), 1);
        QCOMPARE(s.session.history().stack().text(0), QString("Line"));
        QCOMPARE(int(s.session.picture().PointColor[kCellA]), 1);
        QCOMPARE(int(s.session.picture().PointColor[kCellB]), 1);
    }

    // Every cell a tool sets goes through the session's one setter.
    void toolsSetCellsThroughTheCellSetter()
    {
        Session s;
        std::vector<int> set;
        const CellSetter writeCell = s.session.cellSetter();
        s.session.setCellSetter([&](int cell, std::uint8_t colour) {
            set.push_back(cell);
            writeCell(cell, colour);
        });
        s.session.setTool(Tool::Pen);
        const PixelPos a = s.pos(kCellA);
        const PixelPos b = s.pos(kCellB);
        s.session.press(platform::kLeftButton, a.X, a.Y);
        s.session.move(platform::kLeftButton, a.X, a.Y);
        s.session.move(platform::kLeftButton, b.X, b.Y);
        s.session.release(platform::kLeftButton, b.X, b.Y);
        QVERIFY(std::find(set.begin(), set.end(), kCellA) != set.end());
        QVERIFY(std::find(set.begin(), set.end(), kCellB) != set.end());
        QCOMPARE(s.steps(), 1);
    }

    // A gesture that loses the mouse ends without its release: a Line draws
    // nothing and its band goes, a Pen stroke keeps its step, and an undo
    // asked for meanwhile runs then.
    void aLostGestureEndsWithoutItsRelease()
    {
        Session s;
        const PixelPos a = s.pos(kCellA);
        const PixelPos b = s.pos(kCellB);
        s.session.setTool(Tool::Line);
        s.session.press(platform::kLeftButton, a.X, a.Y);
        s.session.move(platform::kLeftButton, b.X, b.Y);
        QCOMPARE(s.session.mouseLost(), Redraw::All);
        QVERIFY(!s.session.rubberBand());
        QVERIFY(!s.session.gestureUnderWay());
        QCOMPARE(s.steps(), 0);

        s.session.setTool(Tool::Pen);
        const PointColorTable before = s.session.picture().PointColor;
        s.session.press(platform::kLeftButton, a.X, a.Y);
        s.session.move(platform::kLeftButton, a.X, a.Y);
        s.session.undo();
        QCOMPARE(int(s.session.picture().PointColor[kCellA]), 1);
        s.session.mouseLost();
        QCOMPARE(s.steps(), 1);
        QCOMPARE(s.session.history().stack().index(), 0);
        QVERIFY(s.session.picture().PointColor == before);
        QCOMPARE(s.session.mouseLost(), Redraw::Nothing);
    }

    // The gesture lasts while any button is held: the release of one of two
    // lets undo wait on, the release of the last runs it.
    void undoWaitsUntilTheLastButtonIsLetGo()
    {
        Session s;
        const PointColorTable before = s.session.picture().PointColor;
        s.strokeWithUndoWaiting();
        const PixelPos a = s.pos(kCellA);
        const PixelPos b = s.pos(kCellB);
        s.session.press(platform::kRightButton, b.X, b.Y);
        s.session.release(platform::kRightButton, b.X, b.Y);
        QVERIFY(s.session.gestureUnderWay());
        QCOMPARE(int(s.session.picture().PointColor[kCellA]), 1);
        s.session.release(platform::kLeftButton, a.X, a.Y);
        QVERIFY(!s.session.gestureUnderWay());
        QCOMPARE(s.session.history().stack().index(), 0);
        QVERIFY(s.session.picture().PointColor == before);
    }

    // A release that never arrived (a box took the mouse, say) must not hold
    // undo back for ever: the next press of that button ends the old gesture,
    // and the undo asked for meanwhile takes back its stroke.
    void aLostReleaseEndsAtTheNextPress()
    {
        Session s;
        const PointColorTable before = s.session.picture().PointColor;
        s.strokeWithUndoWaiting();
        QCOMPARE(s.steps(), 0);
        const PixelPos b = s.pos(kCellB);
        s.session.press(platform::kLeftButton, b.X, b.Y);
        QCOMPARE(s.steps(), 1);  // the open stroke was recorded, then undone
        QCOMPARE(s.session.history().stack().index(), 0);
        QCOMPARE(int(s.session.picture().PointColor[kCellA]), int(before[kCellA]));
        QVERIFY(s.session.gestureUnderWay());
    }

    // A command while a button is held runs an undo asked for during the
    // gesture first, so the undo never takes back the command.
    void aCommandDuringAGestureComesAfterTheWaitingUndo()
    {
        Session s;
        const PixelPos a = s.pos(kCellA);
        s.session.setTool(Tool::Pen);
        s.session.press(platform::kLeftButton, a.X, a.Y);
        s.session.move(platform::kLeftButton, a.X, a.Y);
        s.session.undo();
        QCOMPARE(s.session.invert(), Redraw::All);
        s.session.release(platform::kLeftButton, a.X, a.Y);
        QCOMPARE(s.session.history().stack().index(), 1);
        QCOMPARE(s.session.history().stack().text(0), QString("Invert"));
        QCOMPARE(int(s.session.picture().PointColor[kCellA]), int(kLastColour));
    }
};

WHIRLAN_TEST_MAIN(SessionTest)
#include "tst_session.moc"
