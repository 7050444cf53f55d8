// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/model.h"
#include "editor/core/redraw.h"
#include "platform/core/canvas.h"
#include "platform/core/colour.h"
#include "platform/core/rounding.h"
#include "tests/support/naivedrawing.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

const QSize kCanvasSize(795, 722);
const QSize kPreviewSize(133, 133);
constexpr std::uint32_t kBackground = 0x404040;

struct Scene {
    whirlan::platform::Canvas canvas{kCanvasSize.width(), kCanvasSize.height(), kBackground};
    whirlan::platform::Canvas preview{kPreviewSize.width(), kPreviewSize.height(), 0x000000};
    Picture picture;
    DotPositions positions;
    PhotoLayer background;
    GridImage grid;

    explicit Scene(std::int16_t magnifier = 1)
    {
        picture.Palette = makePalette();
        MakePoints(magnifier, kCanvasSize, kPreviewSize, positions);
    }
    void redraw(bool withPreview = true, std::int16_t magnifier = 1)
    {
        RedrawGrid(canvas, preview, magnifier, background, grid);
        RedrawPoints(canvas, withPreview ? &preview : nullptr, picture, positions);
    }
};

QImage picture(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture whose every pixel differs from its neighbours, so any other
// sampling of it shows, with the given alpha.
QImage patternPicture(QSize size, int alpha)
{
    QImage image(size, alpha == 0xFF ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, alpha));
    return image;
}

}  // namespace

