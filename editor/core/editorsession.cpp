// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/editorsession.h"

#include "editor/core/projectfile.h"
#include "editor/core/recentprojects.h"
#include "editor/core/savetarget.h"
#include "editor/core/sentimages.h"

#include <QFileInfo>

namespace whirlan::editor {

// Turns user commands into calls on three members and answers with what must be redrawn and, for
// files, what failed. The document changes cells and files, the view changes what the canvas
// shows, and the gesture is handed the document's picture and history and the view's dot
// positions, so both must be built before it, as the member order ensures. Commands here draw no
// picture themselves: the caller passes the returned Redraw to redraw(), while undo and redo reach
// redrawAll() through the document's callback.
EditorSession::EditorSession(platform::Canvas& canvas, platform::Canvas& preview, QString backdropFile,
                             QString recentProjectsFile)
    : m_document([this] { redrawAll(); }), m_view(canvas, preview, std::move(backdropFile)),
      m_gesture({m_document.drawingTarget().picture, m_document.drawingTarget().history, m_view.positions(),
                 m_view.rubberBandToDrag()}),
      m_recentProjectsFile(std::move(recentProjectsFile))
{
}

EditorSession::~EditorSession() = default;

Redraw EditorSession::startFrom(const PointColorTable& cells)
{
    m_document.startFrom(cells);
    return Redraw::All;
}

Redraw EditorSession::clear()
{
    m_view.clearCanvas();
    m_document.clear();
    return Redraw::All;
}

Redraw EditorSession::invert()
{
    m_view.clearCanvas();
    m_document.invert();
    return Redraw::All;
}

Redraw EditorSession::movePicture(PictureMove move)
{
    m_document.movePicture(move);
    return Redraw::All;
}

Redraw EditorSession::setSymmetry(const Symmetry& symmetry)
{
    // The gesture holds the one copy of the symmetry; redraw() and the cell setter take it from
    // there.
    m_gesture.setSymmetry(symmetry);
    // What shows the symmetry shows it afresh.
    return m_view.showsSymmetry() ? Redraw::All : Redraw::Nothing;
}

Redraw EditorSession::writeText(const RingText& text)
{
    // The preview must go before the next redraw: while it is set, the view paints its dots over a
    // copy of the picture and would cover the cells written here. Its own answer can be dropped,
    // since All is returned anyway.
    m_view.hideTextPreview();
    m_document.writeText(ringTextDots(text, static_cast<std::uint8_t>(picture().CurrentColor)),
                         m_gesture.cellSetter());
    return Redraw::All;
}

Redraw EditorSession::showTextPreview(const RingText& text)
{
    // The dots carry the drawing colour of this moment, so a colour chosen later shows only once
    // the preview is asked for again.
    return m_view.showTextPreview(ringTextDots(text, static_cast<std::uint8_t>(picture().CurrentColor)));
}

Redraw EditorSession::trace()
{
    // The photograph is composed at the canvas's size, so the dot positions for the current zoom
    // index straight into it.
    m_document.trace(m_view.photoToTrace(), m_view.positions().PointPos, traceSettings());
    return Redraw::All;
}

Outcome EditorSession::loadPhotograph(const QString& path)
{
    if (auto failure = m_view.loadPhotograph(path))
        return {Redraw::Nothing, std::move(failure)};
    return {Redraw::All, std::nullopt};
}

Outcome EditorSession::open(const QString& path)
{
    // A failed read leaves the cells as they were, so there is nothing to redraw, though the
    // current file name has already become path.
    if (auto failure = m_document.open(path))
        return {Redraw::Nothing, std::move(failure)};
    return {Redraw::All, std::nullopt};
}

Outcome EditorSession::save(const QString& path)
{
    return {Redraw::Nothing, m_document.save(path)};
}

Outcome EditorSession::exportImage(const QString& path, const QString& dumpPath)
{
    return {Redraw::Nothing, m_document.exportImage(path, dumpPath)};
}

std::variant<QString, platform::Failure> EditorSession::sendImage(const QString& folder) const
{
    // The project names the image before the photograph does, and only the last suffix is cut:
    // dog.v2.pov gives "dog.v2". With neither file the name passed on is empty.
    const QString& named = projectFile().isEmpty() ? m_view.photographFile() : projectFile();
    const ExportData data = buildExport(picture().PointColor, offsets(), DumpText::Leave);
    return SentImages(folder).write(data.image, QFileInfo(named).completeBaseName());
}

namespace {

// The suffix a typed name without one gets.
const QString kImageSuffix = QStringLiteral("BIN");

}  // namespace

QString EditorSession::listedCurrentFileName() const
{
    return listedFileName(currentFileName());
}

QString EditorSession::savePathFor(const QString& typed, SavedFile kind)
{
    return editor::savePathFor(typed, kind == SavedFile::Project ? kProjectSuffix : kImageSuffix);
}

bool EditorSession::replacesAnotherFile(const QString& path, SavedFile kind) const
{
    return editor::replacesAnotherFile(path, kind == SavedFile::Project ? projectFile() : exportedImage());
}

QString EditorSession::replaceQuestion(const QString& path)
{
    // The qualifier is needed: a plain replaceQuestion(path) would find this member and call
    // itself without end.
    return editor::replaceQuestion(path);
}

QString EditorSession::proposedProjectPath(const QString& lastDialogPath) const
{
    return editor::proposedProjectPath(lastDialogPath, projectFile(), m_view.photographFile());
}

QString EditorSession::dialogFolder(const QString& lastDialogPath)
{
    return editor::dialogFolder(lastDialogPath);
}

const QStringList& EditorSession::projectSuffixes()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList suffixes{kProjectSuffix};
    return suffixes;
}

QStringList EditorSession::recentProjects() const
{
    return RecentProjects(m_recentProjectsFile).list();
}

void EditorSession::rememberProject(const QString& path)
{
    RecentProjects(m_recentProjectsFile).add(path);
}

void EditorSession::forgetRecentProject(const QString& path)
{
    RecentProjects(m_recentProjectsFile).remove(path);
}

}  // namespace whirlan::editor
