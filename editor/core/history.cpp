// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/history.h"

#include <QAction>

namespace whirlan::editor {

// Turns picture edits into undo steps by comparing the cell table before and after, and replays
// them by XOR. A snapshot taken in record() or startStep() is reduced to runs here and pushed as a
// command, unless nothing changed. Undo and redo requests pass through carryOut(), which queues
// them while a gesture holds the history; release() or catchUp() then runs the queue in order.
CellChanges CellChanges::between(const PointColorTable& before, const PointColorTable& after)
{
    // A few unchanged cells cost less inside a run, a zero byte each, than
    // the header of a new run.
    constexpr int kLongestGapInRun = static_cast<int>(sizeof(Run));
    CellChanges changes;
    for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
        const auto delta = static_cast<std::uint8_t>(before[cell] ^ after[cell]);
        if (delta == 0)
            continue;
        ++changes.m_changedCells;
        if (!changes.m_runs.empty()) {
            Run& last = changes.m_runs.back();
            // Counts the unchanged cells since the run's end. A run of 3 from cell 10 ends at 12;
            // a change at 15 gives gap 2, so two zeros and the delta go in and the count becomes
            // 6.
            const int gap = cell - (last.firstCell + last.count);
            if (gap <= kLongestGapInRun) {
                changes.m_deltas.insert(changes.m_deltas.end(), static_cast<std::size_t>(gap), 0);
                changes.m_deltas.push_back(delta);
                last.count = static_cast<std::uint16_t>(last.count + gap + 1);
                continue;
            }
        }
        changes.m_runs.push_back(Run{static_cast<std::uint16_t>(cell), 1});
        changes.m_deltas.push_back(delta);
    }
    changes.m_runs.shrink_to_fit();
    changes.m_deltas.shrink_to_fit();
    return changes;
}

void CellChanges::applyTo(PointColorTable& PointColor) const
{
    // The deltas of all runs lie back to back in run order, so one pointer walks through them
    // without being reset.
    const std::uint8_t* delta = m_deltas.data();
    for (const Run& run : m_runs) {
        std::uint8_t* cell = PointColor.data() + run.firstCell;
        for (int i = 0; i < run.count; ++i)
            cell[i] ^= *delta++;
    }
}

std::size_t CellChanges::heapBytes() const
{
    return m_runs.capacity() * sizeof(Run) + m_deltas.capacity();
}

CellChangeCommand::CellChangeCommand(const QString& text, CellChanges changes, PointColorTable& PointColor,
                                     const std::function<void()>& cellsChanged)
    : QUndoCommand(text), m_changes(std::move(changes)), m_cells(PointColor), m_cellsChanged(cellsChanged)
{
}

void CellChangeCommand::undo()
{
    m_changes.applyTo(m_cells);
    m_cellsChanged();
}

void CellChangeCommand::redo()
{
    // QUndoStack::push() calls redo() at once. Applying the XOR then would turn the cells back to
    // their old values.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_changes.applyTo(m_cells);
    m_cellsChanged();
}

PictureHistory::PictureHistory(PointColorTable& PointColor, std::function<void()> cellsChanged,
                               QObject* parent)
    : QObject(parent), m_cells(PointColor), m_cellsChanged(std::move(cellsChanged))
{
    // Qt accepts an undo limit only while the stack is empty, so it is set before any push.
    m_stack.setUndoLimit(kStepLimit);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &PictureHistory::cleanChanged);
}

PictureHistory::~PictureHistory() = default;

void PictureHistory::record(const QString& text, const std::function<void()>& change)
{
    const QString openStep = m_stepStart ? m_stepText : QString();
    const bool stepWasOpen = m_stepStart != nullptr;
    // The open step is closed before the snapshot below, so its cells are not counted again in
    // this one.
    finishStep();
    const auto before = std::make_unique<PointColorTable>(m_cells);
    change();
    CellChanges changes = CellChanges::between(*before, m_cells);
    if (!changes.isEmpty())
        m_stack.push(new CellChangeCommand(text, std::move(changes), m_cells, m_cellsChanged));
    if (stepWasOpen)
        startStep(openStep);
}

