// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/canvas.h"
#include "platform/widgets/firstframe.h"
#include "tests/support/editorfixture.h"
#include "tests/support/testmain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// Checks the editor's main window through its widgets, its session and the pixels of its canvas.
// Each test of the class except the one for afterFirstFrame starts a window of its own from an
// EditorFixture, acts on it by mouse, key, menu action or timer, and then reads the outcome from
// the picture table, the canvas or what the fixture recorded: messages, questions and end
// requests. The dialogs are answered from queues in the fixture, so an answer has to be queued
// before the action that asks for it. The small helpers count lit cells, read the pixel of a dot
// and click a widget.
int litCells(const Picture& picture)
{
    int lit = 0;
    // The last cell is part of the range, hence <=. Slot 0 of the table lies outside it, so a
    // value there would not be counted.
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        lit += picture.PointColor[cell] != 0;
    return lit;
}

// The pixel at a cell's position, which its solid dot covers.
std::int32_t dotPixel(EditorWindow& w, int cell)
{
    // The session's own position table is used, so the tests need no copy of the layout. Canvas
    // pixels hold blue in the high byte and red in the low one: a red dot reads 0x0000FF, a blue
    // one 0xFF0000.
    const PixelPos p = w.session().positions().PointPos[cell];
    return w.canvas().pixel(p.X, p.Y);
}

