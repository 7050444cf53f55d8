// SPDX-License-Identifier: GPL-3.0-or-later
// "View" > "As the Display Shows It": a window beside the canvas that follows
// the picture, with its viewing distance and its turn.
#include "editor/window/asseenwindow.h"
#include "tests/support/dialogframe.h"
#include "tests/support/editorfixture.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

using whirlan::editor::AsSeenPicture;

namespace {

// Set before the application starts: a desktop's screen, with room beside
// the editor for the view and a dialog.
const bool kWideScreen = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WHIRLAN_WIDE_SCREEN_CONFIG);

// What the window shows of its canvas, on the screen.
QRect canvasInSight(const QWidget& canvas)
{
    const QRect visible = canvas.visibleRegion().boundingRect();
    return {canvas.mapToGlobal(visible.topLeft()), visible.size()};
}

// The brightest value of a channel anywhere in the picture.
int brightest(const QImage& image, int (*channel)(QRgb))
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, channel(image.pixel(x, y)));
    return most;
}

}  // namespace

class AsSeenWindowTest : public QObject {
    Q_OBJECT
private slots:
    // It opens inside the screen on the picture as it is, then follows each
    // change; while closed it draws nothing.
    void followsThePictureWhileOpen()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.trigger("mnuAsSeen");
        auto* window = f.child<QWidget>("AsSeenWindow");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        auto* picture = f.child<AsSeenPicture>("asSeenPicture");
        // The start-up dot, red, alone.
        QVERIFY(QTest::qWaitFor([&] { return !picture->image().isNull(); }));
        QVERIFY(brightest(picture->image(), qRed) > 0);
        QCOMPARE(brightest(picture->image(), qGreen), 0);

        f.child<QPushButton>("Command5")->click();  // Invert: every cell white but that one
        QVERIFY(QTest::qWaitFor([&] { return brightest(picture->image(), qGreen) == 255; }));
        const QImage inverted = picture->image();
        const int middle = inverted.width() / 2;
        // Ring 16 as a viewer sees it: white.
        QCOMPARE(inverted.pixel(middle + int(185 * 0.5), middle), qRgb(255, 255, 255));

        window->close();
        f.child<QPushButton>("Command4")->click();  // Clear
        QTest::qWait(0);
        QCOMPARE(picture->image(), inverted);
        f.trigger("mnuAsSeen");
        QVERIFY(QTest::qWaitFor([&] { return brightest(picture->image(), qGreen) == 0; }));
    }

    // Opened from the keyboard, the view leaves the keyboard with the
    // editor: the canvas goes on drawing from it and the editor's keys on
    // working.
    void opensWithoutTakingTheKeyboard()
    {
        EditorFixture f;
        QVERIFY(f.startActive());
        QVERIFY(f.tabTo("canvas"));
        QWidget* canvas = QApplication::focusWidget();
        QTest::keyClick(canvas, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        auto* view = f.child<QWidget>("AsSeenWindow");
        QVERIFY(view && view->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(QApplication::activeWindow(), f.window.get());
        QCOMPARE(QApplication::focusWidget(), canvas);
        // Space draws at the keyboard cursor, halfway out on sector 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(f.window->session().picture().PointColor[whirlan::editor::cellNumber(16, 1)],
                 std::uint8_t(f.window->session().picture().CurrentColor));
        // Pressed again while the view is open, the key only brings it up.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), canvas);
    }

    // The view and the text dialog both open beside the canvas; the one
    // opened later leaves the other in sight where the screen has room.
    void theTextDialogLeavesTheViewInSight()
    {
        QVERIFY(kWideScreen);
        EditorFixture f;
        QVERIFY(f.start());
        f.window->placeOnScreen();
        f.trigger("mnuAsSeen");
        auto* view = f.child<QWidget>("AsSeenWindow");
        QVERIFY(QTest::qWaitForWindowExposed(view));
        auto* canvas = f.child<QWidget>("canvas");
        const QRect available = view->screen()->availableGeometry();
        QVERIFY(!view->frameGeometry().intersects(canvasInSight(*canvas)));
        QVERIFY(available.contains(view->frameGeometry()));

        const QRect dialog = ringTextDialogFrame(*f.window, *canvas);
        QVERIFY(!dialog.isEmpty());
        QVERIFY(!dialog.intersects(view->frameGeometry()));
        QVERIFY(!dialog.intersects(canvasInSight(*canvas)));
        QVERIFY(available.contains(dialog));
    }

    // The viewing distance sets the blur: from nearby a lit cell is at full
    // light, from farther its light spreads and dims.
    void viewingDistanceSetsTheBlur()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.trigger("mnuAsSeen");
        auto* picture = f.child<AsSeenPicture>("asSeenPicture");
        // A green cell of the outermost ring, wide enough to fill pixels of the view.
        f.setCell(std::size_t(whirlan::editor::cellNumber(31, 40)), 3);
        f.window->session().redrawAll();
        QVERIFY(QTest::qWaitFor([&] { return brightest(picture->image(), qGreen) > 0; }));
        auto* distance = f.child<QSlider>("viewingDistance");
        const int fromAfar = brightest(picture->image(), qGreen);
        distance->setValue(0);
        QVERIFY(QTest::qWaitFor([&] { return brightest(picture->image(), qGreen) == 255; }));
        QVERIFY(fromAfar < 200);
        distance->setValue(distance->maximum());
        QVERIFY(QTest::qWaitFor([&] { return brightest(picture->image(), qGreen) < fromAfar; }));
    }

    // "Turn" rotates the picture; off again, it stays where it stopped.
    void turnRotatesThePicture()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.trigger("mnuAsSeen");
        auto* picture = f.child<AsSeenPicture>("asSeenPicture");
        QVERIFY(QTest::qWaitForWindowExposed(f.child<QWidget>("AsSeenWindow")));
        QVERIFY(QTest::qWaitFor([&] { return !picture->image().isNull(); }));
        f.child<QSlider>("turnSpeed")->setValue(60);
        const QImage still = picture->grab().toImage();
        auto* turn = f.child<QCheckBox>("turn");
        turn->click();
        QVERIFY(QTest::qWaitFor([&] { return picture->grab().toImage() != still; }));
        turn->click();
        const QImage stopped = picture->grab().toImage();
        QTest::qWait(100);
        QCOMPARE(picture->grab().toImage(), stopped);
    }
};

WHIRLAN_TEST_MAIN(AsSeenWindowTest)
#include "tst_asseen_window.moc"
