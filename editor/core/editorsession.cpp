// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/editorsession.h"

#include "editor/core/placement.h"
#include "platform/core/canvas.h"
#include "platform/core/picturefile.h"

namespace whirlan::editor {

EditorSession::EditorSession(platform::Canvas& canvas, platform::Canvas& preview, QString backdropFile)
    : m_canvas(canvas), m_preview(preview), m_document([this] { redrawAll(); }),
      m_gesture(
          {m_document.drawingTarget().picture, m_document.drawingTarget().history, m_positions, m_rubberBand})
{
    m_photoLayer.backdropFile = std::move(backdropFile);
    placeDots();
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
    const Picture& picture = m_document.picture();
    if (what == Redraw::All)
        RedrawGrid(m_canvas, m_preview, m_zoom, m_photoLayer, m_gridImage);
    if (m_textPreview) {
        // The picture as the text would leave it.
        Picture withText = picture;
        for (const RingTextDot& dot : *m_textPreview)
            setSymmetricCell(withText.PointColor, dot.cell, dot.colour, m_gesture.symmetry());
        RedrawPoints(m_canvas, m_previewShown ? &m_preview : nullptr, withText, m_positions);
        if (m_drawn)
            m_drawn(withText.PointColor);
    } else {
        RedrawPoints(m_canvas, m_previewShown ? &m_preview : nullptr, picture, m_positions);
        if (m_drawn)
            m_drawn(picture.PointColor);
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

Redraw EditorSession::startFrom(const PointColorTable& cells)
{
    m_document.startFrom(cells);
    return Redraw::All;
}

Redraw EditorSession::clear()
{
    m_canvas.clear();
    m_document.clear();
    return Redraw::All;
}

Redraw EditorSession::invert()
{
    m_canvas.clear();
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
    m_gesture.setSymmetry(symmetry);
    // What shows the symmetry shows it afresh.
    return m_rubberBand || m_textPreview ? Redraw::All : Redraw::Nothing;
}

Redraw EditorSession::writeText(const RingText& text)
{
    m_textPreview.reset();
    m_document.writeText(ringTextDots(text, static_cast<std::uint8_t>(picture().CurrentColor)),
                         m_gesture.cellSetter());
    return Redraw::All;
}

Redraw EditorSession::showTextPreview(const RingText& text)
{
    m_textPreview = ringTextDots(text, static_cast<std::uint8_t>(picture().CurrentColor));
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
    m_document.trace(photoToTrace(), m_positions.PointPos, traceSettings());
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

}  // namespace whirlan::editor
