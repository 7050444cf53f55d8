// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/asseen.h"
#include "display/light.h"
#include "tests/support/testmain.h"

#include <QColor>

#include <cmath>
#include <memory>

using namespace whirlan::display;

namespace {

// The views are built once: each is a table of the cell under every pixel.
const AsSeenView& halfView()
{
    static const AsSeenView view(0.5);
    return view;
}

const AsSeenView& fullView()
{
    static const AsSeenView view(1.0);
    return view;
}

std::unique_ptr<CellLights> darkCells()
{
    auto cells = std::make_unique<CellLights>();
    for (auto& cell : *cells)
        cell = {0, 0, 0};
    return cells;
}

// The light of a channel over the picture, its centroid and its spread (the
// mean squared distance from the centroid), in canvas pixels from the
// display's centre.
struct Moments {
    double light = 0;
    double x = 0;
    double y = 0;
    double spread = 0;
};

Moments momentsOf(const LinearPicture& picture, int channel, const AsSeenView& view)
{
    Moments m;
    const double pixel = 1.0 / view.scale();
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < picture.side; ++y)
            for (int x = 0; x < picture.side; ++x) {
                const double v = picture.at(channel, x, y);
                const double px = (x - view.centre()) * pixel;
                const double py = (y - view.centre()) * pixel;
                if (pass == 0) {
                    m.light += v;
                    m.x += v * px;
                    m.y += v * py;
                } else {
                    m.spread += v * ((px - m.x) * (px - m.x) + (py - m.y) * (py - m.y));
                }
                if (pass == 0 && y == picture.side - 1 && x == picture.side - 1) {
                    m.x /= m.light;
                    m.y /= m.light;
                }
            }
    m.spread /= m.light;
    m.light *= pixel * pixel;
    return m;
}

}  // namespace

class AsSeenTest : public QObject {
    Q_OBJECT

private slots:
    // Every sRGB value comes back from its light: the view's encoding is the
    // inverse of the light the dither reads from a photograph.
    void lightEncodesBackToItsSrgbValue()
    {
        for (int v = 0; v <= 255; ++v)
            QCOMPARE(int(srgbOfLight(float(linearLight(v)) / float(kFullLight))), v);
        QCOMPARE(int(srgbOfLight(-0.5f)), 0);
        QCOMPARE(int(srgbOfLight(1.5f)), 255);
    }

