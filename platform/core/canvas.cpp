// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/canvas.h"

#include "platform/core/colour.h"
#include "platform/core/imageahead.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace whirlan::platform {

namespace {

// Small circles up to this radius are drawn from stamps.
constexpr double kLargestStampRadius = 8.0;
// The probe image of a stamp has this much room on every side of the centre. Stamped circles reach
// at most 8 + 16 / 2 = 16 design pixels, so none is cut off.
constexpr int kStampCentre = 32;  // in design pixels
// Drawings the kept image owes before it is brought up to date on its own; a
// full redraw (a clear, a restored copy) makes the earlier ones moot.
constexpr std::size_t kMostPendingDrawings = 64;

// The pen does not switch smoothing off by itself; that is the render hint, set to false wherever
// this file makes a painter for circles and lines.
QPen aliasedPen(std::uint32_t bgr, int width)
{
    QPen pen(QColor::fromRgb(rgbFromBgr(bgr)));
    pen.setWidth(width);
    return pen;
}

// The stroke of a circle covers the ring from radius - width / 2 to radius +
// width / 2. A pen at least as wide as the circle (a dot) makes that ring a
// whole disc, which Qt's stroker leaves hollow, as it strokes both edges of
// the ring; such a circle is drawn as the filled disc it covers.
void drawCircle(QPainter& p, QPointF centre, double radius, int penWidth, std::uint32_t bgr)
{
    // With radius 1 and width 2 the stroke runs from 0 to 2, so there is no hole left and a disc
    // of radius 2 is filled instead.
    if (penWidth >= 2 * radius) {
        const double outer = radius + penWidth / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(rgbFromBgr(bgr)));
        p.drawEllipse(centre, outer, outer);
        // The painter may be kept for later drawings, and a brush left on it would fill the next
        // circle.
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(aliasedPen(bgr, penWidth));
        p.drawEllipse(centre, radius, radius);
    }
}

// The pixels are not initialised, so the caller must fill them. The device pixel ratio lets a
// painter go on using design coordinates: 100 x 50 at scale 2 has 200 x 100 pixels, yet is still
// painted as 100 x 50.
QImage screenImageOf(int width, int height, int deviceScale, QImage::Format format)
{
    QImage screen(width * deviceScale, height * deviceScale, format);
    screen.setDevicePixelRatio(deviceScale);
    return screen;
}

// Each design pixel as a block of device pixels, in the image's own format.
QImage enlarged(const QImage& image, int deviceScale)
{
    // The fast transformation repeats pixels without blending them. Converting back keeps the
    // format equal to that of the kept image should scaling return another one.
    QImage screen = image.scaled(image.size() * deviceScale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(image.format());
    screen.setDevicePixelRatio(deviceScale);
    return screen;
}

// A painter must let go of its image before the pixels are written directly or the image is
// replaced. Later drawings get a new painter from painter() or screenPainter(). Calling this with
// no open painter does nothing.
void endPainting(std::unique_ptr<QPainter>& painter)
{
    if (painter) {
        painter->end();
        painter.reset();
    }
}

// Copies source over target in one go when they match, else draws it at (0, 0).
void copyOver(QImage& target, const QImage& source)
{
    if (source.size() != target.size() || source.format() != target.format() ||
        source.devicePixelRatio() != target.devicePixelRatio()) {
        // Pixels of the target beyond the edges of the source stay as they were.
        QPainter p(&target);
        p.drawImage(0, 0, source);
        return;
    }
    // An image shared with someone would be copied before being written; a
    // fresh one is cheaper, since every pixel is overwritten anyway.
    if (!target.isDetached()) {
        // A new QImage starts with a ratio of 1, so the old ratio has to be carried over.
        const qreal ratio = target.devicePixelRatio();
        target = QImage(source.size(), source.format());
        target.setDevicePixelRatio(ratio);
    }
    std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
}

// Compares pixel sizes and formats but not device pixel ratios; fillAndDraw() tests the ratio
// itself, as a picture of another ratio is drawn at another size.
bool coversWhole(const QImage& target, const QImage& source)
{
    return source.size() == target.size() && source.format() == target.format();
}

// The pixels a drawing on a transparent image set: every drawing is aliased
// and opaque, so a pixel is either untouched (alpha 0) or wholly the colour
// drawn last on it, whatever that colour is.
void drawnPixels(const QImage& drawing, std::vector<std::uint32_t>& offsets, std::vector<QRgb>& colours)
{
    const int width = drawing.width();
    const int height = drawing.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) != 0) {
                // The offset counts pixels row by row: x = 5, y = 2 in a width of 100 gives 205.
                // replay() relies on this same order.
                offsets.push_back(static_cast<std::uint32_t>(y * width + x));
                colours.push_back(row[x]);
            }
        }
    }
}

