// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/canvasgesture.h"
#include "editor/core/drawingtool.h"
#include "editor/core/editordocument.h"
#include "editor/core/editorview.h"
#include "editor/core/export.h"
#include "editor/core/history.h"
#include "editor/core/model.h"
#include "editor/core/offsets.h"
#include "editor/core/phototrace.h"
#include "editor/core/picturetransforms.h"
#include "editor/core/redraw.h"
#include "editor/core/ringtext.h"
#include "editor/core/symmetry.h"
#include "editor/core/tools.h"
#include "editor/core/trace.h"
#include "platform/core/failure.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

class QAction;
class QObject;

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::editor {

// What a command asks of whoever shows the session: a redraw, and a failure
// to be shown in a box.
struct Outcome {
    Redraw redraw = Redraw::Nothing;
    std::optional<platform::Failure> failure;
};

// The editor as it runs, without its window, in three parts behind one set
// of commands: the document (picture, history, files, offsets), what the
// canvas shows (dot positions for the zoom, the photograph under the grid,
// the rubber band, the previews) and the gesture on the canvas (tool, held
// buttons, drag). Every command and mouse event says what has to be redrawn,
// and redraw() does it; nothing outside changes a part except through them.
// A new session is the editor just started: zoom 1, thresholds 128, the
// start-up dot, tool Point.
class EditorSession {
public:
    // recentProjectsFile: where "Open Recent" keeps its projects, an INI
    // file; empty for the user's own settings of the editor.
    EditorSession(platform::Canvas& canvas, platform::Canvas& preview, QString backdropFile,
                  QString recentProjectsFile = {});
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // The full redraw (grid, dots, rubber band) or the dots alone.
    void redraw(Redraw what) { m_view.redraw(what, m_document.picture(), m_gesture.symmetry()); }
    void redrawAll() { redraw(Redraw::All); }
    // The dots go into the preview box too while it is shown.
    Redraw setPreviewShown(bool shown) { return m_view.setPreviewShown(shown); }

    // The picture commands.
    Redraw clear();
    Redraw invert();
    Redraw trace();
    Outcome loadPhotograph(const QString& path);
    Redraw hidePhotograph() { return m_view.hidePhotograph(); }
    // Beyond the design, "View" > "Show Photograph": the photograph hidden
    // by "Hide" shows again; like Hide, it changes only what is seen.
    Redraw showPhotograph() { return m_view.showPhotograph(); }
    Redraw setPlacement(const QRect& placement) { return m_view.setPlacement(placement); }
    Redraw setZoom(std::int16_t factor) { return m_view.setZoom(factor); }
    // View > Grid: the grid lines and the cross shown or not; the dots, the
    // photograph and everything read from the canvas's picture stay.
    Redraw setGridShown(bool shown) { return m_view.setGridShown(shown); }
    bool gridShown() const { return m_view.gridShown(); }
    void setThresholds(Thresholds thresholds) { m_thresholds = thresholds; }
    // The "Photo" menu: "Trace" with "Dither" on mixes the eight colours cell
    // by cell, with "Nearest Colour" on it takes each cell's nearest (one
    // undo step "Trace" all the same); with neither, it is the design's
    // Trace. "Adjust..." changes the photograph before every trace. The
    // placement that covers the disc with the loaded photograph, its
    // proportions kept, as the "Size" bars can show it; none while no
    // photograph was loaded.
    void setTraceMode(TraceMode mode) { m_traceMode = mode; }
    TraceMode traceMode() const { return m_traceMode; }
    void setAdjustment(const PhotoAdjustment& adjustment) { m_adjustment = adjustment; }
    const PhotoAdjustment& adjustment() const { return m_adjustment; }
    TraceSettings traceSettings() const { return {m_traceMode, m_thresholds, m_adjustment}; }
    // The photograph as Trace samples it, composed afresh.
    QImage photoToTrace() const { return m_view.photoToTrace(); }
    std::optional<QRect> coverPlacement() const { return m_view.coverPlacement(); }
    // The "Size" bars draw the loaded photograph out of its proportions, and
    // "Cover the Disc" would keep them.
    bool photographStretched() const { return m_view.photographStretched(); }
    void setCurrentColour(std::int32_t colourIndex) { m_document.setCurrentColour(colourIndex); }
    // The picture a freshly started editor would hold if it had started with
    // these cells: no step to undo, and saved.
    Redraw startFrom(const PointColorTable& cells);

    // "Undo" and "Redo", and Qt's actions for them: disabled when there is
    // nothing to undo or redo, their texts naming the step ("Undo Clear").
    // A dialog's live preview ("Adjust..."): cells shown without an undo
    // step, later either made one step from the cells before the preview,
    // or put back; catchUpHistory first runs undo asked for during a gesture.
    void catchUpHistory() { m_document.catchUp(); }
    Redraw previewCells(const PointColorTable& cells)
    {
        m_document.previewCells(cells);
        return Redraw::All;
    }
    Redraw recordCells(const QString& stepName, const PointColorTable& before, const PointColorTable& after)
    {
        m_document.recordCells(stepName, before, after);
        return Redraw::All;
    }

    void undo() { m_document.undo(); }
    void redo() { m_document.redo(); }
    QAction* createUndoAction(QObject* parent) { return m_document.createUndoAction(parent); }
    QAction* createRedoAction(QObject* parent) { return m_document.createRedoAction(parent); }

    // The "Draw" menu: the whole-picture moves; the symmetry every tool and
    // the text paint under (and the rubber band shows); text along a ring in
    // the drawing colour, and the preview of where it would land, drawn over
    // the dots until it is taken away.
    Redraw movePicture(PictureMove move);
    Redraw setSymmetry(const Symmetry& symmetry);
    const Symmetry& symmetry() const { return m_gesture.symmetry(); }
    Redraw writeText(const RingText& text);
    Redraw showTextPreview(const RingText& text);
    Redraw hideTextPreview() { return m_view.hideTextPreview(); }

    // The files: each names the current file, as the file dialogs left it.
    // A successful open or save makes the picture the saved one (the
    // history's clean state) and its file the window's own project.
    Outcome open(const QString& path);
    Outcome save(const QString& path);
    // Whether the picture is what was last opened or saved (at start: the
    // start-up picture); the history tells of each change.
    bool isSaved() const { return m_document.isSaved(); }
    // The project last opened or saved and the image last exported: saving
    // onto them replaces the window's own file.
    const QString& projectFile() const { return m_document.projectFile(); }
    const QString& exportedImage() const { return m_document.exportedImage(); }
    // Only the image's failure is told: the dump is a by-product.
    Outcome exportImage(const QString& path, const QString& dumpPath = kDumpFileName);
    // "Send to Display": the image as Export writes it, without the dump,
    // among the sent images in folder, named after the window's project or
    // else the photograph; the file written, or why it could not be.
    std::variant<QString, platform::Failure> sendImage(const QString& folder) const;

    // What the file dialogs of Save and Export work with: the file a save
    // writes for the name typed (a name without a suffix gets the kind's
    // own, ".pov" or ".BIN", so the project shows in Open's list and the
    // image in the loader's), and whether writing it replaces a file that is
    // there and is not the window's own of that kind (also through a link),
    // so that the user is asked first with replaceQuestion.
    enum class SavedFile { Project, Image };
    static QString savePathFor(const QString& typed, SavedFile kind);
    bool replacesAnotherFile(const QString& path, SavedFile kind) const;
    static QString replaceQuestion(const QString& path);
    // What Save's dialog proposes: the window's project; for a picture not
    // saved yet, a project named after the photograph laid under it (dog.jpg
    // gives dog.pov) in the folder the dialog was last in; else that folder.
    QString proposedProjectPath(const QString& lastDialogPath) const;
    // The folder a file dialog last chose in, for a dialog that proposes no file.
    static QString dialogFolder(const QString& lastDialogPath);
    // The suffixes that make a dropped or named file a project.
    static const QStringList& projectSuffixes();
    // "Open Recent": the projects last opened or saved, newest first; a
    // project is put first, or taken off the list.
    QStringList recentProjects() const;
    void rememberProject(const QString& path);
    void forgetRecentProject(const QString& path);
    // offset.dat: read at start-up (a per-user file starting as a copy of
    // startsFrom); written only with offsets this window changed since it
    // last read or wrote the file, so two editors never undo each other's
    // calibration and offsets a failed start left never reach the file.
    std::optional<platform::Failure> loadOffsets(const QString& path, const QString& startsFrom)
    {
        return m_document.loadOffsets(path, startsFrom);
    }
    std::optional<platform::Failure> saveOffsets(const QString& path) { return m_document.saveOffsets(path); }
    // Takes what the file holds now when another editor changed it since
    // this window read it, unless this window holds changes of its own that
    // it could not write; a file that cannot be read changes nothing.
    void rereadChangedOffsets(const QString& path) { m_document.rereadChangedOffsets(path); }
    // The offsets "Appearance Setup" sets; they reach offset.dat at saveOffsets.
    void setOffsets(const ColourOffsets& offsets) { m_document.setOffsets(offsets); }

    // The drawing tools and the canvas's mouse events, in canvas pixels.
    // A tool chosen during a gesture (from the keyboard) ends the gesture of
    // the one before, as losing the mouse does, so its step is made whole.
    Redraw setTool(Tool tool) { return m_gesture.setTool(tool); }
    Tool tool() const { return m_gesture.tool(); }
    CanvasReply press(std::int16_t button, float x, float y) { return m_gesture.press(button, x, y); }
    CanvasReply move(std::int16_t buttons, float x, float y) { return m_gesture.move(buttons, x, y); }
    CanvasReply release(std::int16_t button, float x, float y) { return m_gesture.release(button, x, y); }
    // The window lost the mouse while a button was held on the canvas (a
    // dialog opened, the window was deactivated): the gesture ends without
    // its release, and undo or redo asked for meanwhile run now.
    Redraw mouseLost() { return m_gesture.mouseLost(); }
    bool gestureUnderWay() const { return m_gesture.underWay(); }
    // The cell a press of Point at this canvas pixel would set, 0 for none:
    // what the status bar names under the pointer.
    int cellAt(float x, float y) { return m_gesture.cellAt(x, y); }
    // Called before work that may take a moment, so the wait pointer shows.
    void setBusyHook(std::function<void()> showBusy) { m_gesture.setBusyHook(std::move(showBusy)); }
    // Called at the end of every redraw with the cells as they are drawn (a
    // text being placed included), for views that follow the picture.
    void setDrawnHook(std::function<void(const PointColorTable&)> drawn)
    {
        m_view.setDrawnHook(std::move(drawn));
    }
    // Every cell a tool sets goes through here; the default writes the cell
    // and its images under the symmetry. A setter of one's own may wrap it.
    void setCellSetter(CellSetter setCell) { m_gesture.setCellSetter(std::move(setCell)); }
    const CellSetter& cellSetter() const { return m_gesture.cellSetter(); }

    const Picture& picture() const { return m_document.picture(); }
    const DotPositions& positions() const { return m_view.positions(); }
    std::int16_t zoom() const { return m_view.zoom(); }
    const PhotoLayer& photoLayer() const { return m_view.photoLayer(); }
    Thresholds thresholds() const { return m_thresholds; }
    const QString& currentFileName() const { return m_document.currentFileName(); }
    // Its name part as the file system lists it, for the caption.
    QString listedCurrentFileName() const;
    const ColourOffsets& offsets() const { return m_document.offsets(); }
    const PictureHistory& history() const { return m_document.history(); }
    const std::optional<RubberBand>& rubberBand() const { return m_view.rubberBand(); }

private:
    EditorDocument m_document;
    EditorView m_view;
    CanvasGesture m_gesture;
    QString m_recentProjectsFile;
    // What Trace works with.
    Thresholds m_thresholds;
    TraceMode m_traceMode = TraceMode::Thresholds;
    PhotoAdjustment m_adjustment;
};

}  // namespace whirlan::editor
