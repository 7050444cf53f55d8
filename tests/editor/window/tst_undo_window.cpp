// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of every kind of step in the real editor window, and while a
// button is held on the canvas.
#include "editor/core/picturetransforms.h"
#include "platform/core/canvas.h"
#include "tests/support/filedrops.h"
#include "tests/support/testmain.h"
#include "tests/support/undowindow.h"

#include <QAction>
#include <QScrollBar>

using namespace whirlan;
using namespace whirlan::editor;

class UndoWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each kind of step is one entry named after it; undo brings back every
    // cell and the drawing before it, redo those after it.
    void eachStepUndoesAndRedoesExactly_data()
    {
        QTest::addColumn<Action>("prepare");
        QTest::addColumn<Action>("step");
        QTest::addColumn<QString>("text");
        const Action nothing = [](UndoWindow&) {};
        QTest::newRow("Point paints") << nothing << Action([](UndoWindow& w) {
            w.window->session().setCurrentColour(3);
            w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
            w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        }) << "Point";
        QTest::newRow("Point erases") << nothing << Action([](UndoWindow& w) {
            w.mouse.press(Qt::RightButton, w.mouse.at(w.pos(kCellA)));
            w.mouse.release(Qt::RightButton, w.mouse.at(w.pos(kCellA)));
        }) << "Point";
        QTest::newRow("Pen stroke") << nothing << Action([](UndoWindow& w) {
            w.selectTool(Tool::Pen);
            w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
            for (const int cell : {kCellA, kCellB, kCellC})
                w.mouse.move(w.mouse.at(w.pos(cell)));
            w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellC)));
        }) << "Pen";
        QTest::newRow("Line") << nothing << Action([](UndoWindow& w) {
            w.drag(Tool::Line, Qt::LeftButton, w.mouse.at(w.pos(kCellA)),
                   w.mouse.at(w.pos(cellNumber(31, 140))));
        }) << "Line";
        QTest::newRow("Circle erasing") << nothing << Action([](UndoWindow& w) {
            w.drag(Tool::Circle, Qt::RightButton, w.mouse.at(397, 361), w.mouse.at(397 + 200, 361 + 120));
        }) << "Circle";
        QTest::newRow("Clear") << nothing << Action([](UndoWindow& w) { w.click("Command4"); }) << "Clear";
        QTest::newRow("Invert") << nothing << Action([](UndoWindow& w) { w.click("Command5"); }) << "Invert";
        QTest::newRow("Trace") << Action([](UndoWindow& w) { w.loadPhotograph(); })
                               << Action([](UndoWindow& w) { w.click("Command2"); }) << "Trace";
        QTest::newRow("Open") << Action([](UndoWindow& w) {
            w.answer(w.writeProject("pic.pov", projectBytes()));
        }) << Action([](UndoWindow& w) { w.trigger("mnuOpen"); })
                              << "Open";
        QTest::newRow("Open of a short file")
            << Action([](UndoWindow& w) { w.answer(w.writeProject("short.pov", projectBytes().left(300))); })
            << Action([](UndoWindow& w) { w.trigger("mnuOpen"); }) << "Open";
        // The "Draw" menu: its tools and commands, each one step named after it.
        QTest::newRow("Fill") << nothing << Action([](UndoWindow& w) {
            w.trigger("mnuFill");
            w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
            w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        }) << "Fill";
        QTest::newRow("Fill erasing under 4-fold symmetry") << nothing << Action([](UndoWindow& w) {
            w.trigger("mnuSymmetry4");
            w.trigger("mnuFill");
            w.mouse.press(Qt::RightButton, w.mouse.at(w.pos(kCellB)));
            w.mouse.release(Qt::RightButton, w.mouse.at(w.pos(kCellB)));
        }) << "Fill";
        QTest::newRow("Line under mirror symmetry") << nothing << Action([](UndoWindow& w) {
            w.trigger("mnuMirrorSymmetry");
            w.drag(Tool::Line, Qt::LeftButton, w.mouse.at(w.pos(kCellA)),
                   w.mouse.at(w.pos(cellNumber(20, 90))));
        }) << "Line";
        QTest::newRow("Text along a Ring") << nothing << Action([](UndoWindow& w) {
            w.ringTextAnswer = [](const RingText& start, const std::function<void(const RingText&)>&) {
                RingText text = start;
                text.text = QStringLiteral("Whirlan");
                return std::optional<RingText>(text);
            };
            w.trigger("mnuRingText");
        }) << "Text along a Ring";
        for (const auto& [item, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"mnuTurnClockwise", "Turn Clockwise by One Sector"},
                 {"mnuTurnAnticlockwise", "Turn Anticlockwise by One Sector"},
                 {"mnuTurnClockwiseSixteenth", "Turn Clockwise by a Sixteenth"},
                 {"mnuTurnAnticlockwiseSixteenth", "Turn Anticlockwise by a Sixteenth"},
                 {"mnuMirrorHorizontal", "Mirror across the Horizontal Axis"},
                 {"mnuMirrorVertical", "Mirror across the Vertical Axis"},
                 {"mnuRingsOutward", "Rings Outward"},
                 {"mnuRingsInward", "Rings Inward"},
             })
            QTest::newRow(item) << nothing << Action([item = item](UndoWindow& w) { w.trigger(item); })
                                << text;
        QTest::newRow("project dropped on the window") << nothing << Action([](UndoWindow& w) {
            const FileDrop drop = dropFile(w.window.get(), w.writeProject("dropped.pov", projectBytes()));
            QVERIFY(drop.dropped);
            QVERIFY(QTest::qWaitFor([&] { return w.stack().count() == 1; }));
        }) << "Open";
    }
    void eachStepUndoesAndRedoesExactly()
    {
        QFETCH(Action, prepare);
        QFETCH(Action, step);
        QFETCH(QString, text);
        UndoWindow w;
        QVERIFY(w.start());
        w.fillPicture();
        prepare(w);
        w.window->session().redrawAll();
        const PointColorTable before = w.cells();
        const QImage drawnBefore = w.window->canvas().image();
        QCOMPARE(w.stack().count(), 0);

        step(w);
        if (QTest::currentTestFailed())
            return;
        const PointColorTable after = w.cells();
        const QImage drawnAfter = w.window->canvas().image();
        QVERIFY(after != before);
        QCOMPARE(w.stack().count(), 1);
        QCOMPARE(w.child<QAction>("mnuUndo")->text(), "Undo " + text);

        w.trigger("mnuUndo");
        QVERIFY(w.cells() == before);
        QCOMPARE(w.window->canvas().image(), drawnBefore);
        w.trigger("mnuRedo");
        QVERIFY(w.cells() == after);
        QCOMPARE(w.window->canvas().image(), drawnAfter);
        QVERIFY(w.dialogs.messages.empty());
    }

    void aStepThatChangesNothingLeavesNoEntry_data()
    {
        QTest::addColumn<Action>("prepare");
        QTest::addColumn<Action>("act");
        const Action nothing = [](UndoWindow&) {};
        QTest::newRow("Point where no dot lies") << nothing << Action([](UndoWindow& w) {
            w.mouse.press(Qt::LeftButton, w.mouse.at(3, 300));
            w.mouse.release(Qt::LeftButton, w.mouse.at(3, 300));
        });
        QTest::newRow("Point in the dot's own colour")
            << Action([](UndoWindow& w) { w.setCell(kCellA, 1); }) << Action([](UndoWindow& w) {
                   w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
                   w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
               });
        QTest::newRow("Pen press and release") << nothing << Action([](UndoWindow& w) {
            w.selectTool(Tool::Pen);
            w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
            w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        });
        QTest::newRow("Line erasing dots that are off") << nothing << Action([](UndoWindow& w) {
            w.drag(Tool::Line, Qt::RightButton, w.mouse.at(w.pos(kCellA)), w.mouse.at(w.pos(kCellC)));
        });
        QTest::newRow("Clear of an empty picture") << Action([](UndoWindow& w) { w.setCell(100, 0); })
                                                   << Action([](UndoWindow& w) { w.click("Command4"); });
        QTest::newRow("Trace again") << Action([](UndoWindow& w) {
            w.loadPhotograph();
            w.click("Command2");
        }) << Action([](UndoWindow& w) { w.click("Command2"); });
        QTest::newRow("Open of the same picture") << Action([](UndoWindow& w) {
            const PointColorTable& cells = w.cells();
            w.answer(w.writeProject(
                "same.pov",
                QByteArray(reinterpret_cast<const char*>(cells.data() + kFirstCell), kCellCount)));
        }) << Action([](UndoWindow& w) { w.trigger("mnuOpen"); });
        QTest::newRow("Open cancelled") << Action([](UndoWindow& w) { w.answer(std::nullopt); })
                                        << Action([](UndoWindow& w) { w.trigger("mnuOpen"); });
        QTest::newRow("Save and Export") << nothing << Action([](UndoWindow& w) {
            w.answer(w.path("a.pov"));
            w.trigger("mnuSave");
            w.answer(w.path("a.bin"));
            w.trigger("mnuExport");
        });
        QTest::newRow("settings") << nothing << Action([](UndoWindow& w) {
            w.child<QScrollBar>("HScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            w.child<QScrollBar>("HScroll4")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            w.click("Label6_4");
            w.selectTool(Tool::Circle);
            w.click("Check1");
        });
        QTest::newRow("Load and Hide") << nothing << Action([](UndoWindow& w) {
            w.loadPhotograph();
            w.click("Command3");
        });
    }
    void aStepThatChangesNothingLeavesNoEntry()
    {
        QFETCH(Action, prepare);
        QFETCH(Action, act);
        UndoWindow w;
        QVERIFY(w.start());
        prepare(w);
        const int entries = w.stack().count();
        const PointColorTable before = w.cells();
        act(w);
        QVERIFY(w.cells() == before);
        QCOMPARE(w.stack().count(), entries);
        QVERIFY(w.dialogs.messages.empty());
    }

    // Undo asked for while a button is held on the canvas runs when it is let
    // go: the gesture's step is recorded whole, then taken back, and a
    // second undo takes back the step before it.
    void undoDuringAHeldButtonWaits_data()
    {
        QTest::addColumn<bool>("earlierStep");
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<int>("undos");
        QTest::addColumn<QString>("redoText");
        QTest::newRow("Point") << true << Tool::Point << 1 << "Redo Point";
        QTest::newRow("Pen") << true << Tool::Pen << 1 << "Redo Pen";
        QTest::newRow("Line") << true << Tool::Line << 1 << "Redo Line";
        QTest::newRow("Pen, two undos") << true << Tool::Pen << 2 << "Redo Invert";
        // Nothing to undo at the press: the gesture itself is taken back.
        QTest::newRow("first Pen stroke") << false << Tool::Pen << 1 << "Redo Pen";
        QTest::newRow("first Line") << false << Tool::Line << 1 << "Redo Line";
    }
    void undoDuringAHeldButtonWaits()
    {
        QFETCH(bool, earlierStep);
        QFETCH(Tool, tool);
        QFETCH(int, undos);
        QFETCH(QString, redoText);
        UndoWindow w;
        QVERIFY(w.start());
        const PointColorTable start = w.cells();
        if (earlierStep)
            w.click("Command5");  // an earlier step that an early undo would take back
        const PointColorTable before = w.cells();
        w.selectTool(tool);
        w.window->session().setCurrentColour(2);
        w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        w.mouse.move(w.mouse.at(w.pos(kCellB)));
        w.mouse.move(w.mouse.at(w.pos(kCellC)));
        const PointColorTable held = w.cells();
        for (int i = 0; i < undos; ++i)
            QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.cells() == held);
        QCOMPARE(w.stack().index(), w.stack().count());

        w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellC)));
        const int steps = earlierStep ? 2 : 1;
        QCOMPARE(w.stack().count(), steps);
        QCOMPARE(w.stack().index(), steps - undos);
        QVERIFY(w.cells() == (undos == 1 ? before : start));
        QCOMPARE(w.child<QAction>("mnuRedo")->text(), redoText);
    }

    // A box or dialog that opens while a button is held on the canvas takes
    // the release, and so does any window taking the focus: the gesture ends
    // there, an undo asked for before or after runs at once, the release
    // that may come later does nothing, and a command made from the keyboard
    // meanwhile is never the step an early undo takes back.
    void undoWhenTheWindowLosesTheMouse_data()
    {
        QTest::addColumn<bool>("undoFirst");
        QTest::addColumn<Action>("interrupt");
        QTest::addColumn<QString>("expected");  // "before" the stroke, the "stroke", "cleared", "turned"
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("redoText");
        const Action cancelLoad = [](UndoWindow& w) {
            w.answer(std::nullopt);
            QTest::keyClick(w.window.get(), Qt::Key_Escape);
        };
        QTest::newRow("Esc opens Load, cancelled") << false << cancelLoad << "before"
                                                   << "Undo"
                                                   << "Redo Pen";
        QTest::newRow("Ctrl+Z, then Esc") << true << cancelLoad << "before"
                                          << "Undo"
                                          << "Redo Pen";
        QTest::newRow("Ctrl+O opens a project") << false << Action([](UndoWindow& w) {
            w.answer(w.writeProject(QStringLiteral("other.pov"), projectBytes()));
            QTest::keyClick(w.window.get(), Qt::Key_O, Qt::ControlModifier);
        }) << "stroke"
                                                << "Undo Pen"
                                                << "Redo Open";
        QTest::newRow("the window deactivated") << false << Action([](UndoWindow& w) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(w.window.get(), &deactivate);
        }) << "before"
                                                << "Undo"
                                                << "Redo Pen";
        QTest::newRow("Ctrl+Z, then Clear from the keyboard")
            << true
            << Action([](UndoWindow& w) { QTest::keyClick(w.child<QPushButton>("Command4"), Qt::Key_Space); })
            << "cleared"
            << "Undo Clear"
            << "Redo";
        QTest::newRow("Ctrl+Z, then a turn from the keyboard") << true << Action([](UndoWindow& w) {
            QTest::keyClick(w.window.get(), Qt::Key_Right, Qt::ControlModifier);
        }) << "turned"
                                                               << "Undo Turn Clockwise by One Sector"
                                                               << "Redo";
    }
    void undoWhenTheWindowLosesTheMouse()
    {
        QFETCH(bool, undoFirst);
        QFETCH(Action, interrupt);
        QFETCH(QString, expected);
        QFETCH(QString, undoText);
        QFETCH(QString, redoText);
        UndoWindow w;
        QVERIFY(w.start());
        const PointColorTable before = w.cells();
        w.selectTool(Tool::Pen);
        w.window->session().setCurrentColour(2);
        w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        w.mouse.move(w.mouse.at(w.pos(kCellB)));
        const PointColorTable stroke = w.cells();
        QVERIFY(stroke != before);
        if (undoFirst)
            QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        interrupt(w);
        if (!undoFirst)
            QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        PointColorTable cleared{};
        PointColorTable turned = before;
        turnCells(turned, 1);
        const PointColorTable& want = expected == "before"   ? before
                                      : expected == "stroke" ? stroke
                                      : expected == "turned" ? turned
                                                             : cleared;
        QVERIFY(w.cells() == want);
        QCOMPARE(w.child<QAction>("mnuUndo")->text(), undoText);
        QCOMPARE(w.child<QAction>("mnuRedo")->text(), redoText);

        w.mouse.release(Qt::LeftButton, w.mouse.at(w.pos(kCellB)));
        QVERIFY(w.cells() == want);
        QCOMPARE(w.child<QAction>("mnuUndo")->text(), undoText);
        QCOMPARE(w.child<QAction>("mnuRedo")->text(), redoText);
        QVERIFY(!w.redrawTimer().isActive());
    }

    // A window that goes with a button still held (a test that stops midway)
    // ends the gesture without calling on what has already gone.
    void theWindowGoesDuringAGesture()
    {
        UndoWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Pen);
        w.mouse.press(Qt::LeftButton, w.mouse.at(w.pos(kCellA)));
        w.mouse.move(w.mouse.at(w.pos(kCellB)));
        w.window.reset();
    }

    void theHistoryKeepsTheLastThousandSteps()
    {
        UndoWindow w;
        QVERIFY(w.start());
        const PointColorTable start = w.cells();
        // Each press paints or erases the one dot: 1001 steps.
        for (int step = 1; step <= 1001; ++step) {
            const Qt::MouseButton button = step % 2 ? Qt::LeftButton : Qt::RightButton;
            w.mouse.press(button, w.mouse.at(w.pos(kCellA)));
            w.mouse.release(button, w.mouse.at(w.pos(kCellA)));
        }
        QCOMPARE(w.stack().count(), 1000);
        while (w.child<QAction>("mnuUndo")->isEnabled())
            w.trigger("mnuUndo");
        // The first step is gone for good: the dot stays painted.
        PointColorTable afterFirst = start;
        afterFirst[kCellA] = 1;
        QVERIFY(w.cells() == afterFirst);
    }
};

WHIRLAN_TEST_MAIN(UndoWindowTest)
#include "tst_undo_window.moc"