    // One lit cell is a spot of its colour on black, centred on the cell,
    // spread by the viewing distance, and with all of the cell's light.
    void oneLitCellIsABlurredSpotOfItsColour_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("sector");
        QTest::addColumn<int>("colour");
        QTest::addColumn<double>("sigma");
        QTest::newRow("red, middle ring, below the centre") << 15 << 64 << 1 << 10.0;
        QTest::newRow("cyan, outermost ring, sharp") << 31 << 200 << 4 << 0.0;
        QTest::newRow("magenta, inner ring, near viewer") << 8 << 3 << 6 << 5.0;
        QTest::newRow("white, ring 24, far viewer") << 24 << 129 << 7 << 14.0;
    }
    void oneLitCellIsABlurredSpotOfItsColour()
    {
        QFETCH(int, ring);
        QFETCH(int, sector);
        QFETCH(int, colour);
        QFETCH(double, sigma);
        auto cells = darkCells();
        const std::array<float, 3> lit = lightOfColour(colour);
        (*cells)[std::size_t(cellIndex(ring, sector))] = lit;
        const AsSeenView& view = halfView();
        const LinearPicture sharp = view.footprints(*cells);
        const LinearPicture seen = view.seen(*cells, sigma);

        // The centroid of an annulus' sector of a small angle.
        const double inner = ringInnerRadius(ring);
        const double outer = inner + kRingPitch;
        const double radius =
            2.0 / 3.0 * (outer * outer * outer - inner * inner * inner) / (outer * outer - inner * inner);
        const double angle = (sector + 0.5) * kSectorAngle;
        for (int c = 0; c < 3; ++c) {
            const Moments m = momentsOf(seen, c, view);
            if (lit[std::size_t(c)] == 0) {
                QCOMPARE(m.light, 0.0);
                continue;
            }
            const Moments before = momentsOf(sharp, c, view);
            // The pixels the cell covers hold its area, up to their edges.
            QVERIFY2(std::abs(before.light - cellArea(ring)) < 0.15 * cellArea(ring),
                     qPrintable(QStringLiteral("%1 against %2").arg(before.light).arg(cellArea(ring))));
            // The blur moves no light: it only spreads it.
            QVERIFY(std::abs(m.light - before.light) < 1e-4 * before.light);
            QVERIFY(std::abs(m.x - radius * std::cos(angle)) < 0.75);
            QVERIFY(std::abs(m.y - radius * std::sin(angle)) < 0.75);
            // A Gaussian of sigma adds sigma^2 to the spread in each direction.
            QVERIFY2(std::abs(m.spread - before.spread - 2 * sigma * sigma) <
                         0.03 * (2 * sigma * sigma) + 0.5,
                     qPrintable(QStringLiteral("spread %1 from %2").arg(m.spread).arg(before.spread)));
            // Every lit channel is the same spot: the colour is the cell's.
            for (int o = 0; o < 3; ++o)
                if (lit[std::size_t(o)] != 0)
                    QCOMPARE(seen.planes[std::size_t(o)], seen.planes[std::size_t(c)]);
        }
        // On black: far from the cell there is no light at all.
        const QImage image = encodePicture(seen);
        const int farX = view.centre() - int(radius * std::cos(angle) * view.scale());
        const int farY = view.centre() - int(radius * std::sin(angle) * view.scale());
        QCOMPARE(image.pixel(farX, farY), qRgb(0, 0, 0));
        // The encoded picture keeps the light, but for the rounding of each pixel.
        double encoded = 0;
        const int firstLit = lit[0] != 0 ? 0 : lit[1] != 0 ? 1 : 2;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                const int v = firstLit == 0 ? qRed(p) : firstLit == 1 ? qGreen(p) : qBlue(p);
                encoded += double(linearLight(v)) / kFullLight;
            }
        encoded /= view.scale() * view.scale();
        const double kept = momentsOf(seen, firstLit, view).light;
        QVERIFY2(std::abs(encoded - kept) < 0.03 * kept,
                 qPrintable(QStringLiteral("%1 against %2").arg(encoded).arg(kept)));
    }

    // An all-white picture is a uniform white disc with the dark centre,
    // soft only where it ends.
    void anAllWhitePictureIsAUniformDisc()
    {
        auto cells = darkCells();
        for (auto& cell : *cells)
            cell = lightOfColour(7);
        const AsSeenView& view = fullView();
        const double sigma = kDefaultViewingSigma;
        const QImage image = view.image(*cells, sigma);
        QCOMPARE(image.size(), QSize(view.side(), view.side()));
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) {
                const double r = std::hypot(x - view.centre(), y - view.centre());
                const QRgb p = image.pixel(x, y);
                QCOMPARE(qRed(p), qGreen(p));
                QCOMPARE(qGreen(p), qBlue(p));
                if (r >= kInnerRadius + 4 * sigma && r <= kOuterRadius - 4 * sigma)
                    QVERIFY2(qRed(p) >= 254, qPrintable(QStringLiteral("%1 at r %2").arg(qRed(p)).arg(r)));
                if (r > kOuterRadius + 4 * sigma)
                    QCOMPARE(qRed(p), 0);
            }
        // The edge is as soft all the way round.
        const LinearPicture seen = view.seen(*cells, sigma);
        for (int step = 0; step < 16; ++step) {
            const double angle = step * 2 * kPi / 16 + 0.1;
            const int x = view.centre() + int(std::lround(kOuterRadius * std::cos(angle)));
            const int y = view.centre() + int(std::lround(kOuterRadius * std::sin(angle)));
            QVERIFY(std::abs(seen.at(0, x, y) - 0.5f) < 0.06f);
        }
    }

    // The three LEDs mix: red and green cells side by side blur to yellow.
    void redAndGreenSideBySideBlurToYellow()
    {
        auto cells = darkCells();
        for (int ring = 6; ring < 26; ++ring)
            for (int sector = 0; sector < kSectorCount; ++sector)
                (*cells)[std::size_t(cellIndex(ring, sector))] = lightOfColour(sector % 2 == 0 ? 1 : 3);
        const AsSeenView& view = halfView();
        const LinearPicture seen = view.seen(*cells, kDefaultViewingSigma);
        const QImage image = encodePicture(seen);
        for (int step = 0; step < 8; ++step) {
            const double angle = step * 2 * kPi / 8 + 0.05;
            const int x = view.centre() + int(std::lround(180 * view.scale() * std::cos(angle)));
            const int y = view.centre() + int(std::lround(180 * view.scale() * std::sin(angle)));
            QVERIFY(std::abs(seen.at(0, x, y) - 0.5f) < 0.02f);
            QVERIFY(std::abs(seen.at(1, x, y) - 0.5f) < 0.02f);
            QCOMPARE(seen.at(2, x, y), 0.0f);
            const QColor colour = QColor::fromRgb(image.pixel(x, y));
            QVERIFY2(std::abs(colour.hue() - 60) <= 2, qPrintable(colour.name()));
            QVERIFY(colour.value() > 180);
        }
    }

    // A smaller view takes the mean over each pixel's area, so it holds the
    // same light as the full one.
    void aSmallerViewHoldsTheSameLight()
    {
        auto cells = darkCells();
        for (int ring = 0; ring < kRingCount; ++ring)
            for (int sector = 0; sector < kSectorCount; ++sector)
                (*cells)[std::size_t(cellIndex(ring, sector))] = lightOfColour((ring + sector) % 8);
        for (int c = 0; c < 3; ++c) {
            const double full = momentsOf(fullView().footprints(*cells), c, fullView()).light;
            const double half = momentsOf(halfView().footprints(*cells), c, halfView()).light;
            QVERIFY2(std::abs(full - half) < 0.005 * full,
                     qPrintable(QStringLiteral("%1 %2").arg(full).arg(half)));
        }
    }
};

WHIRLAN_TEST_MAIN(AsSeenTest)
#include "tst_asseen.moc"
