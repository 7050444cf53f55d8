// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/ringtext.h"

#include "editor/core/geometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace whirlan::editor {

namespace {

// The font is laid out this large and scaled down, so the fractions of a
// pixel a small size would round away stay in the glyphs' places.
constexpr int kLayoutPixelSize = 512;

constexpr double kPi = 3.14159265358979323846;

// Linear in the ring: by the header's figures ring 0 lies at 24 pixels and ring 5 at 74.
double ringRadius(int ring)
{
    return kInnerRadius + kRingPitch * ring + kDotRadiusAdd;
}

// The dots' places around the centre at zoom 1, walked as MakePoints walks them.
const std::array<QPointF, kPointColorSize>& dotPlaces()
{
    // Filled once, by the first call, since the places depend on no text. Entries that no ring and
    // sector map to stay at (0, 0), so readers keep to kFirstCell..kLastCell.
    static const std::array<QPointF, kPointColorSize> places = [] {
        std::array<QPointF, kPointColorSize> table{};
        for (int ring = 0; ring < kRingCount; ++ring) {
            const double r = ringRadius(ring);
            // Sector 1 starts at angle 0. The dot offset is added only where a place is taken, so
            // it does not pile up along the ring.
            double a = 0;
            for (int sector = 1; sector <= kSectorCount; ++sector, a += kSectorStep)
                table[static_cast<std::size_t>(cellNumber(ring, sector))] =
                    QPointF(r * std::cos(a + kDotAngleOffset), r * std::sin(a + kDotAngleOffset));
        }
        return table;
    }();
    return places;
}

// One glyph's outline in layout pixels (baseline at y = 0, y down), flattened
// into closed polygons, and the middle of its advance.
struct Glyph {
    // Each contour keeps its own direction, which is what lets a counter, such as the hole of an
    // O, cancel the outer contour's winding.
    QList<QPolygonF> contours;
    // A box round all contours, used to pass over far dots before the costlier winding test.
    QRectF bounds;
    double middle = 0;
};

// Non-zero winding over all contours: the rule font outlines are drawn by.
bool inside(const Glyph& glyph, QPointF p)
{
    // Counts the edges that a ray from p toward greater x crosses: plus one for an edge going
    // down, minus one for an edge going up.
    int winding = 0;
    for (const QPolygonF& contour : glyph.contours) {
        const int n = int(contour.size());
        for (int i = 0; i < n; ++i) {
            const QPointF& a = contour[i];
            // The modulus closes the contour. Where the last point already repeats the first, the
            // extra edge has no length and counts for nothing.
            const QPointF& b = contour[(i + 1) % n];
            // The sign tells on which side of the edge p lies. In the square (0,0), (10,0),
            // (10,10), (0,10) with p = (5,5), the edge at x = 10 gives 50 and counts +1, while the
            // edge at x = 0 lies behind the ray and is left out, so the winding is 1.
            const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
            // One end is compared with <= and the other with >, so a corner exactly at p's height
            // is not counted for both edges that meet there, and a level edge never counts.
            if (a.y() <= p.y()) {
                if (b.y() > p.y() && cross > 0)
                    ++winding;
            } else if (b.y() <= p.y() && cross < 0) {
                --winding;
            }
        }
    }
    return winding != 0;
}

// A line of text in layout pixels. The glyph list is empty for an invalid line and for text
// without outlines, such as spaces.
struct Layout {
    std::vector<Glyph> glyphs;
    double width = 0;
    double capHeight = 0;
};

// Measuring in fittingText and drawing in layOut both take their font from here; with different
// settings the letters counted as fitting would not be the width that is drawn.
QFont layoutFont(const QString& family)
{
    QFont font(family);
    font.setPixelSize(kLayoutPixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Fonts without a capital height still have an ascent.
double capHeightOf(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return metrics.capHeight() > 0 ? metrics.capHeight() : metrics.ascent();
}

// The text as one line, never wrapped; invalid for an empty text.
QTextLine layOutLine(QTextLayout& layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Design metrics keep advances proportional to the size, which the later scaling down relies
    // on.
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e9);
    layout.endLayout();
    // The line is only a handle into the layout, so the caller must keep the layout alive while
    // reading it.
    return line;
}

// The rings the text stands in, in canvas pixels from the centre.
struct Band {
    int outerRing = 0;
    int height = 0;
    double innerEdge = 0;
    double outerEdge = 0;
    double middleRadius() const { return (innerEdge + outerEdge) / 2; }
};

Band bandOf(const RingText& text)
{
    Band band;
    // The ring is brought into range first, because the height is then limited by it. Asked for 8
    // rings from ring 5, the band gets 6: rings 5 to 0, with edges at 19 and 79 pixels and the
    // middle at 49.
    band.outerRing = std::clamp(text.outerRing, 0, kRingCount - 1);
    band.height = ringTextHeight(text.heightInRings, band.outerRing);
    band.innerEdge = ringRadius(band.outerRing - band.height + 1) - kRingPitch / 2.0;
    band.outerEdge = ringRadius(band.outerRing) + kRingPitch / 2.0;
    return band;
}

// The letters that fit once round the band's middle, as laid out there:
// the text up to the last cursor position whose advance the ring holds.
QString fittingText(const RingText& text, RingTextFit& fit)
{
    // An empty text thus reports 0 of 0 letters, which counts as fitting whole.
    fit = {};
    if (text.text.isEmpty())
        return text.text;
    const QFont font = layoutFont(text.fontFamily);
    QTextLayout layout(text.text, font);
    const QTextLine line = layOutLine(layout);
    std::vector<int> letterEnds;
    // Letters end where the cursor can stop, so a character with its combining marks, or a
    // surrogate pair, is one letter and is never cut in two.
    for (int at = 0; at < text.text.size();) {
        const int next = layout.nextCursorPosition(at);
        // A cursor that does not move on is sent to the end, so the loop finishes and the last
        // entry is the text's whole length.
        at = next > at ? next : int(text.text.size());
        letterEnds.push_back(at);
    }
    fit.letters = int(letterEnds.size());
    fit.fitting = fit.letters;
    const double capHeight = capHeightOf(font);
    // Without a measure the text counts as fitting whole and is handed back uncut.
    if (!line.isValid() || capHeight <= 0)
        return text.text;
    const Band band = bandOf(text);
    // The circumference of the band's middle, turned into layout pixels. At a middle radius of 49
    // it is about 308 canvas pixels; a capital height of 360 over a band 60 pixels high makes 6
    // layout pixels to each, so room is about 1847.
    const double room = 2 * kPi * band.middleRadius() * capHeight / (band.height * kRingPitch);
    // The advance grows with every letter, so the first letter too many is
    // found by halving.
    const auto tooLong = std::partition_point(letterEnds.begin(), letterEnds.end(),
                                              [&](int end) { return line.cursorToX(end) <= room; });
    fit.fitting = int(tooLong - letterEnds.begin());
    // With no letter fitting there is no end to look up, hence the case for 0.
    return fit.fitsWhole() ? text.text : text.text.left(fit.fitting == 0 ? 0 : letterEnds[fit.fitting - 1]);
}

Layout layOut(const RingText& text)
{
    const QFont font = layoutFont(text.fontFamily);
    Layout result;
    result.capHeight = capHeightOf(font);

    QTextLayout layout(text.text, font);
    const QTextLine line = layOutLine(layout);
    if (!line.isValid())
        return result;
    result.width = line.naturalTextWidth();
    // Glyph positions count from the top of the line; taking the ascent off puts the baseline at y
    // = 0, where the glyph is later set on the band's edge.
    const double baseline = line.ascent();

    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            QPainterPath outline = raw.pathForGlyph(indexes[i]);
            // A space has no outline but still leaves its gap, since the positions of the glyphs
            // after it already include its advance.
            if (outline.isEmpty())
                continue;
            outline.translate(positions[i].x(), positions[i].y() - baseline);
            Glyph glyph;
            glyph.contours = outline.toSubpathPolygons();
            glyph.bounds = outline.boundingRect();
            // The middle of the advance, not of the outline, is what stands on the arc; this keeps
            // the font's own side bearings. value() gives a zero advance should the list be
            // shorter than the indexes.
            glyph.middle = positions[i].x() + advances.value(i).x() / 2;
            result.glyphs.push_back(std::move(glyph));
        }
    }
    return result;
}

}  // namespace

