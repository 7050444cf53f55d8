// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's Edit menu and its place, the shortcuts of the menus, Esc.
#include "tests/support/testmain.h"
#include "tests/support/undowindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

using namespace whirlan;
using namespace whirlan::editor;

// Drives the editor's window through clicks, triggered actions and key presses, and checks that
// menus, history and layout agree with what was done. Each test starts an UndoWindow of its own,
// so no history carries over from one test or table row to the next, and start must succeed before
// the window is touched. The history tests look at the undo stack's index or at the texts and
// states of the Undo and Redo actions. The two table-driven tests take their rows from the slot of
// the same name ending in _data.
class EditMenuWindowTest : public QObject {
    Q_OBJECT
private slots:
    void editItemsFollowTheHistory()
    {
        UndoWindow w;
        QVERIFY(w.start());
        QStringList menus;
        for (QAction* menu : w.window->menuBar()->actions())
            menus << menu->text().remove('&');
        QCOMPARE(menus, (QStringList{"File", "Edit", "Draw", "Photo", "View", "Setup", "About", "Help"}));
        QStringList items;
        for (QAction* item : w.child<QMenu>("mnuEdit")->actions())
            items << item->objectName();
        QCOMPARE(items, (QStringList{"mnuUndo", "mnuRedo"}));

        QAction* undo = w.child<QAction>("mnuUndo");
        QAction* redo = w.child<QAction>("mnuRedo");
        // Reads both actions afresh at each call, so one comparison covers their texts and enabled
        // states together after each step.
        const auto state = [&] {
            return QStringList{undo->text(), undo->isEnabled() ? "on" : "off", redo->text(),
                               redo->isEnabled() ? "on" : "off"};
        };
        QCOMPARE(state(), (QStringList{"Undo", "off", "Redo", "off"}));
        w.click("Command4");
        QCOMPARE(state(), (QStringList{"Undo Clear", "on", "Redo", "off"}));
        undo->trigger();
        QCOMPARE(state(), (QStringList{"Undo", "off", "Redo Clear", "on"}));
        // A new edit after an undo drops what could be redone: Invert takes the place of the
        // undone Clear, so Redo loses both its name and its enabled state.
        w.click("Command5");
        QCOMPARE(state(), (QStringList{"Undo Invert", "on", "Redo", "off"}));
    }

    void undoShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The stack's index after the key, counted from 2: an undo leads to 1, a redo to 3.
        QTest::addColumn<int>("index");
        QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << int(Qt::ControlModifier) << 3;
        QTest::newRow("Ctrl+Shift+Z redoes")
            << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << 3;
    }
    void undoShortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, index);
        UndoWindow w;
        QVERIFY(w.start());
        // Three edits bring the index to 3, the two equal ones counting separately. The undo below
        // leaves it at 2, from where a step either way is possible; at 3 a redo would have nothing
        // to do.
        for (const char* button : {"Command5", "Command5", "Command4"})
            w.click(button);
        w.trigger("mnuUndo");
        QCOMPARE(w.stack().index(), 2);
        QTest::keyClick(w.window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.stack().index(), index);
    }

    // The design's items keep their texts and gain the usual shortcuts.
    void fileShortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("forSaving");
        QTest::addColumn<QString>("filter");
        QTest::newRow("Ctrl+O") << "mnuOpen"
                                << "Open" << int(Qt::Key_O) << false << "Whirlan Projects *.POV|*.pov";
        QTest::newRow("Ctrl+S") << "mnuSave"
                                << "Save" << int(Qt::Key_S) << true << "Whirlan Projects *.POV|*.pov";
        QTest::newRow("Ctrl+E") << "mnuExport"
                                << "Export" << int(Qt::Key_E) << true << "Binary Memory Files *.BIN|*.bin";
    }
    void fileShortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(bool, forSaving);
        QFETCH(QString, filter);
        UndoWindow w;
        QVERIFY(w.start());
        QCOMPARE(w.child<QAction>(qPrintable(action))->text().remove('&'), text);
        // Has to be in place before the key press, because the request is expected as soon as
        // keyClick returns. It holds no path: the row checks what is asked for, not what becomes
        // of a file.
        w.answer(std::nullopt);
        QTest::keyClick(w.window.get(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(w.dialogs.fileRequests.size(), std::size_t(1));
        QCOMPARE(w.dialogs.fileRequests[0].forSaving, forSaving);
        QCOMPARE(w.dialogs.fileRequests[0].filter, filter);
    }

    void escapeStillPressesLoad()
    {
        UndoWindow w;
        QVERIFY(w.start());
        w.answer(fixture("quadrants.bmp"));
        QTest::keyClick(w.window.get(), Qt::Key_Escape);
        QVERIFY(w.window->session().photoLayer().shown);
        // Unlike Clear and Invert, loading a photograph adds no step to the history.
        QCOMPARE(w.stack().count(), 0);
    }

    // The Edit menu leaves the canvas where it was: right under the menu bar,
    // with the status bar under it.
    void theCanvasKeepsItsPlace()
    {
        UndoWindow w;
        QVERIFY(w.start());
        QWidget* canvas = w.child<QWidget>("canvas");
        // Both points are in the window's own coordinates, so a title bar or frame does not count.
        QCOMPARE(canvas->mapTo(w.window.get(), QPoint(0, 0)), QPoint(0, w.window->menuBar()->height()));
        QCOMPARE(QSize(w.window->canvas().width(), w.window->canvas().height()), QSize(795, 722));
        // Tall enough for the "Size" frame, which reaches 7 pixels below the canvas.
        QCOMPARE(canvas->size(), QSize(795, 729));
        QCOMPARE(w.window->size(),
                 QSize(795, 729 + w.window->menuBar()->height() + w.window->statusBar()->height()));
    }
};

// The class is defined in a source file, so moc's output has to be included after it; without that
// the meta-object Q_OBJECT declares has no definition.
WHIRLAN_TEST_MAIN(EditMenuWindowTest)
#include "tst_edit_menu_window.moc"