// The background colour, then the picture at (0, 0). A picture of design
// pixels is drawn on the screen at its design size, each pixel a block; one
// of the target's very size and kind is copied in one go, as it covers
// every pixel.
void fillAndDraw(QImage& target, QRgb background, const QImage& picture)
{
    if (!picture.isNull() && coversWhole(target, picture) &&
        picture.devicePixelRatio() == target.devicePixelRatio()) {
        copyOver(target, picture);
        return;
    }
    target.fill(background);
    if (!picture.isNull()) {
        QPainter p(&target);
        p.drawImage(0, 0, picture);
    }
}

}  // namespace

// A side of 0 would make a null QImage, which cannot be painted on, so each side is at least 1.
Canvas::Canvas(int width, int height, std::uint32_t backgroundColour)
    : m_image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      m_backgroundColour(backgroundColour)
{
    m_image.fill(rgbFromBgr(m_backgroundColour));
}

// Starts with alpha 0 everywhere, which is how drawnPixels() later tells the untouched pixels from
// the drawn ones.
Canvas::Canvas(int width, int height, TransparentSurface)
    : m_image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied),
      m_backgroundColour(0)
{
    m_image.fill(Qt::transparent);
}

// Ending both painters here makes sure that neither is still open on an image being destroyed,
// whatever the order of the members.
Canvas::~Canvas()
{
    endPainting(m_painter);
    endPainting(m_screenPainter);
}

// Runs a drawing on the kept image at once, or queues it while a separate screen image is kept. A
// queued drawing may run long after the call that made it, so it must own its data and hold
// settings such as the pen width by value.
template <typename Draw> void Canvas::onImage(Draw&& draw)
{
    if (!keepsScreen()) {
        draw();
        return;
    }
    // With 64 drawings waiting, those run first and the new one then starts a fresh queue, so the
    // order of drawing is kept.
    if (m_pendingOnImage.size() >= kMostPendingDrawings)
        settleImage();
    m_pendingOnImage.emplace_back(std::forward<Draw>(draw));
}

// Brings the kept image up to date by running the queue in the order it was filled. It then closes
// the painter, so that m_image can be read or copied.
void Canvas::settleImage() const
{
    // Each drawing may queue nothing more: the queue only fills at a scale
    // above 1, from the drawing calls, never from here.
    std::vector<std::function<void()>> pending;
    pending.swap(m_pendingOnImage);
    for (const auto& draw : pending)
        draw();
    endPainting(m_painter);
}

void Canvas::resize(int width, int height)
{
    // The waiting drawings belong to the old image. Some hold its width for their pixel offsets
    // and would write to wrong places in one of another size.
    m_pendingOnImage.clear();
    endPainting(m_painter);
    endPainting(m_screenPainter);
    const QSize size(std::max(width, 1), std::max(height, 1));
    m_image = takeImageAhead(size, QImage::Format_RGB32);
    // When no image prepared ahead is to be had, one is made here. Either way its old content does
    // not count, as clear() below sets every pixel.
    if (m_image.isNull())
        m_image = QImage(size, QImage::Format_RGB32);
    if (keepsScreen())
        m_screen = screenImageOf(m_image.width(), m_image.height(), m_deviceScale, m_image.format());
    clear();
}

// Settles the queue first, so the caller sees all that was drawn so far. While a screen image is
// kept, later drawings reach the returned image only at the next settling.
const QImage& Canvas::image() const
{
    settleImage();
    return m_image;
}