int ringTextHeight(int heightInRings, int outerRing)
{
    // From ring r inward there are r + 1 rings, so 8 rings asked for at ring 2 become 3.
    return std::clamp(heightInRings, 1, std::clamp(outerRing, 0, kRingCount - 1) + 1);
}

RingTextFit ringTextFit(const RingText& text)
{
    RingTextFit fit;
    fittingText(text, fit);
    return fit;
}

std::vector<int> ringTextCells(const RingText& text)
{
    std::vector<int> cells;
    RingText fitted = text;
    RingTextFit fit;
    // The text is cut before it is laid out, so the letters that remain are centred on
    // centreDegrees by their own width.
    fitted.text = fittingText(text, fit);
    const Layout layout = layOut(fitted);
    if (layout.glyphs.empty() || layout.capHeight <= 0)
        return cells;

    const Band band = bandOf(text);
    const double middleRadius = band.middleRadius();
    // Canvas pixels per layout pixel: a band of 60 pixels and a capital height of 360 give 1/6.
    const double scale = band.height * kRingPitch / layout.capHeight;
    const bool feetInward = text.feet == TextFeet::TowardCentre;
    // The baseline runs along the edge the feet point to, and the capitals reach the other edge.
    const double baseRadius = feetInward ? band.innerEdge : band.outerEdge;
    const double centreAngle = text.centreDegrees * kPi / 180.0;

    const auto& places = dotPlaces();
    std::array<bool, kPointColorSize> covered{};
    for (const Glyph& glyph : layout.glyphs) {
        // The arc from the text's middle to the glyph's, on the band's middle.
        const double along = (glyph.middle - layout.width / 2) * scale / middleRadius;
        // Angles grow clockwise, so text with its feet toward the rim, which reads anticlockwise,
        // takes the arc with the opposite sign.
        const double angle = centreAngle + (feetInward ? along : -along);
        const QPointF outward(std::cos(angle), std::sin(angle));
        // The canvas has y pointing down, so this quarter turn is clockwise on screen: (1, 0),
        // right, becomes (0, 1), down.
        const QPointF clockwise(-outward.y(), outward.x());
        const QPointF up = feetInward ? outward : -outward;
        const QPointF reading = feetInward ? clockwise : -clockwise;
        const QPointF base = baseRadius * outward;
        // The inverse of toCanvas: up and reading are unit vectors at right angles, so dot
        // products recover the coordinates. With a scale of 1/6, a dot 60 pixels up from the base
        // lands at y = -360, the top of the capitals.
        const auto toLayout = [&](QPointF p) {
            const QPointF d = p - base;
            return QPointF(glyph.middle + QPointF::dotProduct(d, reading) / scale,
                           -QPointF::dotProduct(d, up) / scale);
        };
        const auto toCanvas = [&](QPointF g) {
            return base + (g.x() - glyph.middle) * scale * reading - g.y() * scale * up;
        };
        // The glyph's box is turned on the canvas, so an upright box is drawn round its four
        // corners. The mapping is linear, so no point of the outline falls outside it.
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const QPointF& corner : {glyph.bounds.topLeft(), glyph.bounds.topRight(),
                                      glyph.bounds.bottomLeft(), glyph.bounds.bottomRight()}) {
            const QPointF c = toCanvas(corner);
            left = std::min(left, c.x());
            right = std::max(right, c.x());
            top = std::min(top, c.y());
            bottom = std::max(bottom, c.y());
        }
        for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
            const QPointF& p = places[static_cast<std::size_t>(cell)];
            if (covered[static_cast<std::size_t>(cell)] || p.x() < left || p.x() > right || p.y() < top ||
                p.y() > bottom)
                continue;
            if (inside(glyph, toLayout(p)))
                covered[static_cast<std::size_t>(cell)] = true;
        }
    }
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        if (covered[static_cast<std::size_t>(cell)])
            cells.push_back(cell);
    return cells;
}

