// SPDX-License-Identifier: GPL-3.0-or-later
// The editor on a laptop's screen of 1366 x 768 pixels, smaller than the
// window's design: it opens inside the screen, and every control can be
// scrolled into view.

#include "tests/support/editorfixture.h"
#include "tests/support/testmain.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <functional>

namespace {

// Set before the application starts: the only screen is the laptop's.
const bool kLaptopScreen = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WHIRLAN_SMALL_SCREEN_CONFIG);

// The control lies wholly inside what the scroll area shows.
bool wholeInView(const QScrollArea& area, const QWidget& control)
{
    const QRect shown(control.mapTo(area.viewport(), QPoint(0, 0)), control.size());
    return area.viewport()->rect().contains(shown);
}

// Scrolls along one direction until the control lies whole inside the view
// that way; the controls slide as the canvas scrolls, so each position is
// looked at in turn. False when none shows it whole.
bool scrollIntoView(QScrollBar& bar, const std::function<bool()>& inView)
{
    for (int value = bar.minimum(); value <= bar.maximum(); ++value) {
        bar.setValue(value);
        if (inView())
            return true;
    }
    return false;
}

}  // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsALaptops()
    {
        QVERIFY(kLaptopScreen);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
    }

    void theWindowOpensInsideTheScreen()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.window->placeOnScreen();
        const QRect available = f.window->screen()->availableGeometry();
        QVERIFY2(available.contains(f.window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(f.window->frameGeometry().width())
                                .arg(f.window->frameGeometry().height())
                                .arg(f.window->frameGeometry().x())
                                .arg(f.window->frameGeometry().y())));
        QVERIFY(f.window->rect().contains(QRect(f.window->statusBar()->mapTo(f.window.get(), QPoint(0, 0)),
                                                f.window->statusBar()->size())));
    }

    // Each control of the design can be scrolled into view whole, the
    // second row of the "Size" bars too, at 100 % and zoomed in.
    void everyControlCanBeReached_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("zoom");
        for (const int zoom : {1, 2, 4})
            for (const char* name :
                 {"Frame5",   "Label6_0", "Label6_6",     "Option1_0",    "Option1_3", "Command4",
                  "Command5", "Frame2",   "OptionTool_0", "OptionTool_3", "Command1",  "Command3",
                  "Command2", "Frame4",   "HScroll4",     "HScroll5",     "HScroll6",  "HScroll7",
                  "Frame3",   "HScroll1", "HScroll3",     "Check1"})
                QTest::addRow("%s at %d %%", name, zoom * 100) << QString::fromLatin1(name) << zoom;
    }
    void everyControlCanBeReached()
    {
        QFETCH(QString, name);
        QFETCH(int, zoom);
        EditorFixture f;
        QVERIFY(f.start());
        f.window->placeOnScreen();
        for (int step = 1; step < zoom; ++step)
            f.trigger("mnuZoomIn");
        QCOMPARE(f.window->viewZoom(), zoom);
        // Zooming leaves the window inside the screen.
        QVERIFY(f.window->screen()->availableGeometry().contains(f.window->frameGeometry()));
        auto* area = f.child<QScrollArea>("canvasArea");
        auto* control = f.window->findChild<QWidget*>(name);
        QVERIFY(control);
        const auto shown = [&] {
            return QRect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        };
        const QRect view = area->viewport()->rect();
        QVERIFY(scrollIntoView(*area->horizontalScrollBar(), [&] {
            return shown().left() >= view.left() && shown().right() <= view.right();
        }));
        QVERIFY(scrollIntoView(*area->verticalScrollBar(), [&] {
            return shown().top() >= view.top() && shown().bottom() <= view.bottom();
        }));
        QVERIFY(wholeInView(*area, *control));
    }

    // The display view opens inside the screen: beside the window where a
    // side has room for it, and still inside where neither has.
    void theDisplayViewOpensInsideTheScreen_data()
    {
        QTest::addColumn<bool>("atTheLeftEdge");
        QTest::newRow("room on the right") << true;
        QTest::newRow("room on neither side") << false;
    }
    void theDisplayViewOpensInsideTheScreen()
    {
        QFETCH(bool, atTheLeftEdge);
        EditorFixture f;
        QVERIFY(f.start());
        f.window->placeOnScreen();
        if (atTheLeftEdge)
            f.window->move(0, f.window->y());
        f.trigger("mnuAsSeen");
        auto* view = f.child<QWidget>("AsSeenWindow");
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QRect frame = view->frameGeometry();
        QVERIFY2(f.window->screen()->availableGeometry().contains(frame),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(frame.x())
                                .arg(frame.y())));
        if (atTheLeftEdge)
            QVERIFY(!frame.intersects(f.window->frameGeometry()));
    }

    // The menus and the status bar lie inside the window, which lies inside
    // the screen.
    void menusAndStatusBarAreInTheWindow()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.window->placeOnScreen();
        QMenuBar* menus = f.window->menuBar();
        for (QAction* menu : menus->actions()) {
            QVERIFY2(!menus->actionGeometry(menu).isEmpty(), qPrintable(menu->text()));
            QVERIFY2(menus->rect().contains(menus->actionGeometry(menu)), qPrintable(menu->text()));
        }
        QVERIFY(f.window->rect().contains(QRect(menus->mapTo(f.window.get(), QPoint(0, 0)), menus->size())));
    }
};

WHIRLAN_TEST_MAIN(SmallScreenTest)
#include "tst_small_screen.moc"
