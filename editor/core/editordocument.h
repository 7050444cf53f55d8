// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/history.h"
#include "editor/core/model.h"
#include "editor/core/offsets.h"
#include "editor/core/phototrace.h"
#include "editor/core/picturetransforms.h"
#include "editor/core/ringtext.h"
#include "editor/core/tools.h"
#include "platform/core/failure.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QImage;
class QObject;

namespace whirlan::editor {

// What is saved and undone: the picture and its undo history, the files the
// window last opened, saved and exported, and the colour offsets. It changes
// only through its commands; each one that changes cells is one undo step.
class EditorDocument {
public:
    // cellsChanged runs after an undo or redo has changed the cells.
    explicit EditorDocument(std::function<void()> cellsChanged);
    EditorDocument(const EditorDocument&) = delete;
    EditorDocument& operator=(const EditorDocument&) = delete;

    const Picture& picture() const { return m_picture; }
    const PictureHistory& history() const { return m_history; }
    const ColourOffsets& offsets() const { return m_offsets; }
    // The file the last file command named, as its dialog left it.
    const QString& currentFileName() const { return m_currentFileName; }
    // The project last opened or saved and the image last exported: saving
    // onto them replaces the window's own file.
    const QString& projectFile() const { return m_projectFile; }
    const QString& exportedImage() const { return m_exportedImage; }
    // Whether the picture is what was last opened or saved (at start: the
    // start-up picture).
    bool isSaved() const { return m_history.isClean(); }

    // The picture a freshly started editor would hold if it started with
    // these cells: no step to undo, and saved.
    void startFrom(const PointColorTable& cells);
    void setCurrentColour(std::int32_t colourIndex) { m_picture.CurrentColor = colourIndex; }

    // The picture commands, each its own undo step.
    void clear();
    void invert();
    void movePicture(PictureMove move);
    // Trace: the photograph, as composed under the grid, at the dots.
    void trace(const QImage& photo, const PositionTable& PointPos, const TraceSettings& settings);
    // Text along a ring: its dots, each through the gesture's one cell setter.
    void writeText(const std::vector<RingTextDot>& dots, const CellSetter& setCell);

    // A dialog's live preview: cells shown without a step, later either made
    // one step from the cells before the preview, or put back. The history
    // catches up first, so that undo asked for during a gesture never takes
    // the step back instead.
    void catchUp() { m_history.catchUp(); }
    void previewCells(const PointColorTable& cells) { m_picture.PointColor = cells; }
    void recordCells(const QString& stepName, const PointColorTable& before, const PointColorTable& after);

    void undo() { m_history.undo(); }
    void redo() { m_history.redo(); }
    QAction* createUndoAction(QObject* parent) { return m_history.createUndoAction(parent); }
    QAction* createRedoAction(QObject* parent) { return m_history.createRedoAction(parent); }

    // What the gesture on the canvas draws into: its tools set cells only
    // within the history's steps.
    struct DrawingTarget {
        Picture& picture;
        PictureHistory& history;
    };
    DrawingTarget drawingTarget() { return {m_picture, m_history}; }

    // The files: each names the current file. A successful open or save
    // makes the picture the saved one and its file the window's own project.
    std::optional<platform::Failure> open(const QString& path);
    std::optional<platform::Failure> save(const QString& path);
    // Only the image's failure is told: the dump is a by-product.
    std::optional<platform::Failure> exportImage(const QString& path, const QString& dumpPath);

    // offset.dat: read at start-up (a per-user file starting as a copy of
    // startsFrom); written only with offsets this window changed since it
    // last read or wrote the file, so two editors never undo each other's
    // calibration and offsets a failed start left never reach the file.
    std::optional<platform::Failure> loadOffsets(const QString& path, const QString& startsFrom);
    std::optional<platform::Failure> saveOffsets(const QString& path);
    // Takes what the file holds now when another editor changed it since
    // this window read it, unless this window holds changes of its own that
    // it could not write; a file that cannot be read changes nothing.
    void rereadChangedOffsets(const QString& path);
    // The offsets "Appearance Setup" sets; they reach the file at saveOffsets.
    void setOffsets(const ColourOffsets& offsets) { m_offsets = offsets; }

private:
    Picture m_picture;
    PictureHistory m_history;
    QString m_currentFileName;
    QString m_projectFile;
    QString m_exportedImage;
    ColourOffsets m_offsets;
    // The offsets as this window last read or wrote them (what a failed
    // start left, when the file could not be read).
    ColourOffsets m_offsetsInFile;
};

}  // namespace whirlan::editor
