// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/canvas.h"

#include "platform/core/colour.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace whirlan::platform {

namespace {

// Small circles up to this radius are drawn from stamps.
constexpr double kLargestStampRadius = 8.0;
constexpr int kStampCentre = 32;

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
    if (penWidth >= 2 * radius) {
        const double outer = radius + penWidth / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(rgbFromBgr(bgr)));
        p.drawEllipse(centre, outer, outer);
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(aliasedPen(bgr, penWidth));
        p.drawEllipse(centre, radius, radius);
    }
}

}  // namespace

Canvas::Canvas(int width, int height, std::uint32_t backgroundColour)
    : m_image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      m_backgroundColour(backgroundColour)
{
    m_image.fill(rgbFromBgr(m_backgroundColour));
}

Canvas::~Canvas()
{
    finishPainting();
}

void Canvas::resize(int width, int height)
{
    finishPainting();
    m_image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    clear();
}

const QImage& Canvas::image() const
{
    finishPainting();
    return m_image;
}

void Canvas::setImage(const QImage& image)
{
    finishPainting();
    if (image.size() != m_image.size() || image.format() != m_image.format()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, image);
    } else {
        // An image shared with someone would be copied before being written;
        // a fresh one is cheaper, since every pixel is overwritten anyway.
        if (!m_image.isDetached())
            m_image = QImage(image.size(), image.format());
        std::memcpy(m_image.bits(), image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
    }
    changed();
}

QPainter& Canvas::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setBrush(Qt::NoBrush);
    }
    return *m_painter;
}

void Canvas::finishPainting() const
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

void Canvas::clear()
{
    finishPainting();
    m_image.fill(rgbFromBgr(m_backgroundColour));
    if (!m_backgroundPicture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_backgroundPicture);
    }
    changed();
}

void Canvas::setBackgroundPicture(const QImage& picture)
{
    m_backgroundPicture = picture;
}

void Canvas::clearBackgroundPicture()
{
    m_backgroundPicture = QImage();
}

void Canvas::snapshotToBackgroundPicture()
{
    finishPainting();
    m_backgroundPicture = m_image.copy();
}

void Canvas::circle(QPointF centre, double radius, std::uint32_t bgr)
{
    drawCircle(painter(), centre, radius, m_penWidth, bgr);
    changed();
}

const Canvas::Stamp& Canvas::stampFor(double radius)
{
    for (const Stamp& s : m_stamps)
        if (s.radius == radius && s.penWidth == m_penWidth)
            return s;

    // Render the circle once with the painter, around a whole-pixel centre, and
    // keep the offsets of the pixels it set.
    QImage probe(2 * kStampCentre + 1, 2 * kStampCentre + 1, QImage::Format_RGB32);
    probe.fill(Qt::black);
    {
        QPainter p(&probe);
        p.setRenderHint(QPainter::Antialiasing, false);
        drawCircle(p, QPointF(kStampCentre, kStampCentre), radius, m_penWidth, 0xFFFFFF);
    }
    Stamp stamp{radius, m_penWidth, {}};
    bool first = true;
    for (int y = 0; y < probe.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            if (qRed(row[x]) == 0)
                continue;
            int end = x;
            while (end < probe.width() && qRed(row[end]) != 0)
                ++end;
            const int dx = x - kStampCentre;
            const int dy = y - kStampCentre;
            stamp.runs.push_back({dy, dx, end - x});
            stamp.left = first ? dx : std::min(stamp.left, dx);
            stamp.right = first ? dx + end - x - 1 : std::max(stamp.right, dx + end - x - 1);
            stamp.top = first ? dy : stamp.top;
            stamp.bottom = dy;
            first = false;
            x = end;
        }
    }
    m_stamps.push_back(std::move(stamp));
    return m_stamps.back();
}

bool Canvas::stampable(double radius) const
{
    return radius <= kLargestStampRadius && m_penWidth <= 2 * kLargestStampRadius;
}

