// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/redraw.h"

#include "platform/core/canvas.h"
#include "platform/core/madeahead.h"
#include "platform/core/rounding.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace whirlan::editor {

namespace {

// The composition goes over what the canvas's background picture held, so
// that what earlier placements left outside the backdrop stays until Hide.
void showBackground(platform::Canvas& canvas, const QImage& backdrop, const PhotoLayer& background)
{
    const QSize size(canvas.width(), canvas.height());
    const QImage composed = composePhoto(size, canvas.backgroundColour(), backdrop, background.photograph,
                                         background.placement, canvas.backgroundPicture());
    QImage screen;
    if (canvas.deviceScale() > 1)
        screen = composePhoto(size, canvas.backgroundColour(), backdrop, background.photograph,
                              background.placement, canvas.screenBackgroundPicture(), canvas.deviceScale());
    canvas.setBackgroundPicture(composed, screen);
}

}  // namespace

void drawGridLines(platform::Canvas& canvas, std::int16_t zoom, std::uint32_t colour)
{
    const Centre c = centreOf(QSize(canvas.width(), canvas.height()));
    const int innerRadius = kInnerRadius * zoom;
    for (int base = innerRadius; base <= kGridOuterRadius; base += kRingPitch)
        canvas.circle(QPointF(c.x, c.y), base, colour);

    for (double a = 0; a <= kAngleLimit; a += kSectorStep) {
        const double cosA = std::cos(a);
        const double sinA = std::sin(a);
        // The end points go to the line drawing unrounded, in single precision.
        const QPointF from(static_cast<float>(c.x + innerRadius * cosA),
                           static_cast<float>(c.y + innerRadius * sinA));
        const QPointF to(static_cast<float>(c.x + kGridOuterRadius * cosA),
                         static_cast<float>(c.y + kGridOuterRadius * sinA));
        canvas.line(from, to, colour);
    }

    canvas.line(QPointF(c.x - kCrossHalfLength, c.y), QPointF(c.x + kCrossHalfLength, c.y), kCrossColour);
    canvas.line(QPointF(c.x, c.y - kCrossHalfLength), QPointF(c.x, c.y + kCrossHalfLength), kCrossColour);
}

GridImage::Source GridImage::sourceOf(const platform::Canvas& canvas, std::int16_t zoom,
                                      const PhotoLayer& background, const QImage& backdrop) const
{
    Source source{QSize(canvas.width(), canvas.height()),
                  canvas.deviceScale(),
                  canvas.backgroundColour(),
                  canvas.drawingColour(),
                  zoom,
                  m_linesShown,
                  background.shown,
                  {},
                  {},
                  {}};
    if (background.shown) {
        source.backdrop = backdrop;
        source.photograph = background.photograph;
        source.placement = background.placement;
    }
    return source;
}

bool GridImage::sameSource(const Source& a, const Source& b)
{
    // A photograph is the same while it is the same image data; the backdrop
    // is read afresh at every redraw, so its pixels are compared.
    return a.size == b.size && a.deviceScale == b.deviceScale && a.backgroundColour == b.backgroundColour &&
           a.drawingColour == b.drawingColour && a.zoom == b.zoom && a.linesShown == b.linesShown &&
           a.shown == b.shown && a.placement == b.placement &&
           a.photograph.cacheKey() == b.photograph.cacheKey() && a.backdrop == b.backdrop;
}

const platform::CanvasCopy* GridImage::readyFor(const platform::Canvas& canvas, std::int16_t zoom,
                                                const PhotoLayer& background, const QImage& backdrop) const
{
    if (m_ready.image.isNull() || !sameSource(m_source, sourceOf(canvas, zoom, background, backdrop)))
        return nullptr;
    // A redraw starts from the canvas's background picture; it must be the
    // one the kept redraw left. Repainting an opaque backdrop and photograph
    // over their own snapshot changes no pixel, so then the snapshot stays
    // too. A photograph with transparency blends into the snapshot again at
    // every redraw (outside the backdrop), which only drawing reproduces.
    if (canvas.backgroundPicture().cacheKey() != m_backgroundPictureAfter.cacheKey())
        return nullptr;
    if (background.shown && (backdrop.hasAlphaChannel() || background.photograph.hasAlphaChannel()))
        return nullptr;
    return &m_ready;
}

void GridImage::keep(const platform::Canvas& canvas, std::int16_t zoom, const PhotoLayer& background,
                     const QImage& backdrop)
{
    Source source = sourceOf(canvas, zoom, background, backdrop);
    const bool drawnBefore = m_drawn && sameSource(m_source, source);
    m_source = std::move(source);
    m_drawn = true;
    m_backgroundPictureAfter = canvas.backgroundPicture();
    m_ready = drawnBefore ? canvas.copy() : platform::CanvasCopy();
}

