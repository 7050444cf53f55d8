// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/dither.h"
#include "editor/core/editorsession.h"
#include "editor/core/liveadjustment.h"
#include "editor/core/photoadjustment.h"
#include "editor/core/phototrace.h"
#include "editor/core/redraw.h"
#include "platform/core/canvas.h"
#include "tests/support/photographs.h"
#include "tests/support/testmain.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// A photograph as composed under the grid: smooth hues over the disc, dark
// and light corners, and noise, so every trace mode and every adjustment
// has cells to change.
QImage variedPhoto()
{
    QImage photo(kClientWidth, kClientHeight, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const int noise = int(random.bounded(40)) - 20;
            photo.setPixel(x, y,
                           qRgb(std::clamp(x * 255 / photo.width() + noise, 0, 255),
                                std::clamp(y * 255 / photo.height() - noise, 0, 255),
                                std::clamp((x + y) % 256 + noise, 0, 255)));
        }
    return photo;
}

const PositionTable& startPositions()
{
    static const DotPositions positions = [] {
        DotPositions p;
        MakePoints(1, QSize(kClientWidth, kClientHeight), QSize(1, 1), p);
        return p;
    }();
    return positions.PointPos;
}

PointColorTable traced(const QImage& photo, TraceMode mode, const PhotoAdjustment& adjustment = {})
{
    PointColorTable PointColor{};
    tracePhoto(photo, startPositions(), {mode, Thresholds{}, adjustment}, PointColor);
    return PointColor;
}

}  // namespace

class PhotoTraceTest : public QObject {
    Q_OBJECT

private slots:
    // The adjustments at their defaults are no adjustment: Trace and the
    // dither give what they gave before there were any, byte for byte.
    void defaultsLeaveEveryTraceUnchanged()
    {
        const QImage photo = variedPhoto();
        PointColorTable plain{};
        TraceCells(photo, startPositions(), Thresholds{}, plain);
        QVERIFY(traced(photo, TraceMode::Thresholds) == plain);
        PointColorTable dithered{};
        DitherCells(photo, startPositions(), dithered);
        QVERIFY(traced(photo, TraceMode::Dither) == dithered);
        QVERIFY(plain != dithered);
    }

    // With no strength the dither has nothing to mix: every channel asked
    // for lies on dark or full, so the cells are the nearest colours. Half
    // the strength lies between none and the whole.
    void ditherStrengthRunsFromNearestToFull()
    {
        const QImage photo = variedPhoto();
        const PointColorTable nearest = traced(photo, TraceMode::Nearest);
        const PointColorTable full = traced(photo, TraceMode::Dither);
        PhotoAdjustment none;
        none.ditherStrength = 0;
        QVERIFY(traced(photo, TraceMode::Dither, none) == nearest);
        PhotoAdjustment half;
        half.ditherStrength = 50;
        const PointColorTable halfway = traced(photo, TraceMode::Dither, half);
        int fromNearest = 0;
        int fromFull = 0;
        int fullFromNearest = 0;
        for (int i = kFirstCell; i <= kLastCell; ++i) {
            fromNearest += halfway[std::size_t(i)] != nearest[std::size_t(i)];
            fromFull += halfway[std::size_t(i)] != full[std::size_t(i)];
            fullFromNearest += full[std::size_t(i)] != nearest[std::size_t(i)];
        }
        QVERIFY2(fromNearest > 0 && fromNearest < fullFromNearest,
                 qPrintable(QStringLiteral("%1 of %2").arg(fromNearest).arg(fullFromNearest)));
        QVERIFY(fromFull > 0);
    }