const QImage& Canvas::screenImage() const
{
    if (!keepsScreen())
        return image();
    // Screen drawings are never queued, so closing the painter is enough here and the kept image
    // need not be settled.
    endPainting(m_screenPainter);
    return m_screen;
}

void Canvas::setDeviceScale(int scale)
{
    scale = std::max(scale, 1);
    if (scale == m_deviceScale)
        return;
    // The new screen image is made from m_image, so the drawings still owed to it have to be in it
    // first.
    settleImage();
    endPainting(m_screenPainter);
    m_deviceScale = scale;
    // What the old screen image showed in finer detail is not carried over: every design pixel
    // becomes one block until something is drawn again.
    m_screen = keepsScreen() ? enlarged(m_image, scale) : QImage();
    // This picture was made for the old scale.
    m_screenBackgroundPicture = QImage();
    changed();
}

// The copies are deep, so later drawings do not touch them. The screen part stays null when no
// screen image is kept, and restore() tests for that.
CanvasCopy Canvas::copy() const
{
    return {image().copy(), keepsScreen() ? screenImage().copy() : QImage()};
}

void Canvas::restore(const CanvasCopy& copy)
{
    if (keepsScreen()) {
        endPainting(m_screenPainter);
        // A copy taken without a screen image falls back to its design-size image, which
        // copyOver() draws enlarged.
        copyOver(m_screen, copy.screen.isNull() ? copy.image : copy.screen);
        // A copy of the same size and format overwrites every pixel, so the waiting drawings would
        // be lost under it. Any other copy may leave some of them visible, and they must still run
        // before it.
        if (coversWhole(m_image, copy.image))
            m_pendingOnImage.clear();
    }
    onImage([this, image = copy.image] {
        endPainting(m_painter);
        copyOver(m_image, image);
    });
    changed();
}

// The painter is made on first use and stays open across drawings, which saves setting one up for
// each. Code that writes the pixels directly or replaces the image must call endPainting() first.
QPainter& Canvas::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setBrush(Qt::NoBrush);
    }
    return *m_painter;
}

// The counterpart for the screen image. Its device pixel ratio scales the coordinates, so the same
// drawing code serves both images and a pen of width 1 comes out m_deviceScale pixels wide.
QPainter& Canvas::screenPainter()
{
    if (!m_screenPainter) {
        m_screenPainter = std::make_unique<QPainter>(&m_screen);
        m_screenPainter->setRenderHint(QPainter::Antialiasing, false);
        m_screenPainter->setBrush(Qt::NoBrush);
    }
    return *m_screenPainter;
}

// While a screen image is kept, the drawing runs twice: now on the screen image and later on the
// kept one. It must therefore depend only on what it captured and leave no brush behind on the
// painter.
void Canvas::paint(std::function<void(QPainter&)> draw)
{
    if (keepsScreen())
        draw(screenPainter());
    onImage([this, draw = std::move(draw)] { draw(painter()); });
}

void Canvas::clear()
{
    const QRgb background = rgbFromBgr(m_backgroundColour);
    if (keepsScreen()) {
        endPainting(m_screenPainter);
        fillAndDraw(m_screen, background, screenBackgroundPicture());
        // The fill covers every pixel, so drawings still waiting for the kept image no longer
        // matter.
        m_pendingOnImage.clear();
    }
    // Colour and picture are captured as they are now; changing either before the queue runs does
    // not alter this clear.
    onImage([this, background, picture = m_backgroundPicture] {
        endPainting(m_painter);
        fillAndDraw(m_image, background, picture);
    });
    changed();
}

// Nothing is drawn here: the picture shows from the next clear() on. The screen version is
// dropped, as it belonged to the previous picture.
void Canvas::setBackgroundPicture(const QImage& picture)
{
    m_backgroundPicture = picture;
    m_screenBackgroundPicture = QImage();
}

void Canvas::setBackgroundPicture(const QImage& picture, const QImage& screenPicture)
{
    m_backgroundPicture = picture;
    // Without a separate screen image the screen version has no use and is not held.
    m_screenBackgroundPicture = keepsScreen() ? screenPicture : QImage();
}

