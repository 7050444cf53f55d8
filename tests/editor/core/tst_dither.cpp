// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/seendifference.h"
#include "editor/core/dither.h"
#include "editor/core/dithersearch.h"
#include "editor/core/placement.h"
#include "editor/core/redraw.h"
#include "editor/core/seenrefinement.h"
#include "editor/core/trace.h"
#include "platform/core/canvas.h"
#include "tests/support/testmain.h"

#include <QRandomGenerator>

#include <cmath>
#include <functional>
#include <memory>

using namespace whirlan::editor;
namespace platform = whirlan::platform;

namespace {

// The mean light of one channel over the cells of rings first .. last, each
// cell counted by its area, as the display gives it: lit or dark.
double meanLitLight(const PointColorTable& PointColor, int channel, int first, int last)
{
    // Red, green, blue lit for colours 0 .. 7.
    constexpr std::array<std::array<int, 3>, 8> lit{
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}}};
    double light = 0;
    double area = 0;
    for (int q = first; q <= last; ++q)
        for (int s = 1; s <= kSectorCount; ++s) {
            const double cellArea = ringInnerRadius(q) + kRingPitch / 2.0;
            light += cellArea * lit[PointColor[std::size_t(cellNumber(q, s))]][std::size_t(channel)];
            area += cellArea;
        }
    return light / area;
}

// A picture the size of the canvas, to be read as Trace reads the canvas.
QImage canvasPicture(const std::function<QRgb(int, int)>& colourAt)
{
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

std::unique_ptr<whirlan::display::CellLights> lightsOf(const PointColorTable& PointColor)
{
    auto lights = std::make_unique<whirlan::display::CellLights>();
    for (std::size_t a = 0; a < lights->size(); ++a)
        (*lights)[a] = whirlan::display::lightOfColour(PointColor[kFirstCell + a]);
    return lights;
}

}  // namespace

