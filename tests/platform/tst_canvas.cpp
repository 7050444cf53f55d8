// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/canvas.h"
#include "platform/core/imageahead.h"
#ifndef _WIN32
#endif
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

using namespace whirlan::platform;

namespace {

using CanvasDrawing = std::function<void(Canvas&)>;
using PainterDrawing = std::function<void(QPainter&)>;

// A picture whose every pixel differs from its neighbours, so any other
// sampling of it shows.
QImage patternPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256));
    return image;
}

void drawLines(Canvas& c)
{
    c.line(QPointF(2, 3), QPointF(37, 21), 0x00FF00);
    c.line(QPointF(30.5f, 1.25f), QPointF(4.75f, 38), 0xFF00FF);
}

void paintLines(QPainter& p)
{
    p.setPen(QColor(0, 255, 0));
    p.drawLine(QPointF(2, 3), QPointF(37, 21));
    p.setPen(QColor(255, 0, 255));
    p.drawLine(QPointF(30.5f, 1.25f), QPointF(4.75f, 38));
}

void paintDot(QPainter& p, QPointF centre, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

Q_DECLARE_METATYPE(CanvasDrawing)
Q_DECLARE_METATYPE(PainterDrawing)

class CanvasTest : public QObject {
    Q_OBJECT
private slots:
    void canvasKeepsPixelsAsBgr()
    {
        Canvas c(10, 10, 0x404040);
        QCOMPARE(c.pixel(3, 3), 0x404040);
        c.setPixel(3, 3, 0xFF0000);
        QCOMPARE(c.pixel(3, 3), 0xFF0000);
        QCOMPARE(qBlue(c.image().pixel(3, 3)), 255);
        QCOMPARE(c.pixel(-1, 0), -1);
        QCOMPARE(c.pixel(10, 0), -1);
    }

    void clearRestoresBackgroundPictureSnapshot()
    {
        Canvas c(20, 20, 0x404040);
        c.setPixel(1, 1, 0x0000FF);
        c.snapshotToBackgroundPicture();
        c.setPixel(2, 2, 0x00FF00);
        c.clear();
        QCOMPARE(c.pixel(1, 1), 0x0000FF);
        QCOMPARE(c.pixel(2, 2), 0x404040);
        c.clearBackgroundPicture();
        c.clear();
        QCOMPARE(c.pixel(1, 1), 0x404040);
    }

    // A canvas resized to the size of the image made ahead takes it and
    // shows its background as a fresh canvas does; the next one of that size
    // makes its own, apart from the first.
    void resizedCanvasTakesTheImageMadeAhead()
    {
        const QSize size(64, 48);
        makeImageAhead(size, QImage::Format_RGB32);
        QVERIFY(QTest::qWaitFor([&] { return imageAheadReady(size, QImage::Format_RGB32); }));
        Canvas first(1, 1, 0x123456);
        first.resize(size.width(), size.height());
        QVERIFY(!imageAheadReady(size, QImage::Format_RGB32));
        Canvas second(1, 1, 0x404040);
        second.resize(size.width(), size.height());
        first.setPixel(5, 5, 0x0000FF);
        QImage background(size, QImage::Format_RGB32);
        background.fill(qRgb(0x56, 0x34, 0x12));
        background.setPixel(5, 5, qRgb(0xFF, 0, 0));
        QCOMPARE(first.image(), background);
        QCOMPARE(second.pixel(5, 5), 0x404040);
        // Another size, or none made ahead: the canvas makes its own.
        makeImageAhead(size, QImage::Format_RGB32);
        QVERIFY(QTest::qWaitFor([&] { return imageAheadReady(size, QImage::Format_RGB32); }));
        second.resize(size.width() + 1, size.height());
        QCOMPARE(second.width(), size.width() + 1);
        QVERIFY(imageAheadReady(size, QImage::Format_RGB32));
        QVERIFY(!takeImageAhead(size, QImage::Format_RGB32).isNull());
    }

    // On a screen of twice the pixels every drawing call leaves the kept
    // image exactly as at scale 1, and draws into the screen image what the
    // painter draws at the device's pixels: finer lines, rounder dots.
    void drawingAtDeviceScaleTwo_data()
    {
        QTest::addColumn<CanvasDrawing>("draw");
        QTest::addColumn<PainterDrawing>("reference");
        QTest::newRow("lines") << CanvasDrawing(drawLines) << PainterDrawing(paintLines);
        QTest::newRow("stamped dots, also over the edges") << CanvasDrawing([](Canvas& c) {
            c.setPenWidth(5);
            c.circle(20, 20, 1.0, 0x0000FF);
            c.circles({{0, 0, 0x00FF00}, {39, 5, 0xFF0000}, {7, 39, 0x00FFFF}}, 1.0);
        }) << PainterDrawing([](QPainter& p) {
            paintDot(p, QPointF(20, 20), Qt::red);
            paintDot(p, QPointF(0, 0), Qt::green);
            paintDot(p, QPointF(39, 5), Qt::blue);
            paintDot(p, QPointF(7, 39), Qt::yellow);
        });
        QTest::newRow("a ring") << CanvasDrawing([](Canvas& c) { c.circle(QPointF(20, 20), 12.5, 0xFFFFFF); })
                                << PainterDrawing([](QPainter& p) {
                                       p.setPen(Qt::white);
                                       p.drawEllipse(QPointF(20, 20), 12.5, 12.5);
                                   });
        QTest::newRow("pixels, one a block of four") << CanvasDrawing([](Canvas& c) {
            c.setPixel(5, 6, 0x0000FF);
            c.setPixels({{0, 0, 0x00FF00}, {39, 39, 0xFF0000}, {40, 3, 0xFFFFFF}, {-1, 3, 0xFFFFFF}});
        }) << PainterDrawing([](QPainter& p) {
            p.fillRect(QRect(5, 6, 1, 1), Qt::red);
            p.fillRect(QRect(0, 0, 1, 1), Qt::green);
            p.fillRect(QRect(39, 39, 1, 1), Qt::blue);
        });
        QTest::newRow("a picture stretched") << CanvasDrawing([](Canvas& c) {
            c.paintStretched(patternPicture(QSize(7, 5)), QRect(3, 4, 30, 17));
        }) << PainterDrawing([](QPainter& p) {
            p.drawImage(QRect(3, 4, 30, 17), patternPicture(QSize(7, 5)));
        });
        QTest::newRow("a recorded layer replayed")
            << CanvasDrawing([](Canvas& c) { c.replay(Canvas::record(40, 40, 2, drawLines)); })
            << PainterDrawing(paintLines);
        QTest::newRow("a clear back to the snapshot") << CanvasDrawing([](Canvas& c) {
            drawLines(c);
            c.snapshotToBackgroundPicture();
            c.circle(QPointF(20, 20), 12.5, 0xFFFFFF);
            c.clear();
        }) << PainterDrawing(paintLines);
        QTest::newRow("a copy restored") << CanvasDrawing([](Canvas& c) {
            drawLines(c);
            const CanvasCopy kept = c.copy();
            c.clear();
            c.setPixel(1, 1, 0xFFFFFF);
            c.restore(kept);
        }) << PainterDrawing(paintLines);
        // More drawings than the kept image waits for, read in between.
        QTest::newRow("many drawings, read in between") << CanvasDrawing([](Canvas& c) {
            for (int i = 0; i < 150; ++i) {
                c.setPixel(i % 40, i / 4, 0x00FFFF);
                if (i == 70)
                    QCOMPARE(c.pixel(30, 17), std::int32_t(0x00FFFF));
            }
        }) << PainterDrawing([](QPainter& p) {
            for (int i = 0; i < 150; ++i)
                p.fillRect(QRect(i % 40, i / 4, 1, 1), Qt::yellow);
        });
    }
    void drawingAtDeviceScaleTwo()
    {
        QFETCH(CanvasDrawing, draw);
        QFETCH(PainterDrawing, reference);
        Canvas plain(40, 40, 0x404040);
        Canvas fine(40, 40, 0x404040);
        fine.setDeviceScale(2);
        draw(plain);
        draw(fine);
        QCOMPARE(fine.image(), plain.image());
        QCOMPARE(fine.pixel(5, 6), plain.pixel(5, 6));

        // The painter works in design pixels on an image of ratio 2.
        QImage screen(80, 80, QImage::Format_RGB32);
        screen.setDevicePixelRatio(2);
        screen.fill(QColor(0x40, 0x40, 0x40));
        {
            QPainter p(&screen);
            reference(p);
        }
        QCOMPARE(fine.screenImage().devicePixelRatio(), 2.0);
        QCOMPARE(fine.screenImage(), screen);
    }

    // A canvas that meets a finer screen shows what it holds enlarged, each
    // design pixel a block, until it is drawn again.
    void deviceScaleChangeEnlargesWhatIsShown()
    {
        Canvas c(40, 40, 0x404040);
        drawLines(c);
        c.setDeviceScale(3);
        QCOMPARE(c.screenImage().size(), QSize(120, 120));
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                QCOMPARE(c.screenImage().pixel(x, y), c.image().pixel(x / 3, y / 3));
        c.setDeviceScale(1);
        QCOMPARE(&c.screenImage(), &c.image());
    }

    // The stamped small circle must leave exactly the pixels of the plain
    // painter's circle: the outline for a thin pen, and for a pen that covers
    // the centre (the editor's dot) the solid disc that pen covers.
    void stampedCircleMatchesPainter_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("solid");
        QTest::newRow("dot") << 5 << 1.0 << true;
        QTest::newRow("pen just as wide as the circle") << 4 << 2.0 << true;
        QTest::newRow("thin") << 1 << 3.0 << false;
        QTest::newRow("wide") << 3 << 2.0 << false;
    }
    void stampedCircleMatchesPainter()
    {
        QFETCH(int, penWidth);
        QFETCH(double, radius);
        QFETCH(bool, solid);
        Canvas fast(40, 40, 0);
        fast.setPenWidth(penWidth);
        QImage reference(40, 40, QImage::Format_RGB32);
        reference.fill(Qt::black);
        const QColor yellow(255, 255, 0);
        const QPoint centres[] = {{20, 20}, {0, 0}, {39, 5}, {7, 39}};
        for (const QPoint& p : centres) {
            fast.circle(p.x(), p.y(), radius, 0x00FFFF);
            QPainter painter(&reference);
            if (solid) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(yellow);
                const double outer = radius + penWidth / 2.0;
                painter.drawEllipse(QPointF(p), outer, outer);
            } else {
                QPen pen(yellow);
                pen.setWidth(penWidth);
                painter.setPen(pen);
                painter.drawEllipse(QPointF(p), radius, radius);
            }
        }
        QCOMPARE(fast.image(), reference);
    }

    // The editor's dot: radius 1 with a 5-pixel pen is a solid 6 x 6 disc
    // without its corners, the cell's position just right of and below its
    // middle; the painter's own drawing of it is the same from either path.
    void dotIsSolid()
    {
        Canvas stamped(12, 12, 0);
        Canvas painted(12, 12, 0);
        stamped.setPenWidth(5);
        painted.setPenWidth(5);
        stamped.circle(6, 6, 1.0, 0xFFFFFF);
        painted.circle(QPointF(6, 6), 1.0, 0xFFFFFF);
        QCOMPARE(stamped.image(), painted.image());
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool inSquare = x >= 3 && x <= 8 && y >= 3 && y <= 8;
                const bool corner = (x == 3 || x == 8) && (y == 3 || y == 8);
                QCOMPARE(stamped.pixel(x, y) == 0xFFFFFF, inSquare && !corner);
            }
        }
    }
};

WHIRLAN_TEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
