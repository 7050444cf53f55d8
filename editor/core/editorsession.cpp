// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/editorsession.h"

#include "editor/core/placement.h"
#include "editor/core/projectfile.h"
#include "platform/core/canvas.h"
#include "platform/core/picturefile.h"

#include <QCoreApplication>

namespace whirlan::editor {

namespace {

// The undo steps of the commands are named as their controls are, in the
// language of the window that shows them.

// The start-up dot: ring 0, sector 100, red.
constexpr int kStartUpDot = 100;
constexpr std::uint8_t kStartUpColour = 1;

}  // namespace

EditorSession::EditorSession(platform::Canvas& canvas, platform::Canvas& preview, QString backdropFile)
    : m_canvas(canvas), m_preview(preview), m_history(m_picture.PointColor, [this] { redrawAll(); }),
      m_gesture({m_picture, m_history, m_positions, m_rubberBand})
{
    m_photoLayer.backdropFile = std::move(backdropFile);
    placeDots();
    m_picture.Palette = makePalette();
    m_picture.CurrentColor = 1;
    m_picture.PointColor[kStartUpDot] = kStartUpColour;
}

EditorSession::~EditorSession() = default;

// Dot positions for the current zoom; like every MakePoints, it leaves the
// canvas drawing in black.
void EditorSession::placeDots()
{
    MakePoints(m_zoom, m_canvas, m_preview, m_positions);
}

void EditorSession::redraw(Redraw what)
{
    if (what == Redraw::Nothing)
        return;
    if (what == Redraw::All)
        RedrawGrid(m_canvas, m_preview, m_zoom, m_photoLayer, m_gridImage);
    if (m_textPreview) {
        // The picture as the text would leave it.
        Picture withText = m_picture;
        for (const RingTextDot& dot : *m_textPreview)
            setSymmetricCell(withText.PointColor, dot.cell, dot.colour, m_gesture.symmetry());
        RedrawPoints(m_canvas, m_previewShown ? &m_preview : nullptr, withText, m_positions);
        if (m_drawn)
            m_drawn(withText.PointColor);
    } else {
        RedrawPoints(m_canvas, m_previewShown ? &m_preview : nullptr, m_picture, m_positions);
        if (m_drawn)
            m_drawn(m_picture.PointColor);
    }
    if (what == Redraw::All && m_rubberBand) {
        const Centre centre = centreOf(QSize(m_canvas.width(), m_canvas.height()));
        for (const QTransform& image : symmetryTransforms(m_gesture.symmetry(), QPointF(centre.x, centre.y)))
            drawRubberBand(m_canvas, *m_rubberBand, image);
    }
}

Redraw EditorSession::setPreviewShown(bool shown)
{
    m_previewShown = shown;
    return shown ? Redraw::Dots : Redraw::Nothing;
}

Redraw EditorSession::clear()
{
    m_canvas.clear();
    m_history.catchUp();
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Clear"),
                     [this] { clearCells(m_picture.PointColor); });
    return Redraw::All;
}

Redraw EditorSession::invert()
{
    m_canvas.clear();
    m_history.catchUp();
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Invert"),
                     [this] { invertCells(m_picture.PointColor); });
    return Redraw::All;
}

Redraw EditorSession::movePicture(PictureMove move)
{
    m_history.catchUp();
    m_history.record(pictureMoveName(move), [&] { editor::movePicture(m_picture.PointColor, move); });
    return Redraw::All;
}

Redraw EditorSession::setSymmetry(const Symmetry& symmetry)
{
    m_gesture.setSymmetry(symmetry);
    // What shows the symmetry shows it afresh.
    return m_rubberBand || m_textPreview ? Redraw::All : Redraw::Nothing;
}

Redraw EditorSession::writeText(const RingText& text)
{
    m_textPreview.reset();
    const std::vector<RingTextDot> dots =
        ringTextDots(text, static_cast<std::uint8_t>(m_picture.CurrentColor));
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Text along a Ring"), [&] {
        for (const RingTextDot& dot : dots)
            m_gesture.cellSetter()(dot.cell, dot.colour);
    });
    return Redraw::All;
}

Redraw EditorSession::showTextPreview(const RingText& text)
{
    m_textPreview = ringTextDots(text, static_cast<std::uint8_t>(m_picture.CurrentColor));
    return Redraw::All;
}

Redraw EditorSession::hideTextPreview()
{
    if (!m_textPreview)
        return Redraw::Nothing;
    m_textPreview.reset();
    return Redraw::All;
}

