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
#include <QStatusBar>

namespace {

// Set before the application starts: the only screen is the laptop's.
const bool kLaptopScreen = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WHIRLAN_SMALL_SCREEN_CONFIG);

// The control lies wholly inside what the scroll area shows.
bool wholeInView(const QScrollArea& area, const QWidget& control)
{
    const QRect shown(control.mapTo(area.viewport(), QPoint(0, 0)), control.size());
    return area.viewport()->rect().contains(shown);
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
    // second row of the "Size" bars too.
    void everyControlCanBeReached_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"Frame5", "Label6_6", "Option1_0", "Command4", "Command5", "Frame2", "OptionTool_3", "Command1",
              "Command3", "Command2", "Frame4", "HScroll5", "HScroll7", "Frame3", "HScroll3", "Check1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyControlCanBeReached()
    {
        QFETCH(QString, name);
        EditorFixture f;
        QVERIFY(f.start());
        f.window->placeOnScreen();
        auto* area = f.child<QScrollArea>("canvasArea");
        auto* control = f.window->findChild<QWidget*>(name);
        QVERIFY(control);
        area->ensureWidgetVisible(control, 0, 0);
        QVERIFY(wholeInView(*area, *control));
    }
};

WHIRLAN_TEST_MAIN(SmallScreenTest)
#include "tst_small_screen.moc"
