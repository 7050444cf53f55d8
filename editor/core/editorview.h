// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/drawingtool.h"
#include "editor/core/geometry.h"
#include "editor/core/model.h"
#include "editor/core/photolayer.h"
#include "editor/core/redraw.h"
#include "editor/core/ringtext.h"
#include "editor/core/symmetry.h"
#include "editor/core/tools.h"
#include "platform/core/failure.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::editor {

// What the canvas shows and how: the dot positions for the zoom, the
// photograph under the grid, the kept grid image, the rubber band and the
// text preview over the dots, and whether the preview box shows the dots
// too. It draws on the two canvases it is given (the editor's and the
// preview box's), the picture it is handed at each redraw.
class EditorView {
public:
    EditorView(platform::Canvas& canvas, platform::Canvas& preview, QString backdropFile);
    EditorView(const EditorView&) = delete;
    EditorView& operator=(const EditorView&) = delete;

    // The full redraw (grid, dots, rubber band) or the dots alone, of the
    // picture under the symmetry that the text preview and the band show.
    void redraw(Redraw what, const Picture& picture, const Symmetry& symmetry);
    // Called at the end of every redraw with the cells as they are drawn (a
    // text being placed included), for views that follow the picture.
    void setDrawnHook(std::function<void(const PointColorTable&)> drawn) { m_drawn = std::move(drawn); }
    // Clear and Invert start from an empty canvas, as the design's do.
    void clearCanvas();
    Redraw setPreviewShown(bool shown);

    Redraw setZoom(std::int16_t factor);
    Redraw setGridShown(bool shown);
    bool gridShown() const { return m_gridImage.linesShown(); }
    std::int16_t zoom() const { return m_zoom; }
    const DotPositions& positions() const { return m_positions; }

    // "Load": a file that is not a picture says why and leaves the layer as
    // it was (shown, hidden or never loaded).
    std::optional<platform::Failure> loadPhotograph(const QString& path);
    Redraw hidePhotograph();
    Redraw showPhotograph();
    Redraw setPlacement(const QRect& placement);
    const PhotoLayer& photoLayer() const { return m_photoLayer; }
    // The photograph last loaded, whose name a new project is offered under.
    const QString& photographFile() const { return m_photographFile; }
    // The placement that covers the disc with the loaded photograph, its
    // proportions kept; none while no photograph was loaded.
    std::optional<QRect> coverPlacement() const;
    // The placement draws the photograph out of its proportions, and the
    // cover placement would keep them.
    bool photographStretched() const;
    // The photograph as Trace samples it, composed afresh.
    QImage photoToTrace() const;

    // The dots a text along a ring would set, drawn over the dots until it
    // is taken away.
    Redraw showTextPreview(std::vector<RingTextDot> dots);
    Redraw hideTextPreview();
    const std::optional<RubberBand>& rubberBand() const { return m_rubberBand; }
    // What shows the symmetry: a rubber band or a text preview.
    bool showsSymmetry() const { return m_rubberBand || m_textPreview; }
    // The band the gesture on the canvas drags.
    std::optional<RubberBand>& rubberBandToDrag() { return m_rubberBand; }

private:
    void placeDots();

    platform::Canvas& m_canvas;
    platform::Canvas& m_preview;
    bool m_previewShown = false;
    DotPositions m_positions;
    std::int16_t m_zoom = 1;
    PhotoLayer m_photoLayer;
    QString m_photographFile;
    GridImage m_gridImage;
    std::optional<RubberBand> m_rubberBand;
    std::optional<std::vector<RingTextDot>> m_textPreview;  // the dots the text would set
    std::function<void(const PointColorTable&)> m_drawn;
};

}  // namespace whirlan::editor
