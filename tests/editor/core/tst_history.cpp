// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's undo history: the recorded cell changes, the bound, and the
// wait while a button is held.
#include "editor/core/history.h"
#include "tests/support/scrambledcells.h"
#include "tests/support/testmain.h"

#include <QAction>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

struct History {
    PointColorTable cells = scrambledCells(1);
    int redraws = 0;
    PictureHistory history{cells, [this] { ++redraws; }};

    void set(int cell, int value)
    {
        history.record(QStringLiteral("Point"), [&] { cells[cell] = static_cast<std::uint8_t>(value); });
    }
    int count() const { return history.stack().count(); }
    int index() const { return history.stack().index(); }
};

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    // Either side of a change turns into the other; cells outside the
    // picture are never touched; memory grows with the changed cells.
    void changesSwapTheTwoSidesExactly_data()
    {
        QTest::addColumn<int>("every");  // every n-th cell changes
        QTest::addColumn<int>("first");  // from this cell on
        QTest::addColumn<int>("last");   // up to this cell
        QTest::addColumn<int>("maxBytes");
        QTest::newRow("one cell") << 1 << 4000 << 4000 << 5;
        QTest::newRow("one ring") << 1 << 257 << 512 << 260;
        QTest::newRow("every 100th cell") << 100 << 1 << 8192 << 82 * 5;
        QTest::newRow("every other cell") << 2 << 1 << 8192 << 8192 + 4;
        QTest::newRow("every cell") << 1 << 1 << 8192 << 8192 + 4;
    }
    void changesSwapTheTwoSidesExactly()
    {
        QFETCH(int, every);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, maxBytes);
        const PointColorTable before = scrambledCells(2);
        PointColorTable after = before;
        int changed = 0;
        for (int cell = first; cell <= last; cell += every) {
            after[cell] = static_cast<std::uint8_t>(~before[cell]);
            ++changed;
        }
        after[0] = 11;
        after[8193] = 12;  // outside the picture: no change of the picture
        const CellChanges changes = CellChanges::between(before, after);
        QCOMPARE(changes.cellCount(), changed);
        QVERIFY2(changes.heapBytes() <= std::size_t(maxBytes),
                 qPrintable(QString::number(changes.heapBytes())));

        PointColorTable cells = before;
        changes.applyTo(cells);
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            QCOMPARE(cells[cell], after[cell]);
        QCOMPARE(cells[0], before[0]);
        QCOMPARE(cells[8193], before[8193]);
        changes.applyTo(cells);
        QVERIFY(cells == before);
    }

    void aStepThatChangesNothingLeavesNoEntry()
    {
        History h;
        h.history.record("Clear", [] {});
        h.set(5, h.cells[5]);
        h.history.startStep("Pen");
        const std::uint8_t kept = h.cells[6];
        h.cells[6] = static_cast<std::uint8_t>(kept + 1);
        h.cells[6] = kept;  // a stroke that ends where it began
        h.history.finishStep();
        h.history.record("Trace", [&] { h.cells[0] = 3; });  // outside the picture
        QCOMPARE(h.count(), 0);
        QVERIFY(!h.history.stack().canUndo());
    }

    void undoAndRedoWalkTheSteps()
    {
        History h;
        const PointColorTable start = h.cells;
        h.set(1, 200);
        const PointColorTable afterFirst = h.cells;
        h.history.record("Clear", [&] {
            for (int cell = kFirstCell; cell <= kLastCell; ++cell)
                h.cells[cell] = 0;
        });
        const PointColorTable afterClear = h.cells;
        QCOMPARE(h.count(), 2);
        QCOMPARE(h.history.stack().undoText(), QString("Clear"));
        QCOMPARE(h.redraws, 0);  // recording leaves the redraw to the command

        h.history.undo();
        QVERIFY(h.cells == afterFirst);
        h.history.undo();
        QVERIFY(h.cells == start);
        h.history.undo();  // nothing left: no change, no redraw
        QVERIFY(h.cells == start);
        QCOMPARE(h.redraws, 2);
        h.history.redo();
        h.history.redo();
        QVERIFY(h.cells == afterClear);
        QCOMPARE(h.redraws, 4);

        // A new step after an undo drops the steps that could be redone.
        h.history.undo();
        h.set(2, 7);
        QCOMPARE(h.count(), 2);
        QVERIFY(!h.history.stack().canRedo());
    }

    void theHistoryKeepsTheLastThousandSteps()
    {
        History h;
        const PointColorTable start = h.cells;
        for (int step = 1; step <= PictureHistory::kStepLimit + 1; ++step)
            h.set(step, ~start[step] & 0xFF);
        const PointColorTable last = h.cells;
        QCOMPARE(h.count(), PictureHistory::kStepLimit);
        PointColorTable afterFirstStep = start;
        afterFirstStep[1] = static_cast<std::uint8_t>(~start[1]);
        for (int step = 1; step <= PictureHistory::kStepLimit; ++step)
            h.history.undo();
        QVERIFY(!h.history.stack().canUndo());
        QVERIFY(h.cells == afterFirstStep);
        for (int step = 1; step <= PictureHistory::kStepLimit; ++step)
            h.history.redo();
        QVERIFY(h.cells == last);
    }

    // Undo and redo asked for while a gesture holds the history run when it
    // lets go, in the order asked, after the stroke's step has been recorded.
    void undoWaitsUntilTheGestureLetsGo()
    {
        History h;
        h.set(1, 50);
        const PointColorTable beforeStroke = h.cells;
        h.history.hold();
        h.history.startStep("Pen");
        h.cells[10] = 9;
        h.history.undo();
        QCOMPARE(int(h.cells[10]), 9);
        QCOMPARE(int(h.cells[1]), 50);
        h.history.startStep("Pen");  // the open stroke goes on
        h.cells[11] = 9;
        h.history.finishStep();
        QVERIFY(h.history.isHeld());
        QCOMPARE(h.index(), 2);
        h.history.release();
        QVERIFY(!h.history.isHeld());
        QCOMPARE(h.index(), 1);
        QVERIFY(h.cells == beforeStroke);
        QCOMPARE(h.history.stack().redoText(), QString("Pen"));
        h.history.release();  // nothing holds it: nothing happens
        QCOMPARE(h.index(), 1);

        h.history.hold();
        h.history.redo();
        h.history.undo();
        h.history.redo();
        h.history.release();
        QCOMPARE(int(h.cells[10]), 9);
        QCOMPARE(int(h.cells[11]), 9);
        QCOMPARE(h.index(), 2);
    }

    // The Qt actions wait as well, and name the step.
    void theActionsGoThroughTheWait()
    {
        History h;
        QObject owner;
        QAction* undo = h.history.createUndoAction(&owner);
        QAction* redo = h.history.createRedoAction(&owner);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        h.set(3, 1);
        QCOMPARE(undo->text(), QString("Undo Point"));
        h.history.hold();
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(h.index(), 1);
        h.history.release();
        QCOMPARE(h.index(), 0);
        QCOMPARE(redo->text(), QString("Redo Point"));
        QVERIFY(!undo->isEnabled());
        redo->trigger();
        QCOMPARE(h.index(), 1);
    }

    // A whole-picture command in the middle of a stroke (a key pressed while
    // the button is held) splits the stroke around itself, so each step
    // still brings back exactly the cells before it.
    void aCommandDuringAStrokeKeepsEveryStepExact()
    {
        History h;
        const PointColorTable start = h.cells;
        h.history.startStep("Pen");
        h.cells[30] = 1;
        const PointColorTable firstPart = h.cells;
        h.history.record("Invert", [&] {
            for (int cell = kFirstCell; cell <= kLastCell; ++cell)
                h.cells[cell] = static_cast<std::uint8_t>(7 - h.cells[cell]);
        });
        const PointColorTable inverted = h.cells;
        h.cells[31] = 2;
        h.history.finishStep();
        QCOMPARE(h.count(), 3);
        QCOMPARE(h.history.stack().text(0), QString("Pen"));
        QCOMPARE(h.history.stack().text(1), QString("Invert"));
        QCOMPARE(h.history.stack().text(2), QString("Pen"));
        h.history.undo();
        QVERIFY(h.cells == inverted);
        h.history.undo();
        QVERIFY(h.cells == firstPart);
        h.history.undo();
        QVERIFY(h.cells == start);
    }
};

WHIRLAN_TEST_MAIN(HistoryTest)
#include "tst_history.moc"
