// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/geometry.h"
#include "editor/core/model.h"
#include "editor/core/photolayer.h"
#include "platform/core/canvas.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

// What the canvas shows: the backdrop and the photograph, the grid, the dots.
namespace whirlan::editor {

// The canvas's background; the preview box draws on the menu text colour.
inline constexpr std::uint32_t kCanvasBackground = 0x404040;   // 3-D dark shadow
inline constexpr std::uint32_t kPreviewBackground = 0x000000;  // menu text

inline constexpr int kCrossHalfLength = 15;
inline constexpr std::uint32_t kCrossColour = 0xFF0000;  // blue
inline constexpr int kDotPenWidth = 5;
inline constexpr double kDotRadius = 1.0;

// What the grid lines are drawn for: the canvas's size and device scale, the
// zoom and the colour.
struct GridLinesSource {
    QSize size;  // invalid: no lines asked for yet
    int deviceScale = 1;
    std::int16_t zoom = 0;
    std::uint32_t colour = 0;

    bool operator==(const GridLinesSource& other) const
    {
        return size == other.size && deviceScale == other.deviceScale && zoom == other.zoom &&
               colour == other.colour;
    }
    bool operator!=(const GridLinesSource& other) const { return !(*this == other); }
};

// What RedrawGrid last left on a canvas, kept as a ready image together with
// everything it was drawn from: the canvas's size and colours, the zoom, the
// canvas's background picture, and the backdrop, photograph and placement
// when a photograph is shown. A redraw from the same is then one copy of the
// image. The grid lines themselves are recorded once per size, zoom and
// colour, for the redraws that have to draw. The editor window keeps one for
// its canvas and passes it to every RedrawGrid.
class GridImage {
public:
    // The kept image, when a redraw of this canvas over this background would
    // leave exactly its pixels and keep the canvas's background picture as it
    // is; otherwise null. `backdrop` is the backdrop as the redraw read it.
    const platform::CanvasCopy* readyFor(const platform::Canvas& canvas, std::int16_t zoom,
                                         const PhotoLayer& background, const QImage& backdrop) const;
    // Keeps what a redraw that drew everything has just left on the canvas,
    // once it drew the same a second time: the first drawing from a source
    // only notes the source, as many are drawn once only (each step of a
    // photograph being moved) and the window's first frame then waits for no
    // copy.
    void keep(const platform::Canvas& canvas, std::int16_t zoom, const PhotoLayer& background,
              const QImage& backdrop);

    // Whether the redraw draws the grid lines and the cross (View > Grid);
    // they only show, nothing reads them.
    bool linesShown() const { return m_linesShown; }
    void setLinesShown(bool shown) { m_linesShown = shown; }

    // The grid lines and the cross for this size, device scale, zoom and
    // colour: the first time they are asked for, the ones recorded ahead for
    // them (waiting for the rest of the recording), else null: that redraw
    // draws them itself, so that the window's first frame waits for no
    // recording. Asked again (a photograph being moved redraws everything
    // at every step), they are recorded once and replayed from then on.
    const platform::PixelLayer* lines(QSize canvasSize, int deviceScale, std::int16_t zoom,
                                      std::uint32_t colour);

private:
    struct Source {
        QSize size;
        int deviceScale = 1;
        std::uint32_t backgroundColour = 0;
        std::uint32_t drawingColour = 0;
        std::int16_t zoom = 0;
        bool linesShown = true;
        bool shown = false;
        QImage backdrop;
        QImage photograph;
        QRect placement;
    };
    Source sourceOf(const platform::Canvas& canvas, std::int16_t zoom, const PhotoLayer& background,
                    const QImage& backdrop) const;
    static bool sameSource(const Source& a, const Source& b);

    bool m_linesShown = true;
    Source m_source;
    // The canvas's background picture after the kept redraw: the snapshot
    // of backdrop and photograph, or what the canvas held before.
    QImage m_backgroundPictureAfter;
    bool m_drawn = false;          // m_source was drawn once at least
    platform::CanvasCopy m_ready;  // null images while nothing is kept

    GridLinesSource m_linesFor;
    platform::PixelLayer m_lines;
};

// Starts recording the grid lines and the cross of a canvas of this size,
// device scale, zoom and colour on a thread of its own, for the first
// GridImage that asks for exactly those: the editor does so as soon as its
// application exists, so that the recording runs while the window is being
// built and the window's first redraw only replays it.
void recordGridLinesAhead(const GridLinesSource& source);
// Whether a recording made ahead still waits for the GridImage that asks for
// its lines.
bool gridLinesAheadWaiting();

// Clears canvas and preview, shows backdrop and photograph when shown (their
// composition, made the canvas's background picture so that every clear
// brings it back), then draws the grid and the cross. The backdrop file is
// read at every call.
void RedrawGrid(platform::Canvas& canvas, platform::Canvas& preview, std::int16_t Magnifier,
                const PhotoLayer& background, GridImage& grid);

// Draws the circles, the radial lines and the centre cross straight onto the
// canvas. RedrawGrid draws the same pixels from what its GridImage kept of this.
void drawGridLines(platform::Canvas& canvas, std::int16_t zoom, std::uint32_t colour);

// Draws every lit cell 1..8192 over what the canvas shows, and into the
// preview when one is given (the "Preview" box is checked).
void RedrawPoints(platform::Canvas& canvas, platform::Canvas* preview, const Picture& picture,
                  const DotPositions& positions);

}  // namespace whirlan::editor