void Canvas::clearBackgroundPicture()
{
    m_backgroundPicture = QImage();
    m_screenBackgroundPicture = QImage();
}

// Deep copies keep the canvas's own images unshared, so the next drawing need not detach them.
// From then on clear() returns to this state.
void Canvas::snapshotToBackgroundPicture()
{
    m_backgroundPicture = image().copy();
    m_screenBackgroundPicture = keepsScreen() ? screenImage().copy() : QImage();
}

void Canvas::circle(QPointF centre, double radius, std::uint32_t bgr)
{
    // The pen width is captured because m_penWidth may have changed by the time the queue runs.
    paint([centre, radius, bgr, penWidth = m_penWidth](QPainter& p) {
        drawCircle(p, centre, radius, penWidth, bgr);
    });
    changed();
}

// Finds or makes the stamp for a radius, the current pen width and a scale. stampAll() keeps the
// address of the result in queued drawings, so a stamp must stay where it is when m_stamps grows,
// and must not be removed while drawings wait.
const Canvas::Stamp& Canvas::stampFor(double radius, int deviceScale)
{
    for (const Stamp& s : m_stamps)
        if (s.radius == radius && s.penWidth == m_penWidth && s.deviceScale == deviceScale)
            return s;

    // Render the circle once with the painter, around a whole-pixel centre, and
    // keep the offsets of the pixels it set.
    const int centre = kStampCentre * deviceScale;
    // An odd side gives a true centre pixel: at scale 2 the centre is 64 and the side 129, with 64
    // pixels on either side.
    QImage probe(2 * centre + 1, 2 * centre + 1, QImage::Format_RGB32);
    probe.fill(Qt::black);
    {
        QPainter p(&probe);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(deviceScale, deviceScale);
        // White on black, so that the red channel alone tells whether a pixel was set.
        drawCircle(p, QPointF(kStampCentre, kStampCentre), radius, m_penWidth, 0xFFFFFF);
    }
    Stamp stamp{radius, m_penWidth, deviceScale, {}};
    bool first = true;
    for (int y = 0; y < probe.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            if (qRed(row[x]) == 0)
                continue;
            int end = x;
            while (end < probe.width() && qRed(row[end]) != 0)
                ++end;
            const int dx = x - centre;
            const int dy = y - centre;
            // A run is stored relative to the centre: with centre 32, pixels 30 to 34 give dx = -2
            // and length 5, and the right edge is -2 + 5 - 1 = 2.
            stamp.runs.push_back({dy, dx, end - x});
            stamp.left = first ? dx : std::min(stamp.left, dx);
            stamp.right = first ? dx + end - x - 1 : std::max(stamp.right, dx + end - x - 1);
            // Rows are scanned downwards, so the first run fixes the top and the latest one the
            // bottom.
            stamp.top = first ? dy : stamp.top;
            stamp.bottom = dy;
            first = false;
            // The pixel at end is unset or past the row, so the loop's own step may skip it.
            x = end;
        }
    }
    m_stamps.push_back(std::move(stamp));
    return m_stamps.back();
}

// Both limits together keep a circle within 16 design pixels of its centre, well inside the probe
// of stampFor().
bool Canvas::stampable(double radius) const
{
    return radius <= kLargestStampRadius && m_penWidth <= 2 * kLargestStampRadius;
}