// Sends a press and a release to the middle of the widget, so it serves the colour chips too,
// which are labels and have no click() of their own. A disabled widget does not react to it, which
// zoomButtonsDoNotReact() relies on.
void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name, which then runs once per row. A failed QVERIFY or QCOMPARE returns from
// its slot, so the lines after it may rely on what it checked.
class EditorWindowTest : public QObject {
    Q_OBJECT
private slots:
    // QWidget::geometry() is relative to the parent, so a control inside a frame is listed with
    // its place in that frame, not in the window. An empty caption is compared for a label such as
    // Label6_3, but not for a scroll bar, which has no caption to read.
    void controlsSitWhereTheDesignPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Frame5") << "Frame5" << QRect(16, 0, 137, 49) << "Colors";
        QTest::newRow("Label6_3") << "Label6_3" << QRect(56, 16, 17, 17) << "";
        QTest::newRow("Frame1") << "Frame1" << QRect(-8, 80, 65, 129) << "Zoom";
        QTest::newRow("Option1_2") << "Option1_2" << QRect(8, 64, 41, 25) << "X4";
        QTest::newRow("Command4") << "Command4" << QRect(0, 368, 57, 25) << "Clear";
        QTest::newRow("Command5") << "Command5" << QRect(0, 408, 57, 25) << "Invert";
        QTest::newRow("Frame2") << "Frame2" << QRect(0, 480, 65, 233) << "Tools";
        QTest::newRow("OptionTool_3") << "OptionTool_3" << QRect(8, 88, 49, 25) << "Circle";
        QTest::newRow("Command1") << "Command1" << QRect(8, 136, 49, 25) << "Load";
        QTest::newRow("Command3") << "Command3" << QRect(8, 160, 49, 25) << "Hide";
        QTest::newRow("Command2") << "Command2" << QRect(8, 192, 49, 25) << "Trace";
        QTest::newRow("Frame4") << "Frame4" << QRect(80, 680, 217, 49) << "Size";
        QTest::newRow("Label4") << "Label4" << QRect(0, 24, 33, 17) << "Offset";
        QTest::newRow("HScroll5") << "HScroll5" << QRect(32, 32, 73, 17) << "";
        QTest::newRow("Label5") << "Label5" << QRect(104, 24, 33, 17) << "Scale";
        QTest::newRow("HScroll7") << "HScroll7" << QRect(136, 32, 73, 17) << "";
        QTest::newRow("Frame3") << "Frame3" << QRect(608, 632, 185, 89) << "Color Threshold";
        QTest::newRow("Label2") << "Label2" << QRect(8, 40, 17, 17) << "G";
        QTest::newRow("HScroll3") << "HScroll3" << QRect(32, 64, 137, 17) << "";
        QTest::newRow("Picture1") << "Picture1" << QRect(656, 8, 137, 137) << "";
        QTest::newRow("Check1") << "Check1" << QRect(728, 152, 65, 25) << "Preview";
    }
    void controlsSitWhereTheDesignPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        EditorFixture f;
        QVERIFY(f.start());
        // Searches all levels below the window by object name and gives null for an unknown name,
        // so the check has to come before the widget is used.
        auto* widget = f.window->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        // The caption is read by the kind of widget: a title for a frame, a text for a button or
        // label. Check1 takes the button branch because a check box is a QAbstractButton. A widget
        // of another kind has only its geometry compared.
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            QCOMPARE(box->title(), caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), caption);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), caption);
    }

    // What a window's first frame does not need (the icon, the loader's
    // ports) runs once, after the first paint and never before it.
    void workAfterTheFirstFrameWaitsForThePaint()
    {
        QWidget window;
        window.resize(100, 80);
        int runs = 0;
        whirlan::platform::afterFirstFrame(window, [&] { ++runs; });
        // Handles what is queued while the window is still hidden. Work that was merely posted to
        // the event loop, without waiting for a paint, would run here and be counted.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return runs == 1; }));
        // Paints a second time at once, then lets queued events run, so work hooked to each paint
        // instead of the first would raise the count to 2.
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    // The grid lines recorded ahead while the program builds its window are
    // the ones the window's first redraw asks for, so that it replays them.
    void firstRedrawTakesTheGridLinesRecordedAhead()
    {
        // Has to come before the fixture starts the window, because the lines are meant for that
        // window's first redraw. Nothing left waiting afterwards shows that they were taken.
        EditorWindow::prepareFirstFrame();
        EditorFixture f;
        QVERIFY(f.start());
        QVERIFY(!whirlan::editor::gridLinesAheadWaiting());
    }

    // Other tests build on these values: cell 100 lit in red, a stopped redraw timer, tool and
    // zoom button 0 checked, HScroll4 at 60. A changed start-up state therefore has to be carried
    // over to them as well.
    void startUpState()
    {
        EditorFixture f;
        QVERIFY(f.start());
        EditorWindow& w = *f.window;
        QCOMPARE(f.caption(), QString("Whirlan"));
        // The program's own icon, in every size it ships, for the task bar,
        // once the first frame is painted.
        QVERIFY(QTest::qWaitFor([&] { return w.windowIcon().availableSizes().contains(QSize(256, 256)); }));
        QVERIFY(w.windowIcon().availableSizes().contains(QSize(16, 16)));
        // The canvas is the design's client area; its widget reaches down to
        // the bottom of the "Size" frame, which it shows whole.
        QCOMPARE(QSize(w.canvas().width(), w.canvas().height()), QSize(795, 722));
        // The "Size" frame starts at 680 and is 49 high, so it ends at 680 + 49 = 729, seven
        // pixels below the 722 of the canvas image.
        QCOMPARE(f.child<QWidget>("canvas")->size(), QSize(795, 729));
        QCOMPARE(litCells(w.session().picture()), 1);
        QCOMPARE(int(w.session().picture().PointColor[100]), 1);
        QCOMPARE(w.session().picture().CurrentColor, 1);
        QCOMPARE(int(w.session().zoom()), 1);
        QVERIFY(f.child<QPushButton>("OptionTool_0")->isChecked());
        QVERIFY(f.child<QPushButton>("Option1_0")->isChecked());
        QVERIFY(!f.child<QGroupBox>("Frame1")->isEnabled());
        QVERIFY(!f.child<QWidget>("Picture1")->isVisible());
        QVERIFY(!f.child<QCheckBox>("Check1")->isChecked());
        QVERIFY(!f.redrawTimer().isActive());
        QCOMPARE(f.redrawTimer().interval(), 300);
        QCOMPARE(int(w.session().thresholds().R), 128);
        QCOMPARE(int(w.session().thresholds().G), 128);
        QCOMPARE(int(w.session().thresholds().B), 128);
        // In the order of the bars these are the left, top, width and height of the photograph's
        // placement, as sizeBarsRedrawWithoutAPicture() shows.
        const int size[] = {60, 30, 670, 670};
        const char* bars[] = {"HScroll4", "HScroll5", "HScroll6", "HScroll7"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.child<QScrollBar>(bars[i])->value(), size[i]);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(f.child<QScrollBar>(qPrintable(QString("HScroll%1").arg(i)))->value(), 128);

        // The grid in black on the dark canvas, the blue cross, the red start-up dot.
        QCOMPARE(w.canvas().pixel(3, 3), std::int32_t(0x404040));
        QCOMPARE(w.canvas().pixel(398, 361 - 340), std::int32_t(0x000000));
        QCOMPARE(w.canvas().pixel(398 + 10, 361), std::int32_t(0xFF0000));
        QCOMPARE(dotPixel(w, 100), std::int32_t(0x0000FF));

        // The window shows its kept image.
        const QImage shown = f.child<QWidget>("canvas")->grab().toImage();
        // A grabbed QImage gives its colours as Qt does, with red first, so red is (255, 0, 0)
        // here and 0x0000FF in the canvas checks above.
        QCOMPARE(QColor(shown.pixel(380, 376)), QColor(255, 0, 0));
    }

    // The crosshair belongs to the canvas; the controls on it keep the
    // normal pointer, the disabled "Zoom" frame and its buttons too.
    void pointerShapes()
    {
        // A widget without a cursor of its own reports its parent's. A control lying on the canvas
        // would thus read as a crosshair if it were not given the arrow.
        EditorFixture f;
        QVERIFY(f.start());
        QCOMPARE(f.child<QWidget>("canvas")->cursor().shape(), Qt::CrossCursor);
        for (const char* name :
             {"Frame5", "Label6_0", "Frame1", "Option1_0", "Command4", "Command5", "Frame2", "OptionTool_1",
              "Command1", "Frame4", "HScroll4", "Frame3", "HScroll1", "Picture1", "Check1"})
            QCOMPARE(f.child<QWidget>(name)->cursor().shape(), Qt::ArrowCursor);
    }

    void menusAreInDesignOrder()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QStringList titles;
        for (QAction* a : f.window->menuBar()->actions())
            titles << a->text();
        // Each with its mnemonic (Alt+F opens "File"); Help last.
        QCOMPARE(titles,
                 (QStringList{"&File", "&Edit", "&Draw", "&Photo", "&View", "&Setup", "&About", "&Help"}));
        QStringList file;
        for (QAction* a : f.child<QMenu>("mnuFile")->actions())
            file << a->text();
        QCOMPARE(file, (QStringList{"&Open", "&Save", "Save &As…", "&Export", "Send to &Display",
                                    "Open &Recent", "", "&Quit"}));
        // The ampersand is taken out first, so this check holds wherever the mnemonic sits. The
        // rest of the wording has to match letter for letter.
        QCOMPARE(f.child<QAction>("mnuApearance")->text().remove('&'), QString("Arearance Setup"));
    }

    // The picture stores a chip's number plus one, since index 0 means an unlit cell: chip 6
    // selects 7, chip 0 selects 1 and chip 4 selects 5.
    void chipsSelectTheDrawingColour_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QColor>("background");
        QTest::newRow("white chip") << 6 << 7 << QColor(255, 255, 255);
        QTest::newRow("red chip") << 0 << 1 << QColor(255, 0, 0);
        QTest::newRow("blue chip") << 4 << 5 << QColor(0, 0, 255);
    }
    void chipsSelectTheDrawingColour()
    {
        QFETCH(int, chip);
        QFETCH(int, colour);
        QFETCH(QColor, background);
        EditorFixture f;
        QVERIFY(f.start());
        // Moves away from the start-up colour 1. The red chip selects 1 as well, so without this
        // step its row would pass even if the click did nothing.
        f.window->session().setCurrentColour(3);
        auto* label = f.child<QLabel>(qPrintable(QString("Label6_%1").arg(chip)));
        QCOMPARE(label->text(), QString());
        const QImage before = f.window->canvas().image();
        click(label);
        QCOMPARE(f.window->session().picture().CurrentColor, colour);
        QCOMPARE(f.window->canvas().image(), before);  // nothing redrawn
        // In a chip of 17 by 17 pixels, the size listed for Label6_3, (8, 8) is the middle one.
        QCOMPARE(QColor(label->grab().toImage().pixel(8, 8)), background);
    }

    void clearSwitchesEveryCellOff()
    {
        EditorFixture f;
        QVERIFY(f.start());
        // Lights the last cell beside the start-up dot in cell 100. A clear that stopped one cell
        // short, at 8191, would leave it lit and the count at 1.
        f.setCell(8192, 4);
        click(f.child<QPushButton>("Command4"));
        QCOMPARE(litCells(f.window->session().picture()), 0);
        QVERIFY(dotPixel(*f.window, 100) != 0x0000FF);
    }

    void invertSwapsIndicesAndTwiceRestores()
    {
        EditorFixture f;
        QVERIFY(f.start());
        // Leaves just cells 1 and 2 lit, with indices 1 and 3. No cell holds 7, the one index that
        // inverts to 0, so the whole picture has to be lit after the first click.
        f.setCells([](PointColorTable& PointColor) {
            PointColor[100] = 0;
            PointColor[1] = 1;
            PointColor[2] = 3;
        });
        // The picture is held by reference and follows each click, while the table below is a copy
        // that keeps the state from before.
        const Picture& picture = f.window->session().picture();
        const PointColorTable before = picture.PointColor;
        click(f.child<QPushButton>("Command5"));
        QCOMPARE(litCells(picture), kCellCount - 0);  // every 0 became 7, 1 became 6, 3 became 4
        QCOMPARE(int(picture.PointColor[1]), 6);
        QCOMPARE(int(picture.PointColor[2]), 4);
        QCOMPARE(int(picture.PointColor[3]), 7);
        QCOMPARE(dotPixel(*f.window, 3), std::int32_t(0xFFFFFF));
        // Slot 0 is not a cell, so the inversion has to pass it by. Were it treated as one, it
        // would hold 7 here.
        QCOMPARE(int(picture.PointColor[0]), 0);
        // An index n becomes 7 - n, so a second click gives n back: 0 to 7 to 0, 1 to 6 to 1, 3 to
        // 4 to 3.
        click(f.child<QPushButton>("Command5"));
        QVERIFY(picture.PointColor == before);
    }

    // The indices end at 7, and 7 - 9 = -2 is no index, so a 9 has to become 0 instead of wrapping
    // round. Such a cell does not get its 9 back from a second inversion, which makes the 0 a 7.
    void foreignValuesInvertToOff()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.setCell(5, 9);
        click(f.child<QPushButton>("Command5"));
        QCOMPARE(int(f.window->session().picture().PointColor[5]), 0);
    }

    void previewShowsAndHides()
    {
        EditorFixture f;
        QVERIFY(f.start());
        auto* check = f.child<QCheckBox>("Check1");
        auto* box = f.child<QWidget>("Picture1");
        const PixelPos p = f.window->session().positions().PreviewPos[100];
        // The start-up dot is already in the picture, yet the preview is still black at its place:
        // it is drawn when the box is switched on, not before.
        QCOMPARE(f.window->previewCanvas().pixel(p.X, p.Y), std::int32_t(0));
        click(check);
        QVERIFY(box->isVisible());
        QCOMPARE(f.window->previewCanvas().width(), 133);
        QCOMPARE(f.window->previewCanvas().pixel(p.X, p.Y), std::int32_t(0x0000FF));

        // Both images are kept to show that switching the preview off only hides the box and draws
        // on neither canvas.
        const QImage canvasBefore = f.window->canvas().image();
        const QImage previewBefore = f.window->previewCanvas().image();
        click(check);
        QVERIFY(!box->isVisible());
        QCOMPARE(f.window->canvas().image(), canvasBefore);
        QCOMPARE(f.window->previewCanvas().image(), previewBefore);
    }

    void timerTickDrawsDotsWithoutClearing()
    {
        EditorFixture f;
        QVERIFY(f.start());
        // setCell() changes the table without drawing. One cell is lit and another switched off,
        // so the pixels tell a tick, which only adds dots, from a full redraw, which would also
        // remove the old one.
        f.setCell(1, 3);
        f.setCell(100, 0);
        // The spy is attached before the timer starts so that it cannot miss the tick. The wait of
        // 2000 ms leaves ample room for the interval of 300 ms.
        QSignalSpy ticks(&f.redrawTimer(), &QTimer::timeout);
        f.redrawTimer().start();
        QVERIFY(ticks.wait(2000));
        f.redrawTimer().stop();
        QCOMPARE(dotPixel(*f.window, 1), std::int32_t(0x00FF00));
        QCOMPARE(dotPixel(*f.window, 100), std::int32_t(0x0000FF));  // stale until the next full redraw
    }

    void sizeBarsRedrawWithoutAPicture()
    {
        EditorFixture f;
        QVERIFY(f.start());
        // This dot is in the table but not yet on the canvas, so it serves as the mark that the
        // bar caused a redraw.
        f.setCell(1, 2);
        auto* bar = f.child<QScrollBar>("HScroll4");
        // Acts like one click on the bar's arrow. The step is 10, so the start value 60 becomes
        // 70, and the placement moves right by as much even though no photograph is loaded.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(bar->value(), 70);
        QCOMPARE(dotPixel(*f.window, 1), std::int32_t(0x00FFFF));  // redrawn, the new dot shows
        QCOMPARE(f.window->session().photoLayer().placement, QRect(70, 30, 670, 670));
    }

    // The "Zoom" frame is disabled from the start, and its buttons with it, so the click reaches
    // none of them and both the zoom and the checked button stay as they were.
    void zoomButtonsDoNotReact()
    {
        EditorFixture f;
        QVERIFY(f.start());
        click(f.child<QPushButton>("Option1_1"));
        QCOMPARE(int(f.window->session().zoom()), 1);
        QVERIFY(f.child<QPushButton>("Option1_0")->isChecked());
    }

    void escapePressesLoad()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QSignalSpy clicks(f.child<QPushButton>("Command1"), &QPushButton::clicked);
        f.dialogs.onUnexpected = nullptr;  // Load may ask for a file; cancel it
        f.dialogs.fileAnswers.push_back(std::nullopt);
        // The key goes to the window and not to the button, so a click counted on Command1 shows
        // that the window passes Escape on to it.
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QCOMPARE(clicks.count(), 1);
    }

    // Installed, the contact line names where the README lies.
    void aboutBoxNamesTheTeamAndTheReadme_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("build tree") << false;
        QTest::newRow("installed") << true;
    }
    void aboutBoxNamesTheTeamAndTheReadme()
    {
        QFETCH(bool, installed);
        EditorFixture f;
        // The README is expected relative to the program's folder: for a program in usr/bin it
        // lies in usr/share/doc/whirlan.
        const QString readme = f.path("usr/share/doc/whirlan/README.md");
        if (installed) {
            QVERIFY(QDir(f.folder.path()).mkpath("usr/bin") &&
                    QDir(f.folder.path()).mkpath("usr/share/doc/whirlan"));
            QVERIFY(writeBytes(readme, "# Whirlan\n"));
            f.programFolder = f.path("usr/bin");
        }
        QVERIFY(f.start());
        f.child<QAction>("mnuAbout")->trigger();
        QCOMPARE(int(f.dialogs.messages.size()), 1);
        const auto& m = f.dialogs.messages.front();
        QCOMPARE(m.title, QString("About Whirlan Editor"));
        QCOMPARE(m.icon, whirlan::platform::MessageIcon::Information);
        const QStringList lines = m.text.split("\r\n");
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("Whirlan Editor, written by the Whirlan project's developers as a team."));
        QCOMPARE(lines[1], installed
                               ? "For help and contact, see the README of the Whirlan project: " +
                                     QDir::toNativeSeparators(readme)
                               : QString("For help and contact, see the README of the Whirlan project."));
    }

    void exitQuestionNoKeepsEverything()
    {
        EditorFixture f;
        QVERIFY(f.start());
        // A tool other than the first and an extra lit cell are set, so a reset to the start-up
        // state during the refused exit would be noticed.
        click(f.child<QPushButton>("OptionTool_2"));
        f.setCell(7, 5);
        const PointColorTable before = f.window->session().picture().PointColor;
        // Queued first because the question is asked inside close(), which returns false when the
        // window refuses to close.
        f.dialogs.yesNoAnswers.push_back(false);
        QVERIFY(!f.window->close());
        QCOMPARE(f.dialogs.questions, QStringList{"Do you want to exit?"});
        QVERIFY(f.window->isVisible());
        QVERIFY(f.window->session().picture().PointColor == before);
        QVERIFY(f.child<QPushButton>("OptionTool_2")->isChecked());
        QCOMPARE(f.endRequests, 0);
    }

    void exitQuestionYesEndsTheProgram()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.dialogs.yesNoAnswers.push_back(true);
        QVERIFY(f.window->close());
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.endRequests, 1);
    }
};

// The class is declared in a source file, so the code moc generates for its Q_OBJECT has to be
// included here, after the class definition.
WHIRLAN_TEST_MAIN(EditorWindowTest)
#include "tst_editor_window.moc"