class GridTest : public QObject {
    Q_OBJECT
private slots:
    void canvasAndPreviewPositions_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("inPreview");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("cell 1") << 1 << false << QPoint(422, 361);
        QTest::newRow("cell 100, the start-up dot") << 100 << false << QPoint(380, 376);
        QTest::newRow("cell 257, ring 1") << 257 << false << QPoint(432, 361);
        QTest::newRow("cell 8192") << 8192 << false << QPoint(732, 356);
        QTest::newRow("cell 64 rounds onto cell 65") << 64 << false << QPoint(398, 385);
        QTest::newRow("cell 65") << 65 << false << QPoint(398, 385);
        QTest::newRow("preview cell 1") << 1 << true << QPoint(70, 66);
        QTest::newRow("preview cell 8192") << 8192 << true << QPoint(121, 65);
    }
    void canvasAndPreviewPositions()
    {
        QFETCH(int, cell);
        QFETCH(bool, inPreview);
        QFETCH(QPoint, expected);
        Scene scene;
        const PixelPos p = inPreview ? scene.positions.PreviewPos[cell] : scene.positions.PointPos[cell];
        QCOMPARE(QPoint(p.X, p.Y), expected);
    }

    void centresRoundHalfToEven()
    {
        QCOMPARE(centreOf(kCanvasSize).x, 398);
        QCOMPARE(centreOf(kCanvasSize).y, 361);
        QCOMPARE(centreOf(kPreviewSize).x, 66);
    }

    void magnifierOneFillsExactlyThePicture()
    {
        DotPositions positions;
        QCOMPARE(MakePoints(1, kCanvasSize, kPreviewSize, positions), kCellCount);
        QCOMPARE(positions.PointPos[0].X, std::int16_t(0));
        QCOMPARE(positions.PointPos[8193].X, std::int16_t(0));
    }

    void zoomTwoFillsSixtyThreeRings()
    {
        Scene scene(2);
        DotPositions positions;
        QCOMPARE(MakePoints(2, kCanvasSize, kPreviewSize, positions), 63 * 256);
        // Ring 0 now has dot radius 44, the last filled ring 664.
        QCOMPARE(QPoint(positions.PointPos[1].X, positions.PointPos[1].Y), QPoint(398 + 44, 361));
        QCOMPARE(positions.PointPos[16128].X, std::int16_t(398 + 664));
        QCOMPARE(positions.PointPos[16129].X, std::int16_t(0));

        // The grid shows 31 circles from radius 40; dots 1..8192 only, out to radius 354.
        scene.picture.PointColor.fill(0);
        for (int ring = 0; ring < 64; ++ring)
            scene.picture.PointColor[std::min(cellNumber(ring, 1), kPointColorSize - 1)] = 7;
        scene.redraw(false, 2);
        const QImage& img = scene.canvas.image();
        QCOMPARE(img.pixel(398 + 30, 361), qRgb(64, 64, 64));           // no circle and no line inside 40
        QCOMPARE(img.pixel(398, 361 - 40), qRgb(0, 0, 0));              // circle at 40
        const PixelPos ring31 = positions.PointPos[cellNumber(31, 1)];  // dot radius 354
        const PixelPos ring32 = positions.PointPos[cellNumber(32, 1)];  // beyond the picture
        QCOMPARE(ring31.X, std::int16_t(398 + 354));
        QCOMPARE(img.pixel(ring31.X, ring31.Y), qRgb(255, 255, 255));
        QCOMPARE(img.pixel(ring32.X, ring32.Y), qRgb(64, 64, 64));
    }

    // Each cell's position as the design works it out: a cosine and a sine
    // for each cell, ring by ring, on the canvas and in the preview.
    void positionsFollowTheDesignsSteps_data()
    {
        QTest::addColumn<int>("magnifier");
        for (int magnifier : {1, 2, 4, 8})
            QTest::newRow(qPrintable(QStringLiteral("x%1").arg(magnifier))) << magnifier;
    }
    void positionsFollowTheDesignsSteps()
    {
        QFETCH(int, magnifier);
        DotPositions positions;
        const int filled = MakePoints(std::int16_t(magnifier), kCanvasSize, kPreviewSize, positions);
        const Centre c = centreOf(kCanvasSize);
        const Centre p = centreOf(kPreviewSize);
        const float ratio = static_cast<float>(double(p.x) / double(c.x));
        int cell = 1;
        for (int base = kInnerRadius * magnifier; base <= kLastRingRadius * magnifier && cell <= filled;
             base += kRingPitch) {
            const double r = base + kDotRadiusAdd;
            const double s = r * ratio;
            for (double a = 0; a <= kAngleLimit && cell <= filled; a += kSectorStep, ++cell) {
                const double theta = a + kDotAngleOffset;
                const PixelPos onCanvas{whirlan::platform::roundToInt16(r * std::cos(theta) + c.x),
                                        whirlan::platform::roundToInt16(r * std::sin(theta) + c.y)};
                const PixelPos inPreview{whirlan::platform::roundToInt16(s * std::cos(theta) + p.x),
                                         whirlan::platform::roundToInt16(s * std::sin(theta) + p.y)};
                QCOMPARE(positions.PointPos[cell].X, onCanvas.X);
                QCOMPARE(positions.PointPos[cell].Y, onCanvas.Y);
                QCOMPARE(positions.PreviewPos[cell].X, inPreview.X);
                QCOMPARE(positions.PreviewPos[cell].Y, inPreview.Y);
            }
        }
        QCOMPARE(cell - 1, filled);
    }

    void zoomFourAndEightStopAtTheTableEnd_data()
    {
        QTest::addColumn<int>("magnifier");
        QTest::newRow("x4") << 4;
        QTest::newRow("x8") << 8;
    }
    void zoomFourAndEightStopAtTheTableEnd()
    {
        QFETCH(int, magnifier);
        DotPositions positions;
        QCOMPARE(MakePoints(std::int16_t(magnifier), kCanvasSize, kPreviewSize, positions),
                 kPointColorSize - 1);
        QVERIFY(positions.PointPos[kPointColorSize - 1].X != 0 ||
                positions.PointPos[kPointColorSize - 1].Y != 0);
    }

    // The editor's redraw (kept grid image, stamped dots) against drawing
    // everything directly, the first time and again from what it kept.
    void fastRedrawMatchesNaiveDrawing_data()
    {
        QTest::addColumn<bool>("photographShown");
        QTest::addColumn<int>("deviceScale");
        QTest::newRow("grid alone") << false << 1;
        QTest::newRow("shown photograph") << true << 1;
        // A screen of twice the pixels: the kept image stays the same, and the
        // screen shows the same painter calls at the device's pixels.
        QTest::newRow("grid alone, device scale 2") << false << 2;
        QTest::newRow("shown photograph, device scale 2") << true << 2;
    }
    void fastRedrawMatchesNaiveDrawing()
    {
        QFETCH(bool, photographShown);
        QFETCH(int, deviceScale);
        Scene scene;
        scene.canvas.setDeviceScale(deviceScale);
        scene.preview.setDeviceScale(deviceScale);
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            scene.picture.PointColor[cell] = std::uint8_t(1 + (cell * 7919) % 7);
        scene.picture.PointColor[64] = 2;  // inner-ring neighbours on one pixel, different colours
        scene.picture.PointColor[65] = 5;
        if (photographShown) {
            scene.background.shown = true;
            scene.background.backdropFile = QStringLiteral(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp");
            scene.background.photograph = patternPicture(QSize(37, 23), 0xFF);
            // Stretched, and reaching past the backdrop's left edge.
            scene.background.placement = QRect(30, 50, 500, 420);
        }

        // The reference paints backdrop and photograph, draws the grid line by
        // line and every dot with its own painter call, and sets every preview
        // pixel by itself.
        whirlan::platform::Canvas reference(kCanvasSize.width(), kCanvasSize.height(), kBackground);
        reference.setDeviceScale(deviceScale);
        QImage snapshot;
        if (photographShown) {
            reference.paintStretched(QImage(scene.background.backdropFile), kBackdropRect);
            reference.paintStretched(scene.background.photograph, scene.background.placement);
            snapshot = reference.image().copy();
        }
        drawGridLines(reference, 1, 0x000000);
        QImage naive = reference.image();
        drawDotsNaively(naive, scene.picture, scene.positions);
        QImage naiveScreen = reference.screenImage().copy();
        drawDotsNaively(naiveScreen, scene.picture, scene.positions);
        QImage naivePreview(kPreviewSize, QImage::Format_RGB32);
        naivePreview.fill(Qt::black);
        for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
            const PixelPos& p = scene.positions.PreviewPos[cell];
            naivePreview.setPixel(p.X, p.Y,
                                  whirlan::platform::rgbFromBgr(
                                      paletteColour(scene.picture.Palette, scene.picture.PointColor[cell])));
        }

        // Drawn for the first time, drawn again and kept, from the kept
        // image, anew with the grid lines from their recorded layer, anew
        // with the lines recorded ahead on another thread, and anew while the
        // recording ahead was made for another zoom, which that redraw leaves
        // alone.
        for (int round = 0; round < 6; ++round) {
            if (round >= 3)
                scene.grid = GridImage();
            if (round == 3)
                QVERIFY(!scene.grid.lines(kCanvasSize, deviceScale, 1, 0x000000));
            if (round == 4)
                recordGridLinesAhead({kCanvasSize, deviceScale, 1, 0x000000});
            if (round == 5)
                recordGridLinesAhead({kCanvasSize, deviceScale, 2, 0x000000});
            scene.redraw();
            QCOMPARE(gridLinesAheadWaiting(), round == 5);
            // 8 dots cover the cross on the innermost ring; compare the whole image anyway.
            QCOMPARE(scene.canvas.image(), naive);
            QCOMPARE(scene.canvas.backgroundPicture(), snapshot);
            QCOMPARE(scene.preview.image(), naivePreview);
            QCOMPARE(scene.canvas.screenImage(), naiveScreen);
        }
        // The grid that asks for exactly those lines takes them.
        QVERIFY(GridImage().lines(kCanvasSize, deviceScale, 2, 0x000000));
        QVERIFY(!gridLinesAheadWaiting());
    }

    // The dots drawn from their prepared sites leave the pixels of stamping
    // each lit dot by itself in cell order and setting each preview pixel,
    // on the canvas, its screen image and the preview, for pictures sparse
    // and full, dots cut by the canvas's edges (a zoom of 4 on a smaller
    // canvas) and cell values past the palette; again after the positions
    // or the surface changed.
    void dotsFromTheirSitesMatchStampingEach_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("magnifier");
        QTest::addColumn<int>("deviceScale");
        QTest::newRow("every cell, seven colours") << 0 << 1 << 1;
        QTest::newRow("every cell, device scale 2") << 0 << 1 << 2;
        QTest::newRow("every third cell, values past the palette") << 1 << 1 << 1;
        QTest::newRow("every third cell, device scale 2") << 1 << 1 << 2;
        QTest::newRow("zoom 4, dots cut by the edges") << 0 << 4 << 1;
        QTest::newRow("zoom 4, dots cut by the edges, device scale 2") << 0 << 4 << 2;
    }
    void dotsFromTheirSitesMatchStampingEach()
    {
        QFETCH(int, pattern);
        QFETCH(int, magnifier);
        QFETCH(int, deviceScale);
        const QSize size(600, 500);
        const QSize previewSize(101, 101);
        Picture picture;
        picture.Palette = makePalette();
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            picture.PointColor[cell] = pattern == 0    ? std::uint8_t(1 + (cell * 7919) % 7)
                                       : cell % 3 == 0 ? std::uint8_t((cell * 31) % 256)
                                                       : kColourOff;
        DotPositions positions;
        const auto check = [&](whirlan::platform::Canvas& canvas, whirlan::platform::Canvas& preview) {
            whirlan::platform::Canvas stamped(canvas.width(), canvas.height(), kBackground);
            whirlan::platform::Canvas stampedPreview(preview.width(), preview.height(), 0x000000);
            stamped.setDeviceScale(canvas.deviceScale());
            stampedPreview.setDeviceScale(preview.deviceScale());
            std::vector<whirlan::platform::PixelWrite> dots;
            std::vector<whirlan::platform::PixelWrite> pixels;
            for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
                const std::uint8_t v = picture.PointColor[cell];
                if (v == kColourOff)
                    continue;
                const std::uint32_t colour = paletteColour(picture.Palette, v);
                dots.push_back({positions.PointPos[cell].X, positions.PointPos[cell].Y, colour});
                pixels.push_back({positions.PreviewPos[cell].X, positions.PreviewPos[cell].Y, colour});
            }
            stamped.setPenWidth(kDotPenWidth);
            for (const whirlan::platform::PixelWrite& dot : dots)
                stamped.circle(dot.x, dot.y, kDotRadius, dot.bgr);
            for (const whirlan::platform::PixelWrite& pixel : pixels)
                stampedPreview.setPixel(pixel.x, pixel.y, pixel.bgr);

            canvas.clear();
            preview.clear();
            RedrawPoints(canvas, &preview, picture, positions);
            QCOMPARE(canvas.screenImage(), stamped.screenImage());
            QCOMPARE(preview.screenImage(), stampedPreview.screenImage());
            QCOMPARE(canvas.image(), stamped.image());
            QCOMPARE(preview.image(), stampedPreview.image());
        };
        whirlan::platform::Canvas canvas(size.width(), size.height(), kBackground);
        whirlan::platform::Canvas preview(previewSize.width(), previewSize.height(), 0x000000);
        canvas.setDeviceScale(deviceScale);
        preview.setDeviceScale(deviceScale);
        MakePoints(static_cast<std::int16_t>(magnifier), size, previewSize, positions);
        check(canvas, preview);
        if (QTest::currentTestFailed())
            return;
        MakePoints(static_cast<std::int16_t>(magnifier == 1 ? 2 : 1), size, previewSize, positions);
        check(canvas, preview);
        if (QTest::currentTestFailed())
            return;
        canvas.resize(size.width() - 40, size.height() + 30);
        canvas.setDeviceScale(3 - deviceScale);
        check(canvas, preview);
    }

    // At device scale 2 a dot is the disc of radius 3.5 design pixels drawn
    // at the device's pixels, 14 of them across, where the kept image (and a
    // screen that doubled it) has 6 design pixels; a grid line is 2 device
    // pixels wide along its exact course. Cell positions stay the design's.
    void dotsAndGridAtDevicePixels()
    {
        Scene fine;
        fine.canvas.setDeviceScale(2);
        Scene plain;
        const int cell = 31 * 256 + 1;  // outermost ring, away from the other dots
        fine.picture.PointColor[cell] = 5;
        plain.picture.PointColor[cell] = 5;
        fine.redraw();
        plain.redraw();
        QCOMPARE(fine.positions.PointPos[cell].X, plain.positions.PointPos[cell].X);
        QCOMPARE(fine.canvas.image(), plain.canvas.image());

        const PixelPos dot = fine.positions.PointPos[cell];
        const QImage& screen = fine.canvas.screenImage();
        const QRgb blue = whirlan::platform::rgbFromBgr(paletteColour(fine.picture.Palette, 5));
        const auto lit = [&](int x, int y) { return screen.pixel(x, y) == blue; };
        int across = 0;
        for (int x = 2 * dot.X - 10; x <= 2 * dot.X + 10; ++x)
            across += lit(x, 2 * dot.Y) ? 1 : 0;
        QCOMPARE(across, 14);
        QVERIFY(lit(2 * dot.X - 7, 2 * dot.Y) && lit(2 * dot.X + 6, 2 * dot.Y));
        QCOMPARE(fine.canvas.pixel(dot.X + 3, dot.Y), std::int32_t(kBackground));
        QVERIFY(!lit(2 * dot.X + 6, 2 * dot.Y - 6));  // the disc's corner, not a square's

        // Along the horizontal radial line right of the centre, the line's two
        // device rows, and nothing of it a device pixel above or below.
        const Centre c = centreOf(kCanvasSize);
        const QRgb black = qRgb(0, 0, 0);
        const int x = 2 * (c.x + 205);  // between two rings
        QCOMPARE(screen.pixel(x, 2 * c.y - 1), black);
        QCOMPARE(screen.pixel(x, 2 * c.y), black);
        QVERIFY(screen.pixel(x, 2 * c.y - 2) != black);
        QVERIFY(screen.pixel(x, 2 * c.y + 1) != black);
    }

    // The grid layer is recorded by drawing once on a transparent surface.
    // The reference records it as the editor once did: the same drawing on
    // black and on white, a pixel drawn where either differs from its
    // background, so that a line in the background's own colour is caught.
    void gridLayerInOnePassEqualsTwoPasses_data()
    {
        QTest::addColumn<int>("magnifier");
        QTest::addColumn<int>("deviceScale");
        QTest::addColumn<std::uint32_t>("colour");
        QTest::newRow("black lines") << 1 << 1 << std::uint32_t(0x000000);
        QTest::newRow("white lines, zoom 2") << 2 << 1 << std::uint32_t(0xFFFFFF);
        QTest::newRow("black lines, device scale 2") << 1 << 2 << std::uint32_t(0x000000);
        QTest::newRow("coloured lines, zoom 4, device scale 2") << 4 << 2 << std::uint32_t(0x20C0E0);
    }
    void gridLayerInOnePassEqualsTwoPasses()
    {
        QFETCH(int, magnifier);
        QFETCH(int, deviceScale);
        QFETCH(std::uint32_t, colour);
        const auto draw = [&](whirlan::platform::Canvas& c) {
            drawGridLines(c, static_cast<std::int16_t>(magnifier), colour);
        };
        using Drawn = std::pair<std::vector<std::uint32_t>, std::vector<QRgb>>;
        const auto twoPasses = [](const QImage& onBlack, const QImage& onWhite) {
            Drawn drawn;
            for (int y = 0; y < onBlack.height(); ++y) {
                for (int x = 0; x < onBlack.width(); ++x) {
                    const QRgb a = onBlack.pixel(x, y);
                    const QRgb b = onWhite.pixel(x, y);
                    if (a != qRgb(0, 0, 0) || b != qRgb(255, 255, 255)) {
                        drawn.first.push_back(static_cast<std::uint32_t>(y * onBlack.width() + x));
                        drawn.second.push_back(a != qRgb(0, 0, 0) ? a : b);
                    }
                }
            }
            return drawn;
        };
        whirlan::platform::Canvas onBlack(kCanvasSize.width(), kCanvasSize.height(), 0x000000);
        whirlan::platform::Canvas onWhite(kCanvasSize.width(), kCanvasSize.height(), 0xFFFFFF);
        for (whirlan::platform::Canvas* c : {&onBlack, &onWhite}) {
            c->setDeviceScale(deviceScale);
            draw(*c);
        }
        const whirlan::platform::PixelLayer layer =
            whirlan::platform::Canvas::record(kCanvasSize.width(), kCanvasSize.height(), deviceScale, draw);
        const Drawn design = twoPasses(onBlack.image(), onWhite.image());
        QVERIFY(design.first.size() > 10000);
        QCOMPARE(layer.offsets, design.first);
        QCOMPARE(layer.colours, design.second);
        if (deviceScale > 1) {
            const Drawn screen = twoPasses(onBlack.screenImage(), onWhite.screenImage());
            QCOMPARE(layer.screenOffsets, screen.first);
            QCOMPARE(layer.screenColours, screen.second);
        } else {
            QVERIFY(layer.screenOffsets.empty());
        }
    }

    // A redraw from the kept grid image leaves exactly what a redraw that
    // draws everything leaves, through every change of what the grid is
    // drawn over. The second scene forgets its grid image before each redraw.
    void keptGridImageRedrawsLikeDrawingAnew()
    {
        QTemporaryDir folder;
        const QString backdropFile = folder.filePath("whitebmp.bmp");
        QVERIFY(QFile::copy(QStringLiteral(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp"), backdropFile));
        Scene kept;
        Scene fresh;
        std::int16_t zoom = 1;
        for (Scene* scene : {&kept, &fresh}) {
            scene->picture.PointColor[cellNumber(31, 1)] = 3;
            scene->picture.PointColor[cellNumber(0, 100)] = 1;
            scene->background.backdropFile = backdropFile;
        }
        // Three redraws each: drawn, drawn again and kept, redrawn from what was kept.
        const auto step = [&](const char* what, const std::function<void(Scene&)>& change, int redraws = 3) {
            for (Scene* scene : {&kept, &fresh})
                change(*scene);
            for (int i = 0; i < redraws; ++i) {
                fresh.grid = GridImage();
                for (Scene* scene : {&kept, &fresh}) {
                    // What the tools draw between redraws must not outlive the next one.
                    scene->canvas.line(QPointF(0, 0), QPointF(794, 721), 0x00FFFF);
                    scene->redraw(true, zoom);
                }
                if (kept.canvas.image() != fresh.canvas.image() ||
                    kept.canvas.backgroundPicture() != fresh.canvas.backgroundPicture() ||
                    kept.preview.image() != fresh.preview.image())
                    return QString::fromLatin1(what);
            }
            return QString();
        };
        const QImage photo = patternPicture(QSize(40, 30), 0xFF);
        // Other colours than the photograph's where both lie, so blending shows.
        const QImage translucent = patternPicture(QSize(40, 30), 0x80).mirrored(true, false);
        QCOMPARE(step("start", [](Scene&) {}), QString());
        QCOMPARE(step("drawing colour", [](Scene& s) { s.canvas.setDrawingColour(0x00FFFF); }), QString());
        QCOMPARE(step("background colour", [](Scene& s) { s.canvas.setBackgroundColour(0x102030); }),
                 QString());
        QCOMPARE(step("photograph shown",
                      [&](Scene& s) {
                          s.background.shown = true;
                          s.background.photograph = photo;
                      }),
                 QString());
        // Moved partly off the backdrop, then back: the snapshot keeps what lay outside.
        QCOMPARE(step("photograph moved", [](Scene& s) { s.background.placement.moveLeft(-150); }),
                 QString());
        QCOMPARE(step("photograph moved back", [](Scene& s) { s.background.placement.moveLeft(60); }),
                 QString());
        QCOMPARE(step("another photograph", [&](Scene& s) { s.background.photograph = photo.mirrored(); }),
                 QString());
        // Outside the backdrop a translucent photograph blends in again at every redraw.
        QCOMPARE(step(
                     "translucent photograph",
                     [&](Scene& s) {
                         s.background.photograph = translucent;
                         s.background.placement.moveLeft(-150);
                     },
                     3),
                 QString());
        QCOMPARE(step("photograph back", [&](Scene& s) { s.background.photograph = photo; }), QString());
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(backdropFile, "BMP"));
        QCOMPARE(step("backdrop file changed", [](Scene&) {}), QString());
        QVERIFY(QFile::remove(backdropFile));
        QCOMPARE(step("backdrop file gone", [](Scene&) {}), QString());
        QCOMPARE(step("hidden",
                      [](Scene& s) {
                          s.canvas.clearBackgroundPicture();
                          s.background.shown = false;
                      }),
                 QString());
        QCOMPARE(step("background picture from elsewhere",
                      [](Scene& s) { s.canvas.setBackgroundPicture(picture(QSize(100, 50), Qt::cyan)); }),
                 QString());
        zoom = 2;
        QCOMPARE(step("zoom 2", [](Scene& s) { MakePoints(2, kCanvasSize, kPreviewSize, s.positions); }),
                 QString());
        QCOMPARE(step("resized", [](Scene& s) { s.canvas.resize(600, 500); }), QString());
    }

    void higherCellLiesOnTop()
    {
        Scene scene;
        scene.picture.PointColor[64] = 2;
        scene.picture.PointColor[65] = 5;
        scene.redraw();
        // Cells 64 and 65 share the pixel (398, 385); 65 is drawn last.
        QCOMPARE(scene.canvas.pixel(398, 385), std::int32_t(0xFF0000));
    }

    void redrawDrawsGridCrossAndDots()
    {
        Scene scene;
        scene.picture.PointColor[100] = 1;
        scene.redraw();
        QCOMPARE(scene.canvas.pixel(380, 376), std::int32_t(0x0000FF));        // red start-up dot
        QCOMPARE(scene.canvas.pixel(398 + 10, 361), std::int32_t(0xFF0000));   // blue cross
        QCOMPARE(scene.canvas.pixel(398, 361 - 340), std::int32_t(0x000000));  // outer circle
        QCOMPARE(scene.canvas.pixel(5, 5), std::int32_t(kBackground));
        QCOMPARE(scene.preview.pixel(scene.positions.PreviewPos[100].X, scene.positions.PreviewPos[100].Y),
                 std::int32_t(0x0000FF));
    }

    void redrawPointsLeavesStaleDotsAndPreviewAlone()
    {
        Scene scene;
        scene.picture.PointColor[1] = 3;
        scene.redraw();
        scene.picture.PointColor[1] = 0;
        RedrawPoints(scene.canvas, nullptr, scene.picture, scene.positions);
        QCOMPARE(scene.canvas.pixel(422, 361),
                 std::int32_t(0x00FF00));  // stale until the next RedrawGrid
        RedrawGrid(scene.canvas, scene.preview, 1, scene.background, scene.grid);
        QVERIFY(scene.canvas.pixel(422, 361) != 0x00FF00);

        // Unchecked preview: RedrawPoints leaves it, RedrawGrid still clears it.
        scene.picture.PointColor[1] = 3;
        RedrawPoints(scene.canvas, nullptr, scene.picture, scene.positions);
        QCOMPARE(scene.preview.pixel(70, 66), std::int32_t(0));
        RedrawPoints(scene.canvas, &scene.preview, scene.picture, scene.positions);
        QCOMPARE(scene.preview.pixel(70, 66), std::int32_t(0x00FF00));
    }

    void foreignCellValuesDrawBlackWithinThePalette()
    {
        Scene scene;
        scene.picture.PointColor[1] = 200;
        scene.redraw();
        QCOMPARE(scene.canvas.pixel(422, 361), std::int32_t(0));
    }

    void shownPictureIsKeptByClears()
    {
        Scene scene;
        scene.background.backdropFile = QStringLiteral(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp");
        scene.background.shown = true;
        scene.background.photograph = picture(QSize(10, 10), QColor(0, 0, 255));
        scene.background.placement = QRect(100, 100, 200, 100);
        scene.redraw();
        scene.canvas.clear();
        // Backdrop and picture come back without grid and dots.
        QCOMPARE(scene.canvas.pixel(398 + 340, 361), std::int32_t(0xFFFFFF));  // white backdrop
        QCOMPARE(scene.canvas.pixel(250, 150), std::int32_t(0xFF0000));
        QCOMPARE(scene.canvas.pixel(10, 10), std::int32_t(kBackground));

        // Moving the picture: what the snapshot held outside the backdrop stays.
        scene.background.placement = QRect(-150, 100, 200, 100);
        scene.redraw();
        scene.background.placement = QRect(300, 300, 100, 100);
        scene.redraw();
        scene.canvas.clear();
        QCOMPARE(scene.canvas.pixel(20, 150), std::int32_t(0xFF0000));
    }

    void missingBackdropAndMissingPicturePaintWhite()
    {
        Scene scene;
        scene.background.shown = true;
        scene.background.backdropFile = QStringLiteral("/nonexistent/whitebmp.bmp");
        scene.redraw();
        scene.canvas.clear();
        QCOMPARE(scene.canvas.pixel(65, 35), std::int32_t(0xFFFFFF));
        QCOMPARE(scene.canvas.pixel(739, 709), std::int32_t(0xFFFFFF));
        QCOMPARE(scene.canvas.pixel(740, 709), std::int32_t(kBackground));
    }
};

WHIRLAN_TEST_MAIN(GridTest)
#include "tst_grid.moc"