namespace {

// Fills a run of at least four pixels with stores of four pixels each, the
// last one overlapping the one before: no loop over single pixels, and no
// test of the length beyond the loop's.
inline void fillRun(QRgb* at, int length, const std::array<QRgb, 4>& four)
{
    // For length 7 the loop stores pixels 0 to 3 and the last store covers 3 to 6. For length 4
    // only the last store runs; a shorter run would be written outside its bounds.
    QRgb* const last = at + length - 4;
    for (; at < last; at += 4)
        std::memcpy(at, four.data(), sizeof four);
    std::memcpy(last, four.data(), sizeof four);
}

// A figure's runs placed in an image of one width, for many centres.
class FigureFill {
public:
    // Holds a reference to the runs and a raw pointer to the pixels. Both must outlive this
    // object, no painter may be open on the target, and the target must not be replaced meanwhile.
    FigureFill(const std::vector<FigureRun>& runs, QImage& target)
        : m_runs(runs), m_bits(reinterpret_cast<QRgb*>(target.bits())), m_width(target.width()),
          m_height(target.height())
    {
        // Rows of 32-bit pixels carry no padding.
        m_placed.reserve(runs.size());
        for (const FigureRun& run : runs) {
            // The offset may be negative: dy = -1 and dx = -2 in a width of 100 give -102, which
            // inside() adds to the centre's offset.
            m_placed.push_back({static_cast<std::ptrdiff_t>(run.dy) * m_width + run.dx, run.length});
            // One run shorter than four pixels rules out fillRun() for the whole figure.
            m_longRuns = m_longRuns && run.length >= 4;
        }
    }

    // The figure around a centre whose whole figure lies inside the image.
    void inside(std::ptrdiff_t centre, QRgb colour) const
    {
        // Nothing is checked against the edges here; the caller has already found the whole box to
        // be inside.
        QRgb* at = m_bits + centre;
        const PlacedRun* const end = m_placed.data() + m_placed.size();
        if (m_longRuns) {
            const std::array<QRgb, 4> four{colour, colour, colour, colour};
            for (const PlacedRun* run = m_placed.data(); run != end; ++run)
                fillRun(at + run->start, run->length, four);
        } else {
            for (const PlacedRun* run = m_placed.data(); run != end; ++run)
                std::fill_n(at + run->start, run->length, colour);
        }
    }

    // The figure around any centre, each run cut to the image.
    void cut(int cx, int cy, QRgb colour) const
    {
        for (const FigureRun& run : m_runs) {
            const int y = cy + run.dy;
            // As an unsigned number a negative y becomes very large, so one comparison catches
            // rows above and below the image.
            if (static_cast<unsigned>(y) >= static_cast<unsigned>(m_height))
                continue;
            // With cx = 1, dx = -3 and length 7 the run would start at -2; it is cut to pixels 0
            // to 4. A run wholly outside ends up with from >= to and is skipped.
            const int from = std::max(cx + run.dx, 0);
            const int to = std::min(cx + run.dx + run.length, m_width);
            if (from < to)
                std::fill_n(m_bits + static_cast<std::ptrdiff_t>(y) * m_width + from, to - from, colour);
        }
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    // A run as an offset from the centre in this image.
    struct PlacedRun {
        std::ptrdiff_t start;
        int length;
    };

    const std::vector<FigureRun>& m_runs;
    QRgb* m_bits;
    int m_width;
    int m_height;
    std::vector<PlacedRun> m_placed;
    bool m_longRuns = true;
};

}  // namespace

void Canvas::stamp(const Stamp& stamp, QImage& target, const std::vector<PixelWrite>& centres, int scale)
{
    const FigureFill fill(stamp.runs, target);
    for (const PixelWrite& c : centres) {
        const int cx = c.x * scale;
        const int cy = c.y * scale;
        const QRgb colour = rgbFromBgr(c.bgr);
        // One test of the stamp's box saves testing each run. In a width of 100 with right = 2, a
        // centre at 97 is still inside, while one at 98 goes through cut().
        if (cx + stamp.left >= 0 && cx + stamp.right < fill.width() && cy + stamp.top >= 0 &&
            cy + stamp.bottom < fill.height())
            fill.inside(static_cast<std::ptrdiff_t>(cy) * fill.width() + cx, colour);
        else
            fill.cut(cx, cy, colour);
    }
}

// Stamps the circles on the screen image at once and leaves the kept image to onImage(). The two
// use different stamps, as a circle rendered at a higher scale is finer than enlarged blocks.
void Canvas::stampAll(double radius, const std::vector<PixelWrite>& centres)
{
    const Stamp* kept = &stampFor(radius, 1);
    const auto stampImage = [this, kept](const std::vector<PixelWrite>& all) {
        endPainting(m_painter);
        stamp(*kept, m_image, all, 1);
    };
    if (!keepsScreen()) {
        stampImage(centres);
        changed();
        return;
    }
    const Stamp& onScreen = stampFor(radius, m_deviceScale);
    endPainting(m_screenPainter);
    stamp(onScreen, m_screen, centres, m_deviceScale);
    // The centres are copied for the queue, as the caller's list may be gone when it runs.
    onImage([stampImage, centres] { stampImage(centres); });
    changed();
}

namespace {

// The offset of each place's centre in an image of this size, or -1 where
// the figure's box (left..right, top..bottom around the centre) crosses an edge.
std::vector<std::int32_t> startsOf(const std::vector<QPoint>& places, int scale, int width, int height,
                                   const std::vector<FigureRun>& runs)
{
    // Starting from 0 puts the centre itself inside the box, so the offset of a place that passes
    // the test is never negative and -1 stays free as the mark.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    for (const FigureRun& run : runs) {
        left = std::min(left, run.dx);
        right = std::max(right, run.dx + run.length - 1);
        top = std::min(top, run.dy);
        bottom = std::max(bottom, run.dy);
    }
    std::vector<std::int32_t> starts;
    starts.reserve(places.size());
    for (const QPoint& p : places) {
        const int cx = p.x() * scale;
        const int cy = p.y() * scale;
        const bool inside = cx + left >= 0 && cx + right < width && cy + top >= 0 && cy + bottom < height;
        // Place (3, 2) at scale 2 in a width of 200 has its centre at (6, 4) and so starts at 4 *
        // 200 + 6 = 806.
        starts.push_back(inside ? cy * width + cx : -1);
    }
    return starts;
}

}  // namespace