    // Each adjustment moves a pixel as its name says, and its ends are what
    // the dialog promises: black or white, flat grey, grey of the same luma.
    void adjustmentsMovePixelsAsNamed_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<QColor>("adjusted");
        QTest::newRow("darkest") << -100 << 0 << 0 << QColor(200, 100, 30) << QColor(0, 0, 0);
        QTest::newRow("lightest") << 100 << 0 << 0 << QColor(200, 100, 30) << QColor(255, 255, 255);
        QTest::newRow("half darker") << -50 << 0 << 0 << QColor(200, 100, 0) << QColor(100, 50, 0);
        QTest::newRow("half lighter, white stays")
            << 50 << 0 << 0 << QColor(255, 100, 0) << QColor(255, 178, 128);
        QTest::newRow("flat") << 0 << -100 << 0 << QColor(250, 100, 3) << QColor(128, 128, 128);
        QTest::newRow("hardest") << 0 << 100 << 0 << QColor(130, 125, 3) << QColor(255, 0, 0);
        QTest::newRow("grey") << 0 << 0 << -100 << QColor(255, 0, 0) << QColor(54, 54, 54);
        QTest::newRow("deeper, clipped") << 0 << 0 << 100 << QColor(200, 100, 100) << QColor(255, 79, 79);
        QTest::newRow("grey stays grey") << 0 << 0 << 100 << QColor(90, 90, 90) << QColor(90, 90, 90);
    }
    void adjustmentsMovePixelsAsNamed()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, saturation);
        QFETCH(QColor, pixel);
        QFETCH(QColor, adjusted);
        QImage photo(2, 1, QImage::Format_RGB32);
        photo.fill(pixel);
        PhotoAdjustment adjustment;
        adjustment.brightness = brightness;
        adjustment.contrast = contrast;
        adjustment.saturation = saturation;
        const QImage result = adjustedPhoto(photo, adjustment);
        QCOMPARE(QColor(result.pixel(1, 0)), adjusted);
        QCOMPARE(photo.pixel(1, 0), pixel.rgb());
    }

    // "Adjust...": what the dialog shows is traced into the cells without a
    // step; OK makes the last one step "Adjust Photograph" from the cells
    // before the dialog, and Trace keeps using it; Cancel puts back the
    // cells and the adjustment before.
    void theLiveAdjustmentIsOneStepOrNone()
    {
        QTemporaryDir folder;
        QVERIFY(quadrants(400, 400).save(folder.filePath("quadrants.png")));
        platform::Canvas canvas(kClientWidth, kClientHeight, kCanvasBackground);
        platform::Canvas preview(1, 1, kPreviewBackground);
        EditorSession session(canvas, preview, QString());
        QVERIFY(!session.loadPhotograph(folder.filePath("quadrants.png")).failure);
        const PointColorTable before = session.picture().PointColor;
        PhotoAdjustment darkest;
        darkest.brightness = -100;
        PhotoAdjustment grey;
        grey.saturation = -100;
        PointColorTable greyTrace{};
        tracePhoto(session.photoToTrace(), session.positions().PointPos,
                   {TraceMode::Thresholds, Thresholds{}, grey}, greyTrace);

        {
            LiveAdjustment live(session);
            QCOMPARE(live.show(darkest), Redraw::All);
            for (int i = kFirstCell; i <= kLastCell; ++i)
                QCOMPARE(int(session.picture().PointColor[std::size_t(i)]), 0);
            QCOMPARE(live.show(darkest), Redraw::Nothing);
            live.show(PhotoAdjustment{});
            QCOMPARE(session.history().stack().count(), 0);
            QCOMPARE(live.keep(grey), Redraw::All);
        }
        QCOMPARE(session.history().stack().count(), 1);
        QCOMPARE(session.history().stack().text(0), QString("Adjust Photograph"));
        QVERIFY(session.picture().PointColor == greyTrace);
        QVERIFY(session.adjustment() == grey);
        session.undo();
        QVERIFY(session.picture().PointColor == before);
        session.redo();

        {
            LiveAdjustment live(session);
            live.show(darkest);
            QCOMPARE(live.restore(), Redraw::All);
        }
        QVERIFY(session.picture().PointColor == greyTrace);
        QVERIFY(session.adjustment() == grey);
        QCOMPARE(session.history().stack().count(), 1);
        session.clear();
        session.trace();
        QVERIFY(session.picture().PointColor == greyTrace);
    }
};

WHIRLAN_TEST_MAIN(PhotoTraceTest)
#include "tst_phototrace.moc"