class DitherTest : public QObject {
    Q_OBJECT

private slots:
    // A flat patch keeps its light: error diffused in sRGB values, or lost
    // at the wrap of a ring or past the last ring, would move the mean. The
    // search keeps it too, but for faint light on large cells, which it aims
    // higher on purpose, by at most 1.6 times.
    void flatPatchesKeepTheirLight_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("firstRing");
        QTest::addColumn<int>("lastRing");
        QTest::addColumn<double>("brightening");
        QTest::newRow("dark grey, whole disc") << 60 << 60 << 60 << 0 << 31 << 1.6;
        QTest::newRow("mid grey, whole disc") << 128 << 128 << 128 << 0 << 31 << 1.0;
        QTest::newRow("light grey, whole disc") << 210 << 210 << 210 << 0 << 31 << 1.0;
        QTest::newRow("skin, outer rings") << 224 << 172 << 140 << 16 << 31 << 1.0;
        QTest::newRow("sky, inner rings") << 90 << 150 << 230 << 0 << 15 << 1.0;
    }
    void flatPatchesKeepTheirLight()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(int, firstRing);
        QFETCH(int, lastRing);
        QFETCH(double, brightening);
        const std::array<std::int32_t, 3> patch{linearLight(red), linearLight(green), linearLight(blue)};
        CellLight light{};
        for (int q = 0; q < kRingCount; ++q)
            for (int k = 0; k < kSectorCount; ++k)
                light[std::size_t(q * kSectorCount + k)] =
                    q >= firstRing && q <= lastRing ? patch : std::array<std::int32_t, 3>{0, 0, 0};
        PointColorTable diffused{};
        diffuseLight(light, diffused);
        PointColorTable dithered{};
        ditherLight(light, dithered);
        for (int c = 0; c < 3; ++c) {
            const double wanted = double(patch[std::size_t(c)]) / kFullLight;
            const double tolerance = 0.03 * wanted + 0.005;
            const double spread = meanLitLight(diffused, c, firstRing, lastRing);
            QVERIFY2(
                std::abs(spread - wanted) <= tolerance,
                qPrintable(
                    QStringLiteral("diffused, channel %1: %2 instead of %3").arg(c).arg(spread).arg(wanted)));
            const double got = meanLitLight(dithered, c, firstRing, lastRing);
            QVERIFY2(
                got >= wanted - tolerance && got <= wanted * brightening + tolerance,
                qPrintable(
                    QStringLiteral("dithered, channel %1: %2 instead of %3").arg(c).arg(got).arg(wanted)));
        }
    }

    // A picture made only of the eight colours, read from the canvas as
    // Trace reads it, comes back cell for cell.
    void theEightColoursComeBackUnchanged()
    {
        platform::Canvas canvas(kClientWidth, kClientHeight, kCanvasBackground);
        DotPositions positions;
        MakePoints(1, QSize(canvas.width(), canvas.height()), QSize(1, 1), positions);
        const PaletteTable Palette = makePalette();
        PointColorTable painted{};
        QRandomGenerator random(7);
        std::vector<platform::PixelWrite> pixels;
        for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
            // Neighbouring inner cells share pixels, so whole rings share a colour there.
            constexpr int kSharedPixelRings = 12;
            const int ring = (cell - 1) / kSectorCount;
            const std::uint8_t colour =
                ring < kSharedPixelRings ? std::uint8_t(ring % 8) : std::uint8_t(random.bounded(8));
            painted[std::size_t(cell)] = colour;
            const PixelPos p = positions.PointPos[std::size_t(cell)];
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    pixels.push_back({p.X + dx, p.Y + dy, Palette[colour]});
        }
        canvas.setPixels(pixels);
        const CellLight light = cellLightOf(canvas.image(), positions.PointPos);
        for (const auto& cell : light)
            for (const std::int32_t v : cell)
                QVERIFY(v == 0 || v == kFullLight);
        PointColorTable dithered{};
        DitherCells(canvas.image(), positions.PointPos, dithered);
        QVERIFY(dithered == painted);
    }

    // The search keeps its costs up to date flip by flip and looks again only
    // at the cells a flip reached: when it stops, the costs it kept are those
    // of its cells taken afresh, and no cell it passed over had a better move.
    void incrementalCostsEqualAFreshStart()
    {
        // A bright blob on a dark, noisy ground, from cells lit at random, so
        // that the search has much to change everywhere.
        QRandomGenerator random(11);
        CellLight light{};
        ChannelBits bits{};
        for (int q = 0; q < kRingCount; ++q)
            for (int k = 0; k < kSectorCount; ++k) {
                const std::size_t a = std::size_t(q * kSectorCount + k);
                const bool blob = q > 18 && q < 26 && k > 40 && k < 90;
                for (std::size_t c = 0; c < 3; ++c) {
                    light[a][c] =
                        blob ? linearLight(200 + 20 * int(c)) : std::int32_t(random.bounded(kFullLight / 10));
                    bits[c][a] = std::uint8_t(random.bounded(2));
                }
            }
        DitherSearch search(light, bits);
        QVERIFY(search.run() > 1);
        QVERIFY(!search.anyBetterMove());
        ChannelBits again = bits;
        const DitherSearch fresh(light, again);
        QVERIFY(search.spreadErrors() == fresh.spreadErrors());
        QVERIFY(!fresh.anyBetterMove());
    }

    // The last search keeps the two views, each pixel's difference and
    // their totals up to date change by change: when it stops, they are
    // those of its trace seen afresh, and the change it weighed for a cell
    // is the one the totals take when the cell changes.
    void refinedViewsEqualAFreshLook()
    {
        // A navy sky over the outer rings, faint noise inside: where lone
        // lit cells decide most.
        QRandomGenerator random(5);
        CellLight light{};
        for (int q = 0; q < kRingCount; ++q)
            for (int k = 0; k < kSectorCount; ++k) {
                const std::size_t a = std::size_t(q * kSectorCount + k);
                light[a] = q > 20
                               ? std::array<std::int32_t, 3>{linearLight(8), linearLight(16), linearLight(60)}
                               : std::array<std::int32_t, 3>{std::int32_t(random.bounded(kFullLight / 8)),
                                                             std::int32_t(random.bounded(kFullLight / 8)),
                                                             std::int32_t(random.bounded(kFullLight / 8))};
            }
        PointColorTable start{};
        diffuseLight(light, start);
        const SeenLikeness likeness(light);
        SeenLikeness::Seen seen = likeness.seen(start);
        const Likeness before = likeness.likeness(seen);
        SeenRefinement refinement(likeness, seen, before);
        QVERIFY(refinement.run(600, 200) > 0);

        PointColorTable refined{};
        refinement.write(refined);
        const SeenLikeness::Seen fresh = likeness.seen(refined);
        QVERIFY(fresh.cells == seen.cells);
        for (int d = 0; d < SeenLikeness::kDistances; ++d) {
            const std::size_t i = std::size_t(d);
            QVERIFY(std::abs(fresh.totals[i] - seen.totals[i]) <= 1e-4 * fresh.totals[i]);
            float light = 0;
            float difference = 0;
            for (std::size_t p = 0; p < fresh.differences[i].size(); ++p) {
                difference = std::max(difference, std::abs(fresh.differences[i][p] - seen.differences[i][p]));
                for (int c = 0; c < 3; ++c)
                    light = std::max(light, std::abs(fresh.views[i].planes[std::size_t(c)][p] -
                                                     seen.views[i].planes[std::size_t(c)][p]));
            }
            QVERIFY2(light < 1e-5f && difference < 1e-2f,
                     qPrintable(QStringLiteral("light %1, difference %2").arg(light).arg(difference)));
        }
        const Likeness after = likeness.likeness(fresh);
        QVERIFY(after.far <= before.far && after.near <= before.near && after.weighed() < before.weighed());

        // A change weighed on a fresh refinement, without slopes, is what
        // the totals then take.
        SeenLikeness::Seen again = likeness.seen(refined);
        SeenRefinement exact(likeness, again, after);
        for (const int cell : {31 * kSectorCount + 7, 5 * kSectorCount + 200}) {
            std::array<float, 3> lit = again.cells[std::size_t(cell)];
            lit[2] = 1.0f - lit[2];
            const std::array<double, 2> change = exact.changeOf(cell, lit);
            const std::array<double, 2> totals = again.totals;
            exact.change(cell, lit);
            for (std::size_t i = 0; i < 2; ++i)
                QVERIFY(std::abs(again.totals[i] - totals[i] - change[i]) <=
                        1e-3 * std::abs(change[i]) + 1e-2);
        }
    }

    // Seen through the display view as a viewer sees it from afar and
    // closer up, the dithered trace is never further from the ideal display
    // than the plain one: not on a faint night sky, where lone dots stand out
    // more than the dark they replace, nor on a bright screen, where the
    // dots' pattern shows up close.
    void neverLooksWorseThanPlain_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("faint aurora on a night sky") << canvasPicture([](int x, int y) {
            const double band = std::exp(-std::pow((y - 250 - 60 * std::sin(x / 120.0)) / 50.0, 2));
            return qRgb(4, int(6 + 40 * band), int(10 + 25 * band));
        });
        QTest::newRow("light window with lines of text") << canvasPicture([](int x, int y) {
            const bool text = y % 18 < 7 && x % 11 < 7 && (x / 90 + y / 18) % 3 != 0;
            return text ? qRgb(30, 30, 30) : qRgb(236, 236, 236);
        });
        QTest::newRow("snow in blue shadow") << canvasPicture([](int x, int y) {
            const double shade = 0.8 + 0.2 * std::sin(x / 70.0 + y / 45.0);
            return qRgb(int(225 * shade), int(235 * shade), 250);
        });
        // Light grey with thin lines and small text, where the dither's
        // pattern shows up close more than flat white does.
        QTest::newRow("a screenshot of the loader")
            << QImage(QStringLiteral(WHIRLAN_FIXTURES_DIR "/loader-window.png"))
                   .convertToFormat(QImage::Format_RGB32)
                   .scaled(kClientWidth, kClientHeight);
        QTest::newRow("hues over a dark ground") << canvasPicture([](int x, int y) {
            return QColor::fromHsv(x * 359 / kClientWidth, 200, 40 + y * 160 / kClientHeight).rgb();
        });
    }
    void neverLooksWorseThanPlain()
    {
        QFETCH(QImage, picture);
        DotPositions positions;
        MakePoints(1, QSize(kClientWidth, kClientHeight), QSize(1, 1), positions);
        PointColorTable plain{};
        TraceCells(picture, positions.PointPos, Thresholds(), plain);
        PointColorTable dithered{};
        DitherCells(picture, positions.PointPos, dithered);
        const CellLight light = cellLightOf(picture, positions.PointPos);
        auto ideal = std::make_unique<whirlan::display::CellLights>();
        for (std::size_t a = 0; a < ideal->size(); ++a)
            for (std::size_t c = 0; c < 3; ++c)
                (*ideal)[a][c] = float(light[a][c]) / float(kFullLight);
        // Finer than the dither's own judging view, coarser than the canvas
        // so that the test stays quick; a near tie may fall either way.
        const whirlan::display::SeenDifference measure(0.5);
        for (const double sigma : {10.0, 5.0}) {
            const auto wanted = measure.labOnDisc(measure.view().seen(*ideal, sigma));
            const double plainDifference = measure.mean(wanted, measure.view().seen(*lightsOf(plain), sigma));
            const double ditheredDifference =
                measure.mean(wanted, measure.view().seen(*lightsOf(dithered), sigma));
            QVERIFY2(ditheredDifference <= plainDifference + 0.05,
                     qPrintable(QStringLiteral("sigma %1: dithered %2, plain %3")
                                    .arg(sigma)
                                    .arg(ditheredDifference)
                                    .arg(plainDifference)));
        }
    }

    // The photograph covers the disc of the grid with its proportions kept,
    // or lies wholly inside it; a cover within the "Size" bars.
    // A placement stretches a photograph when its proportions differ from
    // the photograph's by more than 2 %, either way.
    void stretchedPlacements_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRect>("placement");
        QTest::addColumn<bool>("stretched");
        QTest::newRow("square in square") << QSize(32, 32) << QRect(60, 30, 670, 670) << false;
        QTest::newRow("4:3 in a square") << QSize(1000, 750) << QRect(60, 30, 670, 670) << true;
        QTest::newRow("4:3 in 4:3") << QSize(1000, 750) << QRect(0, 0, 800, 600) << false;
        QTest::newRow("1.5 % wider") << QSize(1000, 750) << QRect(0, 0, 812, 600) << false;
        QTest::newRow("3 % wider") << QSize(1000, 750) << QRect(0, 0, 824, 600) << true;
        QTest::newRow("3 % taller") << QSize(750, 1000) << QRect(0, 0, 600, 824) << true;
        QTest::newRow("3 % narrower") << QSize(1000, 750) << QRect(0, 0, 776, 600) << true;
        QTest::newRow("no photograph") << QSize() << QRect(60, 30, 670, 670) << false;
    }
    void stretchedPlacements()
    {
        QFETCH(QSize, photo);
        QFETCH(QRect, placement);
        QFETCH(bool, stretched);
        QCOMPARE(stretchesPhoto(photo, placement), stretched);
    }

    void placements_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRect>("cover");
        QTest::addColumn<QRect>("contain");
        // The grid's centre is (398, 361), the disc 680 pixels across.
        QTest::newRow("square") << QSize(500, 500) << QRect(58, 21, 680, 680) << QRect(158, 121, 480, 480);
        QTest::newRow("landscape 4:3")
            << QSize(1024, 768) << QRect(-55, 21, 907, 680) << QRect(126, 157, 544, 408);
        QTest::newRow("portrait 3:4")
            << QSize(768, 1024) << QRect(58, -92, 680, 907) << QRect(194, 89, 408, 544);
        // Wider than the bars allow: narrowed to 1200, still covering the disc;
        // contain is the converter's alone and needs no bar.
        QTest::newRow("panorama 3:1")
            << QSize(3000, 1000) << QRect(-200, 21, 1200, 680) << QRect(76, 254, 644, 214);
        QTest::newRow("strip 20:1") << QSize(2000, 100) << QRect(-200, 21, 1200, 680)
                                    << QRect(59, 345, 678, 32);
    }
    void placements()
    {
        QFETCH(QSize, photo);
        QFETCH(QRect, cover);
        QFETCH(QRect, contain);
        const Centre centre = centreOf(QSize(kClientWidth, kClientHeight));
        QCOMPARE(coverPlacement(photo, centre), cover);
        QCOMPARE(containPlacement(photo, centre), contain);
        const QRect disc(centre.x - kGridOuterRadius, centre.y - kGridOuterRadius, 2 * kGridOuterRadius,
                         2 * kGridOuterRadius);
        QVERIFY(cover.contains(disc));
        for (const QPoint corner : {contain.topLeft(), contain.bottomRight() + QPoint(1, 1)})
            QVERIFY(std::hypot(corner.x() - centre.x, corner.y() - centre.y) <= kGridOuterRadius);
    }
};

WHIRLAN_TEST_MAIN(DitherTest)
#include "tst_dither.moc"