// Works out once where each dot lies, so that drawDots() can repaint the same places with new
// colours cheaply. The result holds for this canvas size and scale and has the current pen width
// built in. The radius and pen width should satisfy stampable(), as the probe has only limited
// room.
std::shared_ptr<const DotSites> Canvas::dotSites(const std::vector<QPoint>& places, double radius)
{
    auto sites = std::make_shared<DotSites>();
    sites->width = m_image.width();
    sites->height = m_image.height();
    sites->deviceScale = m_deviceScale;
    sites->places = places;
    sites->runs = stampFor(radius, 1).runs;
    sites->starts = startsOf(places, 1, sites->width, sites->height, sites->runs);
    if (keepsScreen()) {
        sites->screenRuns = stampFor(radius, m_deviceScale).runs;
        sites->screenStarts =
            startsOf(places, m_deviceScale, m_screen.width(), m_screen.height(), sites->screenRuns);
    }
    return sites;
}

std::shared_ptr<const DotSites> Canvas::pixelSites(const std::vector<QPoint>& places) const
{
    auto sites = std::make_shared<DotSites>();
    sites->width = m_image.width();
    sites->height = m_image.height();
    sites->deviceScale = m_deviceScale;
    sites->places = places;
    sites->runs = {{0, 0, 1}};
    sites->starts = startsOf(places, 1, sites->width, sites->height, sites->runs);
    if (keepsScreen()) {
        // A design pixel is a square that starts at its own offset: at scale 3 the runs are rows
        // 0, 1 and 2, each three pixels long. This matches fillScreenBlock().
        for (int dy = 0; dy < m_deviceScale; ++dy)
            sites->screenRuns.push_back({dy, 0, m_deviceScale});
        sites->screenStarts =
            startsOf(places, m_deviceScale, m_screen.width(), m_screen.height(), sites->screenRuns);
    }
    return sites;
}

void Canvas::drawSites(QImage& target, const std::vector<FigureRun>& runs,
                       const std::vector<std::int32_t>& starts, const std::vector<QPoint>& places, int scale,
                       const std::uint8_t* colourIndex, const std::array<QRgb, 256>& colours,
                       std::uint8_t none)
{
    const FigureFill fill(runs, target);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // The indices run parallel to the places. A place whose index equals none keeps the pixels
        // it has.
        const std::uint8_t index = colourIndex[i];
        if (index == none)
            continue;
        if (starts[i] >= 0)
            fill.inside(starts[i], colours[index]);
        else
            fill.cut(places[i].x() * scale, places[i].y() * scale, colours[index]);
    }
}

