// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as assistive technology meets it: every control named by what
// it does, the colour chips as exclusive check buttons that say which is
// chosen, and the canvas as a focusable picture drawn on from the keyboard,
// telling the ring, sector and colour under its cursor.
#include "editor/core/model.h"
#include "tests/support/editorfixture.h"
#include "tests/support/testmain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

QAccessibleInterface* accessibleOf(EditorFixture& f, const char* name)
{
    return QAccessible::queryAccessibleInterface(f.child<QWidget>(name));
}

void key(int key, Qt::KeyboardModifiers modifiers = {}, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

// A drag of the left button from one dot's centre to another's, as the
// mouse makes it.
void dragBetween(EditorFixture& f, int fromCell, int toCell)
{
    EditorSession& session = f.window->session();
    const PixelPos from = session.positions().PointPos[fromCell];
    const PixelPos to = session.positions().PointPos[toCell];
    session.press(1, from.X, from.Y);
    session.move(1, to.X, to.Y);
    session.release(1, to.X, to.Y);
}

}  // namespace

class AccessibilityWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void chipsAreExclusiveCheckButtonsNamedByTheirColour()
    {
        EditorFixture f;
        QVERIFY(f.start());
        const QStringList names{"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White"};
        const std::int32_t chosen = f.window->session().picture().CurrentColor;
        for (int i = 0; i < kChipCount; ++i) {
            QAccessibleInterface* chip = accessibleOf(f, qPrintable(QStringLiteral("Label6_%1").arg(i)));
            QVERIFY(chip);
            QCOMPARE(chip->role(), QAccessible::RadioButton);
            QCOMPARE(chip->text(QAccessible::Name), names[i]);
            QVERIFY(chip->state().checkable);
            QCOMPARE(bool(chip->state().checked), chipColour(i) == chosen);
        }

        // Pressing a chip through its action picks its colour, and the
        // states follow.
        QAccessibleInterface* blue = accessibleOf(f, "Label6_4");
        QVERIFY(blue->actionInterface());
        blue->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.window->session().picture().CurrentColor, chipColour(4));
        QVERIFY(blue->state().checked);
        QVERIFY(!accessibleOf(f, "Label6_0")->state().checked);
    }

    void barsAreNamedByWhatTheySetWithTheirValues_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("name");
        QTest::newRow("HScroll4") << "HScroll4"
                                  << "Photo left edge";
        QTest::newRow("HScroll5") << "HScroll5"
                                  << "Photo top edge";
        QTest::newRow("HScroll6") << "HScroll6"
                                  << "Photo width";
        QTest::newRow("HScroll7") << "HScroll7"
                                  << "Photo height";
        QTest::newRow("HScroll1") << "HScroll1"
                                  << "Red threshold";
        QTest::newRow("HScroll2") << "HScroll2"
                                  << "Green threshold";
        QTest::newRow("HScroll3") << "HScroll3"
                                  << "Blue threshold";
    }
    void barsAreNamedByWhatTheySetWithTheirValues()
    {
        QFETCH(QString, bar);
        QFETCH(QString, name);
        EditorFixture f;
        QVERIFY(f.start());
        auto* scrollBar = f.child<QScrollBar>(qPrintable(bar));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(scrollBar);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY(accessible->valueInterface());
        QCOMPARE(accessible->valueInterface()->currentValue().toInt(), scrollBar->value());
        scrollBar->setValue(scrollBar->value() + scrollBar->singleStep());
        QCOMPARE(accessible->valueInterface()->currentValue().toInt(), scrollBar->value());
    }

    void canvasIsAFocusablePictureThatTellsItsCursorCell()
    {
        EditorFixture f;
        QVERIFY(f.startActive());
        QAccessibleInterface* canvas = accessibleOf(f, "canvas");
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("Picture"));
        QVERIFY(canvas->state().focusable);
        QVERIFY(f.tabTo("canvas"));
        // The cursor starts halfway out, on sector 1.
        QCOMPARE(canvas->text(QAccessible::Description), QStringLiteral("Ring 16, sector 1: off"));
        key(Qt::Key_Up, {}, 3);
        key(Qt::Key_Left);
        QCOMPARE(canvas->text(QAccessible::Description), QStringLiteral("Ring 19, sector 256: off"));
        key(Qt::Key_Space);
        QCOMPARE(f.window->session().picture().PointColor[cellNumber(19, 256)],
                 std::uint8_t(f.window->session().picture().CurrentColor));
        QCOMPARE(canvas->text(QAccessible::Description), QStringLiteral("Ring 19, sector 256: Red"));
        // Delete erases as the right button does; rings stop at the last.
        key(Qt::Key_Delete);
        QCOMPARE(f.window->session().picture().PointColor[cellNumber(19, 256)], kColourOff);
        key(Qt::Key_Up, {}, 40);
        QCOMPARE(canvas->text(QAccessible::Description), QStringLiteral("Ring 31, sector 256: off"));
    }

    // Zoomed in, the view scrolls along with the cursor, so that the dot it
    // draws on is in sight, out to the last ring and round it.
    void theViewFollowsTheCursorWhenZoomedIn_data()
    {
        QTest::addColumn<int>("anticlockwise");
        QTest::addColumn<int>("sector");
        QTest::newRow("outward") << 0 << 1;
        QTest::newRow("outward and a quarter round") << 64 << 193;
        QTest::newRow("outward and half round") << 128 << 129;
    }
    void theViewFollowsTheCursorWhenZoomedIn()
    {
        QFETCH(int, anticlockwise);
        QFETCH(int, sector);
        EditorFixture f;
        QVERIFY(f.startActive());
        for (int step = 1; step < 4; ++step)
            f.trigger("mnuZoomIn");
        QCOMPARE(f.window->viewZoom(), 4);
        QVERIFY(f.tabTo("canvas"));
        key(Qt::Key_Up, {}, 15);
        key(Qt::Key_Left, {}, anticlockwise);
        const PixelPos dot = f.window->session().positions().PointPos[cellNumber(31, sector)];
        auto* area = f.child<QScrollArea>("canvasArea");
        const QPoint seen = f.child<QWidget>("canvas")->mapTo(area->viewport(), QPoint(dot.X, dot.Y) * 4);
        QVERIFY2(area->viewport()->rect().contains(seen), qPrintable(QStringLiteral("%1, %2 in %3 x %4")
                                                                         .arg(seen.x())
                                                                         .arg(seen.y())
                                                                         .arg(area->viewport()->width())
                                                                         .arg(area->viewport()->height())));
    }

    // A box or dialog that opens during a drag ends it without drawing, from
    // the keyboard as with the mouse: Esc, which presses "Load", here.
    void aDialogEndsTheKeyboardsDragWithoutDrawing_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("Line") << int(Tool::Line);
        QTest::newRow("Circle") << int(Tool::Circle);
    }
    void aDialogEndsTheKeyboardsDragWithoutDrawing()
    {
        QFETCH(int, tool);
        EditorFixture f;
        QVERIFY(f.startActive());
        f.window->session().setTool(static_cast<Tool>(tool));
        const QByteArray before = f.cellBytes();
        QVERIFY(f.tabTo("canvas"));
        key(Qt::Key_Right, Qt::ShiftModifier, 8);
        key(Qt::Key_Up, Qt::ShiftModifier, 4);
        f.answer(std::nullopt);
        key(Qt::Key_Escape);
        QCOMPARE(f.dialogs.fileAnswers.size(), std::size_t(0));
        // The focus goes on, as a real dialog takes it.
        QVERIFY(f.tabTo("Command1"));
        QCOMPARE(f.cellBytes(), before);
        // The next press draws afresh.
        QVERIFY(f.tabTo("canvas"));
        key(Qt::Key_Right, Qt::ShiftModifier, 3);
        key(Qt::Key_Space);
        QVERIFY(f.cellBytes() != before);
    }

    // A line and a circle drawn with the keyboard alone (Tab to the tool,
    // arrows to the next, Tab to the canvas, Shift with the arrows, Space to end, Ctrl+E to
    // export) are the line and the circle the mouse draws between the same
    // dots, and export the same image.
    void keyboardAloneDrawsALineAndACircleAndExportsThem()
    {
        EditorFixture byKeys(EditorFixture::WorkingFolder::FixtureFolder);
        QVERIFY(byKeys.startActive());
        // Tab reaches the pressed one of the "Tools" buttons, the arrows the others.
        QVERIFY(byKeys.tabTo("OptionTool_0"));
        key(Qt::Key_Down, {}, 2);
        QCOMPARE(byKeys.window->session().tool(), Tool::Line);
        QVERIFY(byKeys.tabTo("canvas"));
        key(Qt::Key_Right, Qt::ShiftModifier, 20);
        key(Qt::Key_Up, Qt::ShiftModifier, 6);
        key(Qt::Key_Space);
        QVERIFY(byKeys.tabTo("OptionTool_2"));
        key(Qt::Key_Down);
        QCOMPARE(byKeys.window->session().tool(), Tool::Circle);
        QVERIFY(byKeys.tabTo("canvas"));
        key(Qt::Key_Down, {}, 10);
        key(Qt::Key_Down, Qt::ShiftModifier, 3);
        key(Qt::Key_Return);
        byKeys.answer(byKeys.path("keys.bin"));
        key(Qt::Key_E, Qt::ControlModifier);

        EditorFixture byMouse(EditorFixture::WorkingFolder::FixtureFolder);
        QVERIFY(byMouse.start());
        byMouse.window->session().setTool(Tool::Line);
        dragBetween(byMouse, cellNumber(16, 1), cellNumber(22, 21));
        byMouse.window->session().setTool(Tool::Circle);
        dragBetween(byMouse, cellNumber(12, 21), cellNumber(9, 21));
        byMouse.answer(byMouse.path("mouse.bin"));
        byMouse.trigger("mnuExport");

        QCOMPARE(byKeys.cellBytes(), byMouse.cellBytes());
        QVERIFY(byKeys.cellBytes().count(char(kColourOff)) < kCellCount - 20);
        const QByteArray exported = fileBytes(byKeys.path("keys.bin"));
        QCOMPARE(exported.size(), 3072);
        QCOMPARE(exported, fileBytes(byMouse.path("mouse.bin")));
    }
};

WHIRLAN_TEST_MAIN(AccessibilityWindowTest)
#include "tst_accessibility_window.moc"
