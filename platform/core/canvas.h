// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/colour.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace whirlan::platform {

// A drawing recorded once and replayed as plain pixel writes: for drawings
// that are the same at every redraw, such as the grid.
struct PixelLayer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> offsets;  // y * width + x, in drawing order
    std::vector<QRgb> colours;
    // The same drawing at the screen's device pixels, for a canvas kept at
    // this device scale (none at 1).
    int deviceScale = 1;
    std::vector<std::uint32_t> screenOffsets;  // in the screen image's pixels
    std::vector<QRgb> screenColours;
};

// What a canvas shows, as Canvas::copy() took it, for Canvas::restore().
struct CanvasCopy {
    QImage image;
    QImage screen;  // null at device scale 1
};

// One pixel of a batch for Canvas::setPixels.
struct PixelWrite {
    int x = 0;
    int y = 0;
    std::uint32_t bgr = 0;
};

// One row of a small figure's pixels, from its centre.
struct FigureRun {
    int dy;
    int dx;
    int length;
};

// Where many dots of one figure lie, worked out once for the places they
// keep over many redraws (the cells of the picture): the figure as rows of
// pixels, and where each dot starts in the kept image and in the screen
// image, so that a redraw of them only picks their colours. Made by
// Canvas::dotSites or Canvas::pixelSites for a surface of one size and scale.
struct DotSites {
    int width = 0;
    int height = 0;
    int deviceScale = 1;
    std::vector<QPoint> places;  // in design pixels
    // The figure at design pixels, and at device pixels for the screen.
    std::vector<FigureRun> runs;
    std::vector<FigureRun> screenRuns;
    // Each dot's centre as an offset into the image, or -1 where its figure
    // crosses the image's edge and is cut to it pixel row by row.
    std::vector<std::int32_t> starts;
    std::vector<std::int32_t> screenStarts;
};

// A drawing surface that keeps what is drawn on it ("persistent drawing"):
// every call paints into a kept image, and a widget only copies that image to
// the screen. Drawing is aliased, so every result is exact to the pixel.
//
// On a screen with more device pixels than design pixels (a device scale of
// 2 on most high-resolution screens) every call also draws the same figure at
// the device's pixels into a screen image, which the widget shows, so lines
// and dots are as fine as the screen. Sizes, positions and every pixel read
// stay in design pixels: the kept image is exactly what it is at scale 1.
class Canvas {
public:
    Canvas(int width, int height, std::uint32_t backgroundColour);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // Resizing keeps nothing: the surface comes back cleared.
    void resize(int width, int height);

    // The kept image, complete up to the last drawing call.
    const QImage& image() const;
    // What a widget shows: image() itself at device scale 1, else the screen
    // image, whose devicePixelRatio() is the device scale.
    const QImage& screenImage() const;
    int deviceScale() const { return m_deviceScale; }
    // Keeps the surface at this many device pixels per design pixel from now
    // on; the screen image starts as the kept image enlarged, pixel by pixel,
    // until the next drawing.
    void setDeviceScale(int scale);

    // What the surface shows now, and the same shown again: a copy of a
    // surface of this size and scale is copied back in one go, another is
    // drawn at (0, 0).
    CanvasCopy copy() const;
    void restore(const CanvasCopy& copy);

    std::uint32_t backgroundColour() const { return m_backgroundColour; }
    void setBackgroundColour(std::uint32_t bgr) { m_backgroundColour = bgr; }
    std::uint32_t drawingColour() const { return m_drawingColour; }
    void setDrawingColour(std::uint32_t bgr) { m_drawingColour = bgr; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width < 1 ? 1 : width; }

    // Fills the background colour, then draws the background picture, if any,
    // unscaled at (0, 0).
    void clear();
    void setBackgroundPicture(const QImage& picture);
    // The same picture drawn at the device's pixels too, for the screen at a
    // device scale above 1 (null: the design picture enlarged).
    void setBackgroundPicture(const QImage& picture, const QImage& screenPicture);
    void clearBackgroundPicture();
    bool hasBackgroundPicture() const { return !m_backgroundPicture.isNull(); }
    const QImage& backgroundPicture() const { return m_backgroundPicture; }
    // The background picture as a clear draws it on the screen image.
    const QImage& screenBackgroundPicture() const
    {
        return m_screenBackgroundPicture.isNull() ? m_backgroundPicture : m_screenBackgroundPicture;
    }
    // Makes what the surface shows now its background picture.
    void snapshotToBackgroundPicture();