void Canvas::drawDots(const std::shared_ptr<const DotSites>& sites, const std::uint8_t* colourIndex,
                      const std::array<std::uint32_t, 256>& colourTable, std::uint8_t none)
{
    // Sites made for another size or scale hold offsets that do not fit these images, so they draw
    // nothing, as does a null pointer.
    if (!sites || sites->width != m_image.width() || sites->height != m_image.height() ||
        sites->deviceScale != m_deviceScale)
        return;
    std::array<QRgb, 256> colours{};
    // The table is converted once, ahead of the dots, so each dot costs only a lookup.
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = rgbFromBgr(colourTable[i]);
    if (!keepsScreen()) {
        endPainting(m_painter);
        drawSites(m_image, sites->runs, sites->starts, sites->places, 1, colourIndex, colours, none);
        changed();
        return;
    }
    endPainting(m_screenPainter);
    drawSites(m_screen, sites->screenRuns, sites->screenStarts, sites->places, m_deviceScale, colourIndex,
              colours, none);
    // The caller's index array may change before the queue runs, so it is copied; the shared
    // pointer keeps the sites alive until then.
    onImage([this, sites, colours, none,
             indices = std::vector<std::uint8_t>(colourIndex, colourIndex + sites->places.size())] {
        endPainting(m_painter);
        drawSites(m_image, sites->runs, sites->starts, sites->places, 1, indices.data(), colours, none);
    });
    changed();
}

void Canvas::circle(int cx, int cy, double radius, std::uint32_t bgr)
{
    // A stamp can be moved only by whole pixels, which this overload's integer centres allow.
    // Larger circles or wider pens go through the painter.
    if (!stampable(radius)) {
        circle(QPointF(cx, cy), radius, bgr);
        return;
    }
    stampAll(radius, {{cx, cy, bgr}});
}

// A stampable list makes a single entry in the queue, while the painter route makes one for each
// circle.
void Canvas::circles(const std::vector<PixelWrite>& centres, double radius)
{
    if (!stampable(radius)) {
        for (const PixelWrite& c : centres)
            circle(QPointF(c.x, c.y), radius, c.bgr);
        return;
    }
    stampAll(radius, centres);
}

void Canvas::line(QPointF from, QPointF to, std::uint32_t bgr)
{
    paint([from, to, bgr, penWidth = m_penWidth](QPainter& p) {
        p.setPen(aliasedPen(bgr, penWidth));
        p.drawLine(from, to);
    });
    changed();
}

// Does not check the edges, so callers pass only pixels inside the canvas. At scale 2 and a screen
// width of 200, pixel (3, 2) starts at 2 * 2 * 200 + 3 * 2 = 806 and fills two rows of two.
void Canvas::fillScreenBlock(QRgb* bits, int x, int y, QRgb colour)
{
    const int w = m_screen.width();
    QRgb* row = bits + y * m_deviceScale * w + x * m_deviceScale;
    for (int dy = 0; dy < m_deviceScale; ++dy, row += w)
        std::fill_n(row, m_deviceScale, colour);
}

// While a screen image is kept, each call takes a place in the queue, so many pixels are better
// given to setPixels() together.
void Canvas::setPixel(int x, int y, std::uint32_t bgr)
{
    setPixels({{x, y, bgr}});
}

void Canvas::setPixels(const std::vector<PixelWrite>& pixels)
{
    const int w = m_image.width();
    const int h = m_image.height();
    const auto inside = [w, h](const PixelWrite& p) {
        // The unsigned comparison rejects negative coordinates along with those too large; such
        // pixels are skipped without notice.
        return static_cast<unsigned>(p.x) < static_cast<unsigned>(w) &&
               static_cast<unsigned>(p.y) < static_cast<unsigned>(h);
    };
    // Holds the image width by value, which is why resize() must empty the queue.
    const auto setOnImage = [this, inside, w](const std::vector<PixelWrite>& all) {
        endPainting(m_painter);
        // Rows of 32-bit pixels carry no padding.
        auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
        for (const PixelWrite& p : all)
            if (inside(p))
                bits[p.y * w + p.x] = rgbFromBgr(p.bgr);
    };
    if (!keepsScreen()) {
        setOnImage(pixels);
        changed();
        return;
    }
    endPainting(m_screenPainter);
    auto* screenBits = reinterpret_cast<QRgb*>(m_screen.bits());
    for (const PixelWrite& p : pixels)
        if (inside(p))
            fillScreenBlock(screenBits, p.x, p.y, rgbFromBgr(p.bgr));
    onImage([setOnImage, pixels] { setOnImage(pixels); });
    changed();
}