namespace {

platform::PixelLayer recordGridLines(const GridLinesSource& source)
{
    return platform::Canvas::record(
        source.size.width(), source.size.height(), source.deviceScale,
        [&](platform::Canvas& scratch) { drawGridLines(scratch, source.zoom, source.colour); });
}

// The one recording made ahead, until a GridImage takes it.
using LinesAhead = platform::MadeAhead<GridLinesSource, platform::PixelLayer>;

LinesAhead& linesAhead()
{
    static LinesAhead ahead;
    return ahead;
}

}  // namespace

void recordGridLinesAhead(const GridLinesSource& source)
{
    linesAhead().start(source, [source] { return recordGridLines(source); });
}

bool gridLinesAheadWaiting()
{
    return linesAhead().waiting();
}

const platform::PixelLayer* GridImage::lines(QSize canvasSize, int deviceScale, std::int16_t zoom,
                                             std::uint32_t colour)
{
    const GridLinesSource asked{canvasSize, deviceScale, zoom, colour};
    if (asked != m_linesFor) {
        m_linesFor = asked;
        if (std::optional<platform::PixelLayer> recorded =
                linesAhead().take(asked, LinesAhead::Waiting::ForIt)) {
            m_lines = std::move(*recorded);
            return &m_lines;
        }
        m_lines = platform::PixelLayer();
        return nullptr;
    }
    if (m_lines.width == 0)
        m_lines = recordGridLines(asked);
    return &m_lines;
}

void RedrawGrid(platform::Canvas& canvas, platform::Canvas& preview, std::int16_t Magnifier,
                const PhotoLayer& background, GridImage& grid)
{
    preview.clear();
    const QImage backdrop = background.shown ? readBackdrop(background.backdropFile) : QImage();
    if (const platform::CanvasCopy* ready = grid.readyFor(canvas, Magnifier, background, backdrop)) {
        canvas.restore(*ready);
        return;
    }
    if (background.shown)
        showBackground(canvas, backdrop, background);
    canvas.clear();
    if (grid.linesShown()) {
        if (const platform::PixelLayer* lines =
                grid.lines(QSize(canvas.width(), canvas.height()), canvas.deviceScale(), Magnifier,
                           canvas.drawingColour()))
            canvas.replay(*lines);
        else
            drawGridLines(canvas, Magnifier, canvas.drawingColour());
    }
    grid.keep(canvas, Magnifier, background, backdrop);
}

namespace {

// The dots' sites on one surface, kept while the surface keeps its size and
// scale and the cells their positions: a redraw then only looks up colours.
struct KeptSites {
    QSize size;
    int deviceScale = 0;
    PositionTable positions{};
    std::shared_ptr<const platform::DotSites> sites;

    template <typename Make>
    const std::shared_ptr<const platform::DotSites>& on(const platform::Canvas& surface,
                                                        const PositionTable& table, Make&& make)
    {
        const QSize now(surface.width(), surface.height());
        if (!sites || now != size || surface.deviceScale() != deviceScale ||
            std::memcmp(table.data() + kFirstCell, positions.data() + kFirstCell,
                        kCellCount * sizeof(PixelPos)) != 0) {
            std::vector<QPoint> places;
            places.reserve(kCellCount);
            for (int cell = kFirstCell; cell <= kLastCell; ++cell)
                places.emplace_back(table[cell].X, table[cell].Y);
            sites = make(places);
            size = now;
            deviceScale = surface.deviceScale();
            positions = table;
        }
        return sites;
    }
};

}  // namespace

void RedrawPoints(platform::Canvas& canvas, platform::Canvas* preview, const Picture& picture,
                  const DotPositions& positions)
{
    // Kept from one redraw to the next, one of each per thread (the
    // converter redraws on several); checked against what they were made for.
#ifdef _WIN32
    // MinGW's runtime frees a thread_local object that has a destructor
    // wrongly as its thread ends (the converter crashed as each of its
    // workers ended): there each thread makes its pair once and leaves it
    // to the end of the process.
    thread_local KeptSites* canvasKept = nullptr;
    thread_local KeptSites* previewKept = nullptr;
    if (!canvasKept) {
        canvasKept = new KeptSites;
        previewKept = new KeptSites;
    }
    KeptSites& canvasSites = *canvasKept;
    KeptSites& previewSites = *previewKept;
#else
    thread_local KeptSites canvasSites;
    thread_local KeptSites previewSites;
#endif
    std::array<std::uint32_t, 256> colourOf{};
    for (std::size_t v = 0; v < colourOf.size(); ++v)
        colourOf[v] = paletteColour(picture.Palette, static_cast<std::uint8_t>(v));
    const std::uint8_t* cells = picture.PointColor.data() + kFirstCell;

    canvas.setPenWidth(kDotPenWidth);
    canvas.drawDots(canvasSites.on(canvas, positions.PointPos,
                                   [&](const std::vector<QPoint>& places) {
                                       return canvas.dotSites(places, kDotRadius);
                                   }),
                    cells, colourOf, kColourOff);
    canvas.setPenWidth(1);
    if (preview)
        preview->drawDots(
            previewSites.on(*preview, positions.PreviewPos,
                            [&](const std::vector<QPoint>& places) { return preview->pixelSites(places); }),
            cells, colourOf, kColourOff);
}

}  // namespace whirlan::editor