std::vector<int> ringTextOutline(const std::vector<int>& cells)
{
    // Cell numbers index the arrays directly, so each must lie below kPointColorSize.
    std::array<bool, kPointColorSize> letter{};
    for (const int cell : cells)
        letter[static_cast<std::size_t>(cell)] = true;
    std::array<bool, kPointColorSize> around{};
    for (const int cell : cells) {
        const int ring = ringOfCell(cell);
        const int sector = sectorOfCell(cell);
        // Rings end at the centre and at the rim, so they are clamped, while sectors wrap round.
        for (int r = std::max(ring - 1, 0); r <= std::min(ring + 1, kRingCount - 1); ++r) {
            for (int step = -1; step <= 1; ++step) {
                // Sector 256 and sector 1 lie side by side.
                const int s = (sector - 1 + step + kSectorCount) % kSectorCount + 1;
                // From sector 1 a step of -1 gives (0 - 1 + 256) % 256 + 1 = 256; without the
                // added count the remainder would be negative.
                const auto neighbour = static_cast<std::size_t>(cellNumber(r, s));
                // The value depends only on the finished letter table, so visiting a neighbour
                // again from another cell cannot change it, and the letter cells themselves stay
                // false.
                around[neighbour] = !letter[neighbour];
            }
        }
    }
    std::vector<int> outline;
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        if (around[static_cast<std::size_t>(cell)])
            outline.push_back(cell);
    return outline;
}

std::vector<RingTextDot> ringTextDots(const RingText& text, std::uint8_t letterColour)
{
    const std::vector<int> letters = ringTextCells(text);
    std::vector<RingTextDot> dots;
    if (text.outlineColour) {
        // The outline holds no letter cell, so no cell is listed twice.
        for (const int cell : ringTextOutline(letters))
            dots.push_back({cell, *text.outlineColour});
    }
    for (const int cell : letters)
        dots.push_back({cell, letterColour});
    return dots;
}

}  // namespace whirlan::editor