std::int32_t Canvas::pixel(int x, int y) const
{
    // Reading settles the whole queue, so reads mixed with drawings lose the benefit of queueing.
    const QImage& kept = image();
    if (x < 0 || y < 0 || x >= kept.width() || y >= kept.height())
        return -1;
    return static_cast<std::int32_t>(bgrFromRgb(reinterpret_cast<const QRgb*>(kept.constScanLine(y))[x]));
}

// Draws on a transparent scratch canvas and keeps only the pixels that were set. The scratch
// canvas does not take over the pen width or background of the canvas the layer is replayed on, so
// the callback has to set what it needs.
PixelLayer Canvas::record(int width, int height, int deviceScale, const std::function<void(Canvas&)>& draw)
{
    Canvas scratch(width, height, TransparentSurface{});
    // Set before drawing, so that lines and circles are rendered at the finer scale rather than
    // enlarged afterwards.
    scratch.setDeviceScale(deviceScale);
    draw(scratch);
    PixelLayer layer;
    layer.width = scratch.width();
    layer.height = scratch.height();
    layer.deviceScale = scratch.deviceScale();
    drawnPixels(scratch.image(), layer.offsets, layer.colours);
    if (scratch.keepsScreen())
        drawnPixels(scratch.screenImage(), layer.screenOffsets, layer.screenColours);
    return layer;
}

void Canvas::replay(const PixelLayer& layer)
{
    // The offsets have the layer's width built in and would land on wrong pixels in an image of
    // another size.
    if (layer.width != m_image.width() || layer.height != m_image.height())
        return;
    const auto replayOnImage = [this](const std::vector<std::uint32_t>& offsets,
                                      const std::vector<QRgb>& colours) {
        endPainting(m_painter);
        // Rows of 32-bit pixels carry no padding, so the offsets index the pixels directly.
        auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
        for (std::size_t i = 0; i < offsets.size(); ++i)
            bits[offsets[i]] = colours[i];
    };
    if (!keepsScreen()) {
        replayOnImage(layer.offsets, layer.colours);
        changed();
        return;
    }
    endPainting(m_screenPainter);
    auto* screenBits = reinterpret_cast<QRgb*>(m_screen.bits());
    // Recorded screen pixels fit only the scale they were made at. For another scale each design
    // pixel is drawn as a block: offset 205 in a width of 100 is x = 5, y = 2.
    if (layer.deviceScale == m_deviceScale) {
        for (std::size_t i = 0; i < layer.screenOffsets.size(); ++i)
            screenBits[layer.screenOffsets[i]] = layer.screenColours[i];
    } else {
        const auto w = static_cast<std::uint32_t>(layer.width);
        for (std::size_t i = 0; i < layer.offsets.size(); ++i)
            fillScreenBlock(screenBits, static_cast<int>(layer.offsets[i] % w),
                            static_cast<int>(layer.offsets[i] / w), layer.colours[i]);
    }
    // The pixel lists are copied, so the layer may be changed or destroyed before the queue runs.
    onImage([replayOnImage, offsets = layer.offsets, colours = layer.colours] {
        replayOnImage(offsets, colours);
    });
    changed();
}

void Canvas::paintStretched(const QImage& picture, const QRect& target)
{
    if (picture.isNull())
        return;
    // The target rectangle is in design pixels. The screen image gets the picture scaled at its
    // own resolution, not an enlargement of the kept one.
    paint([picture, target](QPainter& p) { p.drawImage(target, picture); });
    changed();
}

}  // namespace whirlan::platform
