// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace whirlan::editor {

// What one step did to the picture: for each changed cell its old value XOR
// its new value, kept in runs of neighbouring cells. Applying it to either
// side gives the other, so one byte per changed cell serves undo and redo
// alike, for any byte value; a step that changes every cell holds 8 KB.
class CellChanges {
public:
    static CellChanges between(const PointColorTable& before, const PointColorTable& after);

    bool isEmpty() const { return m_changedCells == 0; }
    int cellCount() const { return m_changedCells; }
    // Swaps every changed cell between its two values.
    void applyTo(PointColorTable& PointColor) const;
    // Heap bytes held, for the history's memory figure.
    std::size_t heapBytes() const;

private:
    struct Run {
        std::uint16_t firstCell;
        std::uint16_t count;
    };
    std::vector<Run> m_runs;
    std::vector<std::uint8_t> m_deltas;  // 0 for an unchanged cell inside a run
    int m_changedCells = 0;
};

// One undoable step: the changed cells, and the full redraw after each undo
// and redo.
class CellChangeCommand final : public QUndoCommand {
public:
    CellChangeCommand(const QString& text, CellChanges changes, PointColorTable& PointColor,
                      const std::function<void()>& cellsChanged);

    void undo() override;
    // The first call comes from the push, when the cells already hold the step.
    void redo() override;

    const CellChanges& changes() const { return m_changes; }

private:
    CellChanges m_changes;
    PointColorTable& m_cells;
    const std::function<void()>& m_cellsChanged;
    bool m_pushed = false;
};

// The editor's undo history of the picture cells. A change is recorded as a
// step only when it changed a cell; the history keeps the last kStepLimit
// steps. While a gesture holds it (a button held on the canvas), undo and
// redo wait and run, in the order asked, once it lets go (at the release, or
// when the window loses the mouse), so a stroke is never split; never later than the next step
// that is no part of the gesture. Settings (offsets, thresholds, placement, zoom) are no part of it.
class PictureHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepLimit = 1000;

    // cellsChanged runs after an undo or redo has changed the cells.
    PictureHistory(PointColorTable& PointColor, std::function<void()> cellsChanged,
                   QObject* parent = nullptr);
    ~PictureHistory() override;

    // A step made at once: the cells before change() against those after it.
    void record(const QString& text, const std::function<void()>& change);
    // A step that spans events (a Pen stroke): it starts from the cells as
    // they are now and ends at finishStep(); while it is open, startStep()
    // does nothing. A record() meanwhile ends the open step first and opens a
    // new one after itself, so every step stays exact.
    void startStep(const QString& text);
    void finishStep();

    // A gesture on the canvas starts and ends: undo and redo asked for in
    // between wait, and run at the release. A release while nothing holds
    // the history does nothing.
    void hold();
    void release();
    bool isHeld() const { return m_held; }

    void undo();
    void redo();
    // Carries out at once the undo and redo asked for while a gesture holds
    // the history, as if it had ended here; the gesture goes on in a step of
    // its own. Called before a step that is no part of the gesture (a
    // command) is recorded, so that they never take that step back instead.
    void catchUp();

    // Qt's undo and redo actions for the stack: disabled when there is
    // nothing to undo or redo, their texts naming the step ("Undo Clear").
    // Triggering them goes through undo() and redo() above. While a gesture
    // holds the history the undo action stays enabled, as the gesture's own step
    // may be what it takes back at the release.
    QAction* createUndoAction(QObject* parent);
    QAction* createRedoAction(QObject* parent);

    // Drops every step, as at start-up.
    void clear();

    // The picture as it is now is what was last opened or saved; the history
    // is clean until a step leads away from it, and again when undo or redo
    // come back to it.
    void markClean() { m_stack.setClean(); }
    bool isClean() const { return m_stack.isClean(); }

    const QUndoStack& stack() const { return m_stack; }
    // Heap bytes held by the recorded steps.
    std::size_t heapBytes() const;

signals:
    void cleanChanged(bool clean);

private:
    enum class Request { Undo, Redo };
    void carryOut(Request request);
    void runWaitingRequests();
    void updateUndoAction();

    PointColorTable& m_cells;
    std::function<void()> m_cellsChanged;
    QUndoStack m_stack;
    // The cells at the start of the open step, if one is open.
    std::unique_ptr<PointColorTable> m_stepStart;
    QString m_stepText;
    bool m_held = false;
    std::vector<Request> m_waiting;
    QPointer<QAction> m_undoAction;
};

}  // namespace whirlan::editor