    // A circle of the given radius drawn with the current pen width. A pen at
    // least as wide as the circle covers its centre: the circle is then a
    // solid disc of radius + pen width / 2.
    void circle(QPointF centre, double radius, std::uint32_t bgr);
    // The same circle around a whole-pixel centre. Small circles are copied
    // from a stamp rendered once by the very same painter call, which is what
    // makes thousands of dots cheap; the pixels are identical.
    void circle(int cx, int cy, double radius, std::uint32_t bgr);
    // circle(x, y, radius, bgr) for each in order, in one go: a redraw stamps
    // thousands of dots.
    void circles(const std::vector<PixelWrite>& centres, double radius);
    // Dots at fixed places: circle(x, y, radius, colour) with the current
    // pen (a radius small enough to be stamped), or a single pixel each (a
    // block of device pixels on the screen), for this surface's size and
    // device scale.
    std::shared_ptr<const DotSites> dotSites(const std::vector<QPoint>& places, double radius);
    std::shared_ptr<const DotSites> pixelSites(const std::vector<QPoint>& places) const;
    // Draws the dot at each site in order, in the colour its index names in
    // the table (0xBBGGRR), and none where the index is `none`; the same
    // pixels as circle() or setPixel() for each in turn. `colourIndex` holds
    // one index a site. Sites of another size or scale draw nothing.
    void drawDots(const std::shared_ptr<const DotSites>& sites, const std::uint8_t* colourIndex,
                  const std::array<std::uint32_t, 256>& colourTable, std::uint8_t none);
    void line(QPointF from, QPointF to, std::uint32_t bgr);
    void setPixel(int x, int y, std::uint32_t bgr);
    // setPixel for each in order, in one go: a redraw sets thousands of
    // single pixels, and a call of its own for each costs more than the pixel.
    void setPixels(const std::vector<PixelWrite>& pixels);
    // The kept pixel as 0xBBGGRR, or -1 outside the surface.
    std::int32_t pixel(int x, int y) const;
    // Paints the whole picture stretched into the target rectangle.
    void paintStretched(const QImage& picture, const QRect& target);

    // Runs the drawing on a scratch surface of this size and device scale and
    // keeps the pixels it set. Replaying gives the same pixels as drawing,
    // since drawing is aliased and opaque; a layer of another device scale
    // gives the screen its design pixels enlarged.
    static PixelLayer record(int width, int height, int deviceScale,
                             const std::function<void(Canvas&)>& draw);
    void replay(const PixelLayer& layer);

    // Called after every change, so a widget can schedule a repaint.
    void setChangedHook(std::function<void()> hook) { m_changed = std::move(hook); }

private:
    // A scratch surface for record(): transparent until drawn on.
    struct TransparentSurface {};
    Canvas(int width, int height, TransparentSurface);

    // The pixels of one small circle as horizontal runs around its centre, and
    // the box they lie in, so a stamp that lies wholly inside the surface is
    // copied run by run without a test per pixel.
    struct Stamp {
        double radius;
        int penWidth;
        int deviceScale;  // the runs are in device pixels at this scale
        std::vector<FigureRun> runs;
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    QPainter& painter();
    // Draws in design pixels too: the screen image's devicePixelRatio scales it.
    QPainter& screenPainter();
    bool keepsScreen() const { return m_deviceScale > 1; }
    // The figure that draw() paints with a painter, on both images.
    void paint(std::function<void(QPainter&)> draw);
    // A drawing on the kept image: at once at device scale 1; above it, the
    // screen is drawn at once and the kept image only when it is read, since a
    // window redraws far more often than anything reads its pixels.
    template <typename Draw> void onImage(Draw&& draw);
    // Runs the drawings the kept image still owes, in their order.
    void settleImage() const;
    void changed() const
    {
        if (m_changed)
            m_changed();
    }
    const Stamp& stampFor(double radius, int deviceScale);
    bool stampable(double radius) const;
    // Stamps each centre, its position times the scale, on the target.
    static void stamp(const Stamp& stamp, QImage& target, const std::vector<PixelWrite>& centres, int scale);
    // Stamps each centre on the kept image and, at its device position, on the screen.
    void stampAll(double radius, const std::vector<PixelWrite>& centres);
    void fillScreenBlock(QRgb* bits, int x, int y, QRgb colour);
    static void drawSites(QImage& target, const std::vector<FigureRun>& runs,
                          const std::vector<std::int32_t>& starts, const std::vector<QPoint>& places,
                          int scale, const std::uint8_t* colourIndex, const std::array<QRgb, 256>& colours,
                          std::uint8_t none);

    QImage m_image;
    QImage m_screen;  // null at device scale 1
    int m_deviceScale = 1;
    QImage m_backgroundPicture;
    // The screen's own copy of the background picture when it was taken from
    // the surface; null when it is the design picture enlarged.
    QImage m_screenBackgroundPicture;
    std::uint32_t m_backgroundColour;
    std::uint32_t m_drawingColour = 0;
    int m_penWidth = 1;
    // A deque, so a stamp stays where it is while others are made.
    std::deque<Stamp> m_stamps;
    // Opened on the first painter call and closed before any direct pixel
    // access, so a whole grid is drawn with one painter.
    mutable std::unique_ptr<QPainter> m_painter;
    mutable std::unique_ptr<QPainter> m_screenPainter;
    // What the kept image owes at a device scale above 1, oldest first.
    mutable std::vector<std::function<void()>> m_pendingOnImage;
    std::function<void()> m_changed;
};

}  // namespace whirlan::platform
