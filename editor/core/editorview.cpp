// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/editorview.h"

#include "editor/core/placement.h"
#include "platform/core/canvas.h"
#include "platform/core/picturefile.h"

namespace whirlan::editor {

// Keeps what the canvas shows besides the stored cells (zoom, dot positions, photograph, text
// preview, preview box) and paints it together with the picture it is given. Most setters only
// store their value and return the Redraw it calls for; the painting waits until redraw() is
// called. Dot positions depend on the zoom, so they are computed here once and again whenever the
// zoom changes.
EditorView::EditorView(platform::Canvas& canvas, platform::Canvas& preview, QString backdropFile)
    : m_canvas(canvas), m_preview(preview)
{
    m_photoLayer.backdropFile = std::move(backdropFile);
    placeDots();
}

// Dot positions for the current zoom; like every MakePoints, it leaves the
// canvas drawing in black.
void EditorView::placeDots()
{
    MakePoints(m_zoom, m_canvas, m_preview, m_positions);
}

void EditorView::redraw(Redraw what, const Picture& picture, const Symmetry& symmetry)
{
    if (what == Redraw::Nothing)
        return;
    // The order is the stacking: grid and photograph at the bottom, dots over them, the rubber
    // band last. Redraw::Dots skips the first and the last.
    if (what == Redraw::All)
        RedrawGrid(m_canvas, m_preview, m_zoom, m_photoLayer, m_gridImage);
    if (m_textPreview) {
        // The picture as the text would leave it.
        Picture withText = picture;
        // The text goes into a copy, images under the symmetry included, so the document's cells
        // and its undo history stay untouched while the user is still placing it.
        for (const RingTextDot& dot : *m_textPreview)
            setSymmetricCell(withText.PointColor, dot.cell, dot.colour, symmetry);
        RedrawPoints(m_canvas, m_previewShown ? &m_preview : nullptr, withText, m_positions);
        // The hook is optional, and calling an empty std::function would throw.
        if (m_drawn)
            m_drawn(withText.PointColor);
    } else {
        RedrawPoints(m_canvas, m_previewShown ? &m_preview : nullptr, picture, m_positions);
        if (m_drawn)
            m_drawn(picture.PointColor);
    }
    if (what == Redraw::All && m_rubberBand) {
        const Centre centre = centreOf(QSize(m_canvas.width(), m_canvas.height()));
        for (const QTransform& image : symmetryTransforms(symmetry, QPointF(centre.x, centre.y)))
            drawRubberBand(m_canvas, *m_rubberBand, image);
    }
}

void EditorView::clearCanvas()
{
    m_canvas.clear();
}

Redraw EditorView::setPreviewShown(bool shown)
{
    m_previewShown = shown;
    // A box just shown needs the dots painted into it; one just hidden needs nothing, as later
    // redraws pass null in its place.
    return shown ? Redraw::Dots : Redraw::Nothing;
}

Redraw EditorView::setZoom(std::int16_t factor)
{
    // The factor is stored first because placeDots() reads m_zoom; the other way round, the dots
    // would keep the old zoom's places.
    m_zoom = factor;
    placeDots();
    return Redraw::All;
}

Redraw EditorView::setGridShown(bool shown)
{
    m_gridImage.setLinesShown(shown);
    return Redraw::All;
}

std::optional<platform::Failure> EditorView::loadPhotograph(const QString& path)
{
    // Loaded into a local first, so a failure keeps the former photograph, its file name and
    // whether it is shown.
    QImage picture;
    if (auto failure = platform::loadPicture(path, picture, kLargestPlacement))
        return failure;
    m_photoLayer.photograph = std::move(picture);
    m_photoLayer.shown = true;
    m_photographFile = path;
    return std::nullopt;
}

Redraw EditorView::hidePhotograph()
{
    m_canvas.clearBackgroundPicture();
    // Only the flag changes: the image stays in the layer, so it can be shown again and still be
    // traced.
    m_photoLayer.shown = false;
    return Redraw::All;
}

Redraw EditorView::showPhotograph()
{
    if (m_photoLayer.photograph.isNull() || m_photoLayer.shown)
        return Redraw::Nothing;
    m_photoLayer.shown = true;
    return Redraw::All;
}

Redraw EditorView::setPlacement(const QRect& placement)
{
    m_photoLayer.placement = placement;
    return Redraw::All;
}

std::optional<QRect> EditorView::coverPlacement() const
{
    if (m_photoLayer.photograph.isNull())
        return std::nullopt;
    return editor::coverPlacement(m_photoLayer.photograph.size(),
                                  centreOf(QSize(m_canvas.width(), m_canvas.height())));
}

bool EditorView::photographStretched() const
{
    const std::optional<QRect> cover = coverPlacement();
    // Without a photograph cover is empty and the test stops before reading it. The covering
    // placement itself never counts as stretched, whatever stretchesPhoto would say of its
    // whole-pixel sides.
    return cover && *cover != m_photoLayer.placement &&
           stretchesPhoto(m_photoLayer.photograph.size(), m_photoLayer.placement);
}

QImage EditorView::photoToTrace() const
{
    // Shown or hidden, a loaded photograph is traced where it is placed over
    // the backdrop; before any, the plain background.
    const bool loaded = !m_photoLayer.photograph.isNull();
    // The backdrop is read from its file at each call, and only when a photograph is loaded.
    return composePhoto(QSize(m_canvas.width(), m_canvas.height()), m_canvas.backgroundColour(),
                        loaded ? readBackdrop(m_photoLayer.backdropFile) : QImage(), m_photoLayer.photograph,
                        m_photoLayer.placement);
}

Redraw EditorView::showTextPreview(std::vector<RingTextDot> dots)
{
    // Even an empty list counts as a preview being shown, until hideTextPreview() resets it.
    m_textPreview = std::move(dots);
    return Redraw::All;
}

Redraw EditorView::hideTextPreview()
{
    if (!m_textPreview)
        return Redraw::Nothing;
    m_textPreview.reset();
    return Redraw::All;
}

}  // namespace whirlan::editor
