// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows on a screen of twice the pixels: the canvases are shown at the
// device's pixels, while positions and clicks stay in design pixels.

#include "platform/core/canvas.h"
#include "platform/widgets/canvaswidget.h"
#include "tests/support/canvasgestures.h"
#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/testmain.h"

#include <QPixmap>

namespace {

// Set before the application starts: every screen of this test has a device
// pixel ratio of 2.
const bool kScreensAtRatioTwo = qputenv("QT_SCALE_FACTOR", "2");

using whirlan::platform::CanvasWidget;

// What the widget itself puts on the screen (without the controls that lie
// over the editor's canvas), in device pixels, where it shows its canvas.
QImage shownOn(CanvasWidget& widget)
{
    QPixmap pixmap(widget.size() * 2);
    pixmap.setDevicePixelRatio(2);
    widget.render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QImage grabbed = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inner = widget.contentsRect();
    const QSize canvas(widget.canvas().width(), widget.canvas().height());
    QImage shown = grabbed.copy(QRect(inner.topLeft() * 2, canvas * 2));
    shown.setDevicePixelRatio(2);
    return shown;
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void screensHaveRatioTwo()
    {
        QVERIFY(kScreensAtRatioTwo);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    // The editor's canvas shows its screen image as it is, and a click at a
    // dot's design position sets that dot, which then shows at device pixels.
    void editorCanvasAtDevicePixels()
    {
        EditorFixture f;
        QVERIFY(f.start());
        auto* surface = f.child<CanvasWidget>("canvas");
        const whirlan::platform::Canvas& canvas = surface->canvas();
        QCOMPARE(canvas.deviceScale(), 2);
        QCOMPARE(canvas.width(), 795);
        QCOMPARE(shownOn(*surface), canvas.screenImage());

        const int cell = 31 * 256 + 128;
        const whirlan::editor::PixelPos dot = f.window->session().positions().PointPos[cell];
        const Gestures gestures{f.window};
        gestures.press(Qt::LeftButton, gestures.at(dot));
        gestures.release(Qt::LeftButton, gestures.at(dot));
        QCOMPARE(int(f.window->session().picture().PointColor[cell]), 1);
        QVERIFY(QTest::qWaitFor([&] { return shownOn(*surface) == canvas.screenImage(); }));
        const QRgb red = qRgb(255, 0, 0);
        QCOMPARE(canvas.screenImage().pixel(2 * dot.X + 6, 2 * dot.Y), red);
        QCOMPARE(shownOn(*surface).pixel(2 * dot.X + 6, 2 * dot.Y), red);
        QVERIFY(canvas.pixel(dot.X + 3, dot.Y) != std::int32_t(0x0000FF));
    }

    // The Preview's dots are the design's 2 x 2 squares, each pixel a block
    // of four device pixels.
    void previewAtDevicePixels()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("image.bin"), QByteArray(3072, '\x00')));
        LoaderWindowFixture f;
        f.loadFile(dir.filePath("image.bin"));
        auto* surface = f.window.previewWindow().findChild<CanvasWidget*>("surface");
        QVERIFY(QTest::qWaitForWindowExposed(&f.window.previewWindow()));
        const whirlan::platform::Canvas& canvas = surface->canvas();
        QCOMPARE(canvas.deviceScale(), 2);
        const QImage kept = canvas.image();
        const QImage& screen = canvas.screenImage();
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                QCOMPARE(screen.pixel(x, y), kept.pixel(x / 2, y / 2));
        QCOMPARE(shownOn(*surface), screen);
    }
};

WHIRLAN_TEST_MAIN(HighDpiTest)
#include "tst_high_dpi.moc"