void PictureHistory::startStep(const QString& text)
{
    // Keeping the first snapshot lets the step cover everything since it was opened.
    if (m_stepStart)
        return;
    m_stepStart = std::make_unique<PointColorTable>(m_cells);
    m_stepText = text;
}

void PictureHistory::finishStep()
{
    if (!m_stepStart)
        return;
    // Moving the snapshot out closes the step even when no cell changed and nothing is pushed.
    const std::unique_ptr<PointColorTable> before = std::move(m_stepStart);
    CellChanges changes = CellChanges::between(*before, m_cells);
    if (!changes.isEmpty())
        m_stack.push(new CellChangeCommand(m_stepText, std::move(changes), m_cells, m_cellsChanged));
}

void PictureHistory::hold()
{
    m_held = true;
    updateUndoAction();
}

void PictureHistory::release()
{
    if (!m_held)
        return;
    // Cleared before the queue runs, or carryOut() would put each request back in it.
    m_held = false;
    runWaitingRequests();
    updateUndoAction();
}

void PictureHistory::undo()
{
    carryOut(Request::Undo);
}

void PictureHistory::redo()
{
    carryOut(Request::Redo);
}

void PictureHistory::catchUp()
{
    if (m_waiting.empty())
        return;
    const bool stepWasOpen = m_stepStart != nullptr;
    const QString openStep = m_stepText;
    finishStep();
    // The clear() after the move guarantees an empty queue, as a moved-from vector's content is
    // unspecified.
    const std::vector<Request> waiting = std::move(m_waiting);
    m_waiting.clear();
    // These go straight to the stack: the gesture still holds the history, so carryOut() would
    // only queue them again.
    for (const Request request : waiting) {
        if (request == Request::Undo)
            m_stack.undo();
        else
            m_stack.redo();
    }
    // The new snapshot is taken after the replay, so the gesture's next step does not include what
    // undo or redo changed.
    if (stepWasOpen)
        startStep(openStep);
    updateUndoAction();
}

void PictureHistory::carryOut(Request request)
{
    if (m_held) {
        m_waiting.push_back(request);
        return;
    }
    // A step left open by a gesture whose release never came ends here.
    finishStep();
    // If finishStep() pushed a step, undo takes back that one, and redo finds nothing, since a
    // push drops the undone steps.
    if (request == Request::Undo)
        m_stack.undo();
    else
        m_stack.redo();
}

void PictureHistory::runWaitingRequests()
{
    const std::vector<Request> waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const Request request : waiting)
        carryOut(request);
}

void PictureHistory::clear()
{
    // The open step is dropped unrecorded, so a later finishStep() does nothing until a step is
    // started again.
    m_stepStart.reset();
    m_waiting.clear();
    m_held = false;
    m_stack.clear();
    updateUndoAction();
}

QAction* PictureHistory::createUndoAction(QObject* parent)
{
    QAction* action = m_stack.createUndoAction(parent);
    // Qt's action undoes at once; ours waits for a gesture to end.
    disconnect(action, &QAction::triggered, &m_stack, nullptr);
    connect(action, &QAction::triggered, this, &PictureHistory::undo);
    m_undoAction = action;
    return action;
}

QAction* PictureHistory::createRedoAction(QObject* parent)
{
    QAction* action = m_stack.createRedoAction(parent);
    disconnect(action, &QAction::triggered, &m_stack, nullptr);
    connect(action, &QAction::triggered, this, &PictureHistory::redo);
    return action;
}

void PictureHistory::updateUndoAction()
{
    if (m_undoAction)
        m_undoAction->setEnabled(m_stack.canUndo() || m_held);
}

std::size_t PictureHistory::heapBytes() const
{
    std::size_t bytes = 0;
    for (int i = 0; i < m_stack.count(); ++i) {
        // The cast relies on CellChangeCommand being the only kind pushed, which holds as stack()
        // gives out a const reference.
        const auto* command = static_cast<const CellChangeCommand*>(m_stack.command(i));
        bytes += sizeof(CellChangeCommand) + command->changes().heapBytes() +
                 static_cast<std::size_t>(command->text().capacity()) * sizeof(QChar);
    }
    return bytes;
}

}  // namespace whirlan::editor