QImage EditorSession::photoToTrace() const
{
    // Shown or hidden, a loaded photograph is traced where it is placed over
    // the backdrop; before any, the plain background.
    const bool loaded = !m_photoLayer.photograph.isNull();
    return composePhoto(QSize(m_canvas.width(), m_canvas.height()), m_canvas.backgroundColour(),
                        loaded ? readBackdrop(m_photoLayer.backdropFile) : QImage(), m_photoLayer.photograph,
                        m_photoLayer.placement);
}

Redraw EditorSession::trace()
{
    m_history.catchUp();
    const QImage photo = photoToTrace();
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Trace"),
                     [&] { tracePhoto(photo, m_positions.PointPos, traceSettings(), m_picture.PointColor); });
    return Redraw::All;
}

// A file that is not a picture says why and leaves the background as it was:
// shown, hidden or never loaded.
Outcome EditorSession::loadPhotograph(const QString& path)
{
    QImage picture;
    if (auto failure = platform::loadPicture(path, picture, kLargestPlacement))
        return {Redraw::Nothing, std::move(failure)};
    m_photoLayer.photograph = std::move(picture);
    m_photoLayer.shown = true;
    return {Redraw::All, std::nullopt};
}

std::optional<QRect> EditorSession::coverPlacement() const
{
    if (m_photoLayer.photograph.isNull())
        return std::nullopt;
    return editor::coverPlacement(m_photoLayer.photograph.size(),
                                  centreOf(QSize(m_canvas.width(), m_canvas.height())));
}

bool EditorSession::photographStretched() const
{
    const std::optional<QRect> cover = coverPlacement();
    return cover && *cover != m_photoLayer.placement &&
           stretchesPhoto(m_photoLayer.photograph.size(), m_photoLayer.placement);
}

Redraw EditorSession::showPhotograph()
{
    if (m_photoLayer.photograph.isNull() || m_photoLayer.shown)
        return Redraw::Nothing;
    m_photoLayer.shown = true;
    return Redraw::All;
}

Redraw EditorSession::hidePhotograph()
{
    m_canvas.clearBackgroundPicture();
    m_photoLayer.shown = false;
    return Redraw::All;
}

Redraw EditorSession::setPlacement(const QRect& placement)
{
    m_photoLayer.placement = placement;
    return Redraw::All;
}

Redraw EditorSession::setZoom(std::int16_t factor)
{
    m_zoom = factor;
    placeDots();
    return Redraw::All;
}

Redraw EditorSession::setGridShown(bool shown)
{
    m_gridImage.setLinesShown(shown);
    return Redraw::All;
}

Outcome EditorSession::open(const QString& path)
{
    m_currentFileName = path;
    // A read that fails changes no cell, so it leaves no step.
    std::optional<platform::Failure> failure;
    m_history.catchUp();
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Open"),
                     [&] { failure = readProjectFile(m_currentFileName, m_picture.PointColor); });
    if (failure)
        return {Redraw::Nothing, std::move(failure)};
    m_projectFile = path;
    m_history.markClean();
    return {Redraw::All, std::nullopt};
}

Outcome EditorSession::save(const QString& path)
{
    m_currentFileName = path;
    std::optional<platform::Failure> failure = writeProjectFile(m_currentFileName, m_picture.PointColor);
    if (!failure) {
        m_projectFile = path;
        m_history.markClean();
    }
    return {Redraw::Nothing, std::move(failure)};
}

Outcome EditorSession::exportImage(const QString& path, const QString& dumpPath)
{
    m_currentFileName = path;
    ExportFailures failures =
        writeExport(m_currentFileName, dumpPath, buildExport(m_picture.PointColor, m_offsets));
    // An image that did not reach the file in full must never pass for exported.
    if (!failures.image)
        m_exportedImage = path;
    return {Redraw::Nothing, std::move(failures.image)};
}

std::optional<platform::Failure> EditorSession::loadOffsets(const QString& path, const QString& startsFrom)
{
    // A per-user file that cannot start from the shipped one is not made at
    // all, so the next start tries the shipped one again.
    auto failure = copyOffsetsFileIfMissing(path, startsFrom);
    if (!failure)
        failure = LoadOffsets(path, m_offsets);
    m_offsetsInFile = m_offsets;
    return failure;
}

std::optional<platform::Failure> EditorSession::saveOffsets(const QString& path)
{
    if (m_offsets == m_offsetsInFile)
        return std::nullopt;
    auto failure = SaveOffsets(path, m_offsets);
    if (!failure)
        m_offsetsInFile = m_offsets;
    return failure;
}

void EditorSession::rereadChangedOffsets(const QString& path)
{
    if (m_offsets != m_offsetsInFile)
        return;
    ColourOffsets now = m_offsets;
    if (readExistingOffsetsFile(path, now))
        return;
    m_offsets = now;
    m_offsetsInFile = now;
}

}  // namespace whirlan::editor