void Canvas::stamp(const Stamp& stamp, QRgb* bits, int cx, int cy, QRgb colour)
{
    // Rows of 32-bit pixels carry no padding.
    const int w = m_image.width();
    const int h = m_image.height();
    if (cx + stamp.left >= 0 && cx + stamp.right < w && cy + stamp.top >= 0 && cy + stamp.bottom < h) {
        QRgb* centre = bits + cy * w + cx;
        for (const StampRun& run : stamp.runs)
            std::fill_n(centre + run.dy * w + run.dx, run.length, colour);
        return;
    }
    for (const StampRun& run : stamp.runs) {
        const int y = cy + run.dy;
        if (static_cast<unsigned>(y) >= static_cast<unsigned>(h))
            continue;
        const int from = std::max(cx + run.dx, 0);
        const int to = std::min(cx + run.dx + run.length, w);
        if (from < to)
            std::fill_n(bits + y * w + from, to - from, colour);
    }
}

void Canvas::circle(int cx, int cy, double radius, std::uint32_t bgr)
{
    if (!stampable(radius)) {
        circle(QPointF(cx, cy), radius, bgr);
        return;
    }
    const Stamp& s = stampFor(radius);
    finishPainting();
    stamp(s, reinterpret_cast<QRgb*>(m_image.bits()), cx, cy, rgbFromBgr(bgr));
    changed();
}

void Canvas::circles(const std::vector<PixelWrite>& centres, double radius)
{
    if (!stampable(radius)) {
        for (const PixelWrite& c : centres)
            circle(QPointF(c.x, c.y), radius, c.bgr);
        return;
    }
    const Stamp& s = stampFor(radius);
    finishPainting();
    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    for (const PixelWrite& c : centres)
        stamp(s, bits, c.x, c.y, rgbFromBgr(c.bgr));
    changed();
}

void Canvas::line(QPointF from, QPointF to, std::uint32_t bgr)
{
    QPainter& p = painter();
    p.setPen(aliasedPen(bgr, m_penWidth));
    p.drawLine(from, to);
    changed();
}

void Canvas::setPixel(int x, int y, std::uint32_t bgr)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    finishPainting();
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = rgbFromBgr(bgr);
    changed();
}

void Canvas::setPixels(const std::vector<PixelWrite>& pixels)
{
    finishPainting();
    const int w = m_image.width();
    const int h = m_image.height();
    // Rows of 32-bit pixels carry no padding.
    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    for (const PixelWrite& p : pixels)
        if (static_cast<unsigned>(p.x) < static_cast<unsigned>(w) &&
            static_cast<unsigned>(p.y) < static_cast<unsigned>(h))
            bits[p.y * w + p.x] = rgbFromBgr(p.bgr);
    changed();
}

std::int32_t Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return -1;
    finishPainting();
    return static_cast<std::int32_t>(bgrFromRgb(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]));
}

PixelLayer Canvas::record(int width, int height, const std::function<void(Canvas&)>& draw)
{
    // Drawn over two different backgrounds, a pixel that kept its background
    // in both was not drawn; any colour, the background's included, is caught.
    constexpr std::uint32_t kFirst = 0x000000;
    constexpr std::uint32_t kSecond = 0xFFFFFF;
    Canvas a(width, height, kFirst);
    Canvas b(width, height, kSecond);
    draw(a);
    draw(b);
    const QImage& ia = a.image();
    const QImage& ib = b.image();
    PixelLayer layer;
    layer.width = ia.width();
    layer.height = ia.height();
    const QRgb firstRgb = rgbFromBgr(kFirst);
    const QRgb secondRgb = rgbFromBgr(kSecond);
    for (int y = 0; y < layer.height; ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(ia.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(ib.constScanLine(y));
        for (int x = 0; x < layer.width; ++x) {
            if (ra[x] != firstRgb || rb[x] != secondRgb) {
                layer.offsets.push_back(static_cast<std::uint32_t>(y * layer.width + x));
                layer.colours.push_back(ra[x] != firstRgb ? ra[x] : rb[x]);
            }
        }
    }
    return layer;
}

void Canvas::replay(const PixelLayer& layer)
{
    if (layer.width != m_image.width() || layer.height != m_image.height())
        return;
    finishPainting();
    // Rows of 32-bit pixels carry no padding, so the offsets index the pixels directly.
    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    const std::size_t n = layer.offsets.size();
    for (std::size_t i = 0; i < n; ++i)
        bits[layer.offsets[i]] = layer.colours[i];
    changed();
}

void Canvas::paintStretched(const QImage& picture, const QRect& target)
{
    if (picture.isNull())
        return;
    QPainter& p = painter();
    p.drawImage(target, picture);
    changed();
}

}  // namespace whirlan::platform
