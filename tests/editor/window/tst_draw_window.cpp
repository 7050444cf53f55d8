// SPDX-License-Identifier: GPL-3.0-or-later
// The "Draw" menu in the real editor window: Fill, Pick Colour and the chip
// that shows the drawing colour, text along a ring with its preview, the
// radial symmetry under every tool, the moves of the whole picture, and the
// Pen's continuous stroke.
#include "editor/core/symmetry.h"
#include "editor/window/ringtextdialog.h"
#include "platform/core/canvas.h"
#include "tests/support/canvasgestures.h"
#include "tests/support/dialogframe.h"
#include "tests/support/editorfixture.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>

#include <functional>
#include <set>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// The base class is constructed before the mouse member, so window already exists when the
// gestures take it. Each test makes its own DrawWindow and must call start() before it uses the
// cells, the positions or the menus. Several tests make two, one as the measure for the other.
struct DrawWindow : EditorFixture {
    Gestures mouse{window};

    // This is a reference to the live table, which changes with the next gesture. A test that
    // compares before and after must copy it first, as "const PointColorTable before = w.cells()"
    // does; holding the reference would compare the table with itself.
    const PointColorTable& cells() const { return window->session().picture().PointColor; }
    const Picture& picture() const { return window->session().picture(); }
    // Two coordinate systems meet here. pos() gives the dot's centre in the canvas's own pixels,
    // the ones canvas().pixel() reads, while at() turns that into the point a mouse event needs.
    // Mixing them up hits another dot or none.
    PixelPos pos(int cell) const { return window->session().positions().PointPos[cell]; }
    QPoint at(int cell) const { return mouse.at(pos(cell)); }
    // Counts the entries on the undo stack. The tests here read it before they undo, and expect
    // one entry for one gesture however many cells it painted.
    int steps() const { return window->session().history().stack().count(); }

    // Leaves the tool chosen as a user would, through the menu or the button, so that the checked
    // states are tested along with it. Fill and Pick Colour are switches in the menu: selecting
    // Fill while it is on gives Point back, so call this once for each choice.
    void selectTool(Tool tool)
    {
        if (tool == Tool::Fill || tool == Tool::PickColour) {
            trigger(tool == Tool::Fill ? "mnuFill" : "mnuPickColour");
            return;
        }
        // The button's name ends in the tool's enum value, so renumbering Tool without renaming
        // the buttons would press the wrong one.
        auto* button =
            child<QPushButton>(qPrintable(QStringLiteral("OptionTool_%1").arg(static_cast<int>(tool))));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // No move is sent between press and release, so this suits the tools that act on a single
    // point.
    void click(Qt::MouseButton button, QPoint p)
    {
        mouse.press(button, p);
        mouse.release(button, p);
    }
    // The release comes at the last point of the path. With an empty path it comes where the press
    // was, which makes the drag a plain click; the one-dot Point gesture below relies on that.
    void drag(Qt::MouseButton button, QPoint from, const std::vector<QPoint>& through)
    {
        mouse.press(button, from);
        for (const QPoint& p : through)
            mouse.move(p);
        mouse.release(button, through.empty() ? from : through.back());
    }
    // The pixel the chip shows just inside its edge, where the mark of the
    // chosen chip lies.
    QRgb chipEdge(int chip) const
    {
        // The label is painted afresh into an image, so the result is what the chip draws now and
        // does not depend on its being uncovered on the screen.
        return child<QLabel>(qPrintable(QStringLiteral("Label6_%1").arg(chip)))->grab().toImage().pixel(1, 1);
    }
};

// What a gesture or command does to a picture, from the editor as started.
using Act = std::function<void(DrawWindow&)>;

// Looks at the cells from kFirstCell to kLastCell and ignores any other entry of the table. A set
// is returned so that tests can compare it with expected cells gathered in any order and with
// repeats.
std::set<int> changedCells(const PointColorTable& before, const PointColorTable& after)
{
    std::set<int> changed;
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        if (before[cell] != after[cell])
            changed.insert(cell);
    return changed;
}

// A picture with regions to fill: ring 31 lit in yellow from sector 250
// round to sector 6, everything else off but the start-up dot.
void bandAcrossSectorOne(DrawWindow& w)
{
    // Thirteen cells: seven from 250 to 256 and six from 1 to 6. The rest of the table stays as it
    // was, so a caller can lay the band over a picture it has prepared.
    w.setCells([](PointColorTable& PointColor) {
        for (int s : {250, 251, 252, 253, 254, 255, 256, 1, 2, 3, 4, 5, 6})
            PointColor[cellNumber(31, s)] = 2;
    });
}

// One text shared by the tests, so that what a dialog returns and what is expected come from the
// same settings. Eight rings counted inwards from ring 28 are rings 21 to 28, which keeps the
// letters off ring 31.
RingText sampleText()
{
    RingText text;
    text.text = QStringLiteral("POV");
    text.fontFamily = QStringLiteral("Liberation Sans");
    text.heightInRings = 8;
    text.outerRing = 28;
    text.centreDegrees = 300;
    return text;
}

}  // namespace

// QTest keeps the columns of its data tables as meta types, so addColumn and QFETCH need this for
// a type of the test's own. The macro specialises a Qt template and therefore has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Act)

Q_DECLARE_METATYPE(Tool)

class DrawWindowTest : public QObject {
    Q_OBJECT
private slots:
    // "Draw" comes right after "Edit"; every item shows a shortcut.
    void drawMenuShowsItsShortcuts()
    {
        DrawWindow w;
        QVERIFY(w.start());
        QStringList menus;
        // The ampersand only marks the access key; without it the names can be compared as they
        // are read.
        for (QAction* menu : w.window->menuBar()->actions())
            menus << menu->text().remove('&');
        // indexOf gives -1 for a missing entry. If "Draw" were missing, -1 could not equal the
        // right side, which is at least 0.
        QCOMPARE(menus.indexOf("Draw"), menus.indexOf("Edit") + 1);
        QStringList items;
        const QList<QAction*> drawItems = w.child<QMenu>("mnuDraw")->actions();
        std::vector<QAction*> actions(drawItems.begin(), drawItems.end());
        // The symmetry items sit in a submenu of their own and are added here, so that their
        // shortcuts are checked against those of "Draw" as well.
        for (QAction* symmetry : w.child<QMenu>("mnuSymmetry")->actions())
            actions.push_back(symmetry);
        std::set<QString> shortcuts;
        for (QAction* item : actions) {
            // Separators and entries that open a submenu carry no shortcut of their own and are
            // left out of the count.
            if (item->isSeparator() || item->menu())
                continue;
            items << item->text();
            QVERIFY2(!item->shortcut().isEmpty(), qPrintable(item->text()));
            // insert() reports false in second when the text is already in the set, so two items
            // that share a shortcut fail here under the name of the later one.
            QVERIFY2(shortcuts.insert(item->shortcut().toString()).second, qPrintable(item->text()));
        }
        // Counts the commands of both menus together. Adding or removing one means changing this
        // number.
        QCOMPARE(items.size(), 17);
        QVERIFY(items.contains("Fill") && items.contains("Pick Colour") &&
                items.contains("Text along a Ring..."));
    }

    void fillTakesTheConnectedRegion_data()
    {
        QTest::addColumn<Act>("prepare");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QList<int>>("expectedChanged");  // empty: every cell but the start-up dot
        QList<int> band;
        for (int s : {250, 251, 252, 253, 254, 255, 256, 1, 2, 3, 4, 5, 6})
            band << cellNumber(31, s);
        // The press is at sector 253, so the fill has to step from sector 256 to sector 1 to reach
        // the cells 1 to 6.
        QTest::newRow("round sector 256 to sector 1, left paints")
            << Act(bandAcrossSectorOne) << cellNumber(31, 253) << Qt::LeftButton << band;
        // Pressed on the far side of the seam, at sector 3, so that the crossing is tested in the
        // other direction too.
        QTest::newRow("the other button takes it off")
            << Act(bandAcrossSectorOne) << cellNumber(31, 3) << Qt::RightButton << band;
        // One cell on each ring, all on sector 40: the fill can only get along it by going from
        // ring to ring.
        QList<int> column;
        for (int ring = 0; ring < kRingCount; ++ring)
            column << cellNumber(ring, 40);
        // Everything is lit in colour 4 and the column then put out, which walls it in on both
        // sides. Pressing at its outer end shows that the fill reaches ring 0 and stops there.
        QTest::newRow("a column from ring 0 to ring 31") << Act([](DrawWindow& w) {
            w.setCells([](PointColorTable& PointColor) {
                for (int cell = kFirstCell; cell <= kLastCell; ++cell)
                    PointColor[cell] = 4;
                for (int ring = 0; ring < kRingCount; ++ring)
                    PointColor[cellNumber(ring, 40)] = 0;
            });
        }) << cellNumber(31, 40) << Qt::LeftButton << column;
        // The start-up dot has another colour than the dark around it, so the fill goes round it
        // and leaves it as it is.
        QTest::newRow("the whole dark picture")
            << Act([](DrawWindow&) {}) << cellNumber(20, 20) << Qt::LeftButton << QList<int>{};
    }
    void fillTakesTheConnectedRegion()
    {
        QFETCH(Act, prepare);
        QFETCH(int, pressed);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QList<int>, expectedChanged);
        DrawWindow w;
        QVERIFY(w.start());
        // Colour 6 occurs in none of the prepared pictures, so each cell painted with the left
        // button counts as changed.
        w.window->session().setCurrentColour(6);
        prepare(w);
        // Copied after prepare(), so the prepared cells are not mistaken for filled ones.
        const PointColorTable before = w.cells();
        w.selectTool(Tool::Fill);
        QCOMPARE(w.window->session().tool(), Tool::Fill);
        // Point's button is the one pressed in a fresh editor. It has to come up when a tool from
        // the menu takes over.
        QVERIFY(!w.child<QPushButton>("OptionTool_0")->isChecked());
        w.click(button, w.at(pressed));

        const std::set<int> changed = changedCells(before, w.cells());
        // The left button fills with the drawing colour, the other one with 0, which is off.
        const std::uint8_t colour = button == Qt::LeftButton ? 6 : 0;
        if (expectedChanged.isEmpty()) {
            // The dark picture's row. Cell 100 is the start-up dot, the one cell missing from the
            // count.
            QCOMPARE(int(changed.size()), kCellCount - 1);
            QVERIFY(!changed.count(100));
        } else {
            QCOMPARE(changed, std::set<int>(expectedChanged.begin(), expectedChanged.end()));
        }
        for (const int cell : changed)
            QCOMPARE(w.cells()[cell], colour);
        const std::int32_t shown = w.window->canvas().pixel(w.pos(pressed).X, w.pos(pressed).Y);
        // Both sides are truth values: after a left press the dot on the canvas must show palette
        // entry 6, after a right press it must not. This catches a table that changed without its
        // canvas.
        QCOMPARE(shown == std::int32_t(w.picture().Palette[6]), colour != 0);
        // The preparation left no step behind, so this one is the fill, and a single undo has to
        // bring the whole region back.
        QCOMPARE(w.steps(), 1);
        w.trigger("mnuUndo");
        QVERIFY(w.cells() == before);
    }

    void fillBesideEveryDotDoesNothing()
    {
        DrawWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Fill);
        const PointColorTable before = w.cells();
        // A point near the left edge of the canvas, outside the outermost ring.
        w.click(Qt::LeftButton, w.mouse.at(3, 300));
        QVERIFY(w.cells() == before);
        // A gesture that changes nothing must not leave an empty step for the user to undo.
        QCOMPARE(w.steps(), 0);
        // Choosing Fill again gives the Tools buttons back, Point pressed.
        w.trigger("mnuFill");
        QCOMPARE(w.window->session().tool(), Tool::Point);
        QVERIFY(w.child<QPushButton>("OptionTool_0")->isChecked());
        w.selectTool(Tool::Fill);
        w.selectTool(Tool::Line);
        // Fill's menu item and the tool buttons exclude each other in this direction too: pressing
        // a button has to take the check mark off the menu item.
        QVERIFY(!w.child<QAction>("mnuFill")->isChecked());
        QCOMPARE(w.window->session().tool(), Tool::Line);
    }

    // The chosen chip is marked from the start, after a chip click and after
    // a pick; an off dot or a foreign colour leaves the drawing colour.
    void pickColourTakesTheDotsColourAndTheChipShowsIt()
    {
        DrawWindow w;
        QVERIFY(w.start());
        // Finds the marked chips from their looks alone: a chip whose edge pixel differs from its
        // own colour carries the mark. Giving back a list shows up two marked chips, or none, as
        // well as the wrong one.
        const auto markedChips = [&] {
            QList<int> marked;
            for (int chip = 0; chip < kChipCount; ++chip) {
                // Chip 0 stands for colour 1, since colour 0 is off and has no chip. The palette
                // holds its values in BGR order, so they are converted before they are compared.
                const QRgb own = platform::rgbFromBgr(w.picture().Palette[chip + 1]);
                // Both colours are rebuilt from red, green and blue alone, so a difference in the
                // alpha channel does not pass for a mark.
                if (qRgb(qRed(w.chipEdge(chip)), qGreen(w.chipEdge(chip)), qBlue(w.chipEdge(chip))) !=
                    qRgb(qRed(own), qGreen(own), qBlue(own)))
                    marked << chip;
            }
            return marked;
        };
        QCOMPARE(markedChips(), QList<int>{0});
        auto* cyan = w.child<QLabel>("Label6_3");
        QTest::mouseClick(cyan, Qt::LeftButton, {}, cyan->rect().center());
        // Chip 3 is colour 4, one more than its index.
        QCOMPARE(w.picture().CurrentColor, 4);
        QCOMPARE(markedChips(), QList<int>{3});

        w.setCell(cellNumber(31, 30), 6);
        // 200 is a cell value that none of the chips stands for, the "foreign colour" of this
        // test.
        w.setCell(cellNumber(31, 40), 200);
        w.window->session().redrawAll();
        const PointColorTable before = w.cells();
        w.selectTool(Tool::PickColour);
        // The right button, which erases with other tools, picks here just as the left one does.
        w.click(Qt::RightButton, w.at(cellNumber(31, 30)));
        QCOMPARE(w.picture().CurrentColor, 6);
        QCOMPARE(markedChips(), QList<int>{5});
        // The first dot is off and the second holds 200. After each of them the colour picked
        // before, 6, must still be there.
        for (const int unpickable : {cellNumber(31, 50), cellNumber(31, 40)}) {
            w.click(Qt::LeftButton, w.at(unpickable));
            QCOMPARE(w.picture().CurrentColor, 6);
        }
        QVERIFY(w.cells() == before);
        QCOMPARE(w.steps(), 0);

        // Paints with the picked colour, to show that the pick reached the drawing itself and not
        // just the chip.
        w.selectTool(Tool::Point);
        w.click(Qt::LeftButton, w.at(cellNumber(31, 60)));
        QCOMPARE(int(w.cells()[cellNumber(31, 60)]), 6);
    }

    // While the dialog is open the canvas shows the picture as OK would leave
    // it; OK writes it in the drawing colour, Cancel leaves everything.
    void textShowsWhileTheDialogIsOpenAndOkWritesIt_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void textShowsWhileTheDialogIsOpenAndOkWritesIt()
    {
        QFETCH(bool, ok);
        DrawWindow w;
        QVERIFY(w.start());
        w.window->session().setCurrentColour(5);
        const PointColorTable before = w.cells();
        const QImage drawnBefore = w.window->canvas().image();
        const std::vector<int> expected = ringTextCells(sampleText());
        // Guards the comparisons below: with an empty list of cells they would pass without
        // testing anything.
        QVERIFY(expected.size() > 40);
        const std::uint32_t blue = w.picture().Palette[5];

        // The values start out as failures (no preview, -1 dots, false), so the checks after the
        // trigger cannot pass if the callback is not run.
        int previews = 0;
        bool openedUnchanged = false;
        int notShown = -1;
        bool pictureUntouched = false;
        // Takes the dialog's place. It receives the settings the dialog would open with and the
        // function that announces a change; the settings it returns mean OK, nullopt means Cancel.
        // It captures locals by reference, so it must run before the trigger returns.
        w.ringTextAnswer =
            [&](const RingText& start,
                const std::function<void(const RingText&)>& preview) -> std::optional<RingText> {
            preview(start);  // as it opens: nothing to write yet
            openedUnchanged = w.window->canvas().image() == drawnBefore;
            preview(sampleText());
            ++previews;
            notShown = 0;
            // Counts the dots whose centre on the canvas is not blue, so a failure tells how many
            // letters' dots are missing.
            for (const int cell : expected)
                notShown += w.window->canvas().pixel(w.pos(cell).X, w.pos(cell).Y) != std::int32_t(blue);
            // A preview is drawn on the canvas only. If it wrote to the cells, Cancel would have
            // something to put back and OK would compare against a changed picture.
            pictureUntouched = w.cells() == before;
            return ok ? std::optional<RingText>(sampleText()) : std::nullopt;
        };
        w.trigger("mnuRingText");
        QCOMPARE(previews, 1);
        QVERIFY(openedUnchanged);
        QCOMPARE(notShown, 0);
        QVERIFY(pictureUntouched);
        // Cancel has to take the preview off the canvas again, so the image is compared as well as
        // the cells.
        if (!ok) {
            QVERIFY(w.cells() == before);
            QCOMPARE(w.window->canvas().image(), drawnBefore);
            QCOMPARE(w.steps(), 0);
        } else {
            QCOMPARE(changedCells(before, w.cells()), std::set<int>(expected.begin(), expected.end()));
            for (const int cell : expected)
                QCOMPARE(int(w.cells()[cell]), 5);
            QCOMPARE(w.child<QAction>("mnuUndo")->text(), QString("Undo Text along a Ring"));
        }
        // The next opening starts from what the dialog showed last.
        RingText opened;
        // This second callback only notes what it is given and then cancels. The settings must be
        // those previewed last, after Cancel as well as after OK.
        w.ringTextAnswer = [&](const RingText& start, const std::function<void(const RingText&)>&) {
            opened = start;
            return std::optional<RingText>();
        };
        w.trigger("mnuRingText");
        QCOMPARE(opened.text, sampleText().text);
        QCOMPARE(opened.outerRing, sampleText().outerRing);
    }

    // The dialog itself: its fields make the settings, every change is
    // announced, and the height can never reach inside ring 0.
    void textDialogFieldsMakeTheSettings()
    {
        RingText start = sampleText();
        // Set to the choice that is not the combo box's first, so that choosing index 0 further
        // down is a real change; a combo box does not signal when its index stays the same.
        start.feet = TextFeet::TowardRim;
        RingTextDialog dialog(start);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read back before anything is touched: opening the dialog must not alter the settings it
        // was given.
        const RingText shown = dialog.ringText();
        QCOMPARE(shown.text, start.text);
        QCOMPARE(shown.fontFamily, start.fontFamily);
        QCOMPARE(shown.heightInRings, start.heightInRings);
        QCOMPARE(shown.outerRing, start.outerRing);
        QCOMPARE(shown.centreDegrees, start.centreDegrees);
        QCOMPARE(shown.feet, TextFeet::TowardRim);

        QSignalSpy changes(&dialog, &RingTextDialog::ringTextChanged);
        auto* edit = dialog.findChild<QLineEdit*>("ringTextEdit");
        edit->clear();
        QTest::keyClicks(edit, "Hi");
        // Clearing the field and each typed letter may announce a text of its own; the last one
        // counts.
        QCOMPARE(changes.last().at(0).value<RingText>().text, QString("Hi"));
        auto* outer = dialog.findChild<QSpinBox*>("ringTextOuterRing");
        outer->setValue(3);
        // With outer ring 3 there are the four rings 0 to 3 for the letters, so the height may be
        // 4 at most. The 8 it had is brought down along with the limit, as ringText() shows.
        QCOMPARE(dialog.findChild<QSpinBox*>("ringTextHeight")->maximum(), 4);
        QCOMPARE(dialog.ringText().heightInRings, 4);
        dialog.findChild<QComboBox*>("ringTextFeet")->setCurrentIndex(0);
        QCOMPARE(changes.last().at(0).value<RingText>().feet, TextFeet::TowardCentre);
        auto* angle = dialog.findChild<QSpinBox*>("ringTextAngle");
        angle->setValue(359);
        // One step up from 359 has to wrap round to 0, since the angle goes round the ring.
        QTest::keyClick(angle, Qt::Key_Up);
        QCOMPARE(dialog.ringText().centreDegrees, 0.0);
    }

    // With an outline, OK sets the letters in the drawing colour and the
    // dots round them in the outline's colour, as one step.
    void outlinedTextIsOneStep()
    {
        DrawWindow w;
        QVERIFY(w.start());
        // Everything is lit in 3 first, so that both the letters in 7 and the outline in 0 change
        // cells. On a dark picture an outline of 0 would leave no trace to compare.
        w.setCells([](PointColorTable& PointColor) {
            for (int cell = kFirstCell; cell <= kLastCell; ++cell)
                PointColor[cell] = 3;
        });
        w.window->session().setCurrentColour(7);
        const PointColorTable before = w.cells();
        RingText outlined = sampleText();
        // 0 is a real choice here, an outline of dots that are off. No outline at all is an empty
        // optional, so the code must test whether there is a value and not whether it is zero.
        outlined.outlineColour = 0;
        const std::vector<int> letters = ringTextCells(outlined);
        const std::vector<int> outline = ringTextOutline(letters);
        QVERIFY(!outline.empty());
        w.ringTextAnswer = [&](const RingText&, const std::function<void(const RingText&)>&) {
            return std::optional<RingText>(outlined);
        };
        w.trigger("mnuRingText");
        // The union of letters and outline has to be exactly what changed. The two loops below
        // then check that neither has painted over the other.
        std::set<int> changed(letters.begin(), letters.end());
        changed.insert(outline.begin(), outline.end());
        QCOMPARE(changedCells(before, w.cells()), changed);
        for (const int cell : letters)
            QCOMPARE(int(w.cells()[cell]), 7);
        for (const int cell : outline)
            QCOMPARE(int(w.cells()[cell]), 0);
        QCOMPARE(w.steps(), 1);
        w.trigger("mnuUndo");
        QVERIFY(w.cells() == before);
    }

    // A text longer than its ring: the dialog says how many letters fit,
    // and the outline's colour is offered once the outline is switched on.
    void textDialogSaysHowMuchFitsAndOffersTheOutline()
    {
        RingTextDialog dialog(sampleText());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* note = dialog.findChild<QLabel*>("ringTextFitNote");
        QVERIFY(!note->isVisible());
        auto* edit = dialog.findChild<QLineEdit*>("ringTextEdit");
        // 300 letters cannot fit a ring of 256 sectors, even at one sector each, whatever the
        // font.
        edit->setText(QString(300, QLatin1Char('W')));
        // The expected number is worked out from the dialog's own settings, so the test does not
        // hang on how wide a certain font is.
        const RingTextFit fit = ringTextFit(dialog.ringText());
        QVERIFY(!fit.fitsWhole());
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith(
                     QStringLiteral("Only %1 of the 300 letters fit this ring").arg(fit.fitting)),
                 qPrintable(note->text()));
        edit->setText(QStringLiteral("POV"));
        QVERIFY(!note->isVisible());

        auto* outline = dialog.findChild<QCheckBox*>("ringTextOutline");
        auto* colour = dialog.findChild<QComboBox*>("ringTextOutlineColour");
        // While the outline is off the setting is empty, and the colour box is disabled with it.
        QVERIFY(!dialog.ringText().outlineColour);
        QVERIFY(!colour->isEnabled());
        QSignalSpy changes(&dialog, &RingTextDialog::ringTextChanged);
        outline->click();
        QVERIFY(colour->isEnabled());
        // Switching the outline on starts it at 0. The comparison is with an optional holding 0,
        // which differs from an empty one.
        QCOMPARE(changes.last().at(0).value<RingText>().outlineColour, std::optional<std::uint8_t>(0));
        // The index in this box is the colour's number, with 0 for off included, so index 5 is
        // Blue. The colour chips count differently: there Blue is index 4.
        colour->setCurrentIndex(5);
        QCOMPARE(changes.last().at(0).value<RingText>().outlineColour, std::optional<std::uint8_t>(5));
        QCOMPARE(colour->currentText(), QString("Blue"));
        // A dialog opened from the announced settings must show the outline again, colour and all.
        RingTextDialog reopened(changes.last().at(0).value<RingText>());
        QCOMPARE(reopened.ringText().outlineColour, std::optional<std::uint8_t>(5));
    }

    // The dialog opens beside the canvas it previews on, right of it or
    // else left, inside the screen's free area.
    void textDialogOpensBesideTheCanvas_data()
    {
        QTest::addColumn<bool>("windowAtTheLeft");
        QTest::newRow("room on the right") << true;
        QTest::newRow("room on the left only") << false;
    }
    void textDialogOpensBesideTheCanvas()
    {
        QFETCH(bool, windowAtTheLeft);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        // A little less than half the screen's width, so the dialog has room on one side only. On
        // a screen 1000 wide the window takes 480 and leaves about 520.
        window.resize(available.width() / 2 - 20, available.height() / 2);
        window.move(windowAtTheLeft ? available.topLeft() : available.topRight() - QPoint(window.width(), 0));
        QWidget canvas(&window);
        canvas.setGeometry(10, 10, window.width() - 20, window.height() - 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Measures the frame of a dialog opened for this window and canvas, with the sample text
        // as its settings.
        const QRect dialogFrame = ringTextDialogFrame(window, canvas, sampleText());
        const QRect canvasOnScreen(canvas.mapToGlobal(QPoint(0, 0)), canvas.size());
        // Checked first, because an empty rectangle intersects nothing and would pass the next
        // check without a dialog.
        QVERIFY(!dialogFrame.isEmpty());
        QVERIFY(!dialogFrame.intersects(canvasOnScreen));
        QVERIFY(available.contains(dialogFrame));
        // The dialog must be right of the canvas exactly when the window stands at the left.
        QCOMPARE(dialogFrame.left() > canvasOnScreen.left(), windowAtTheLeft);
    }

    // Under the symmetry every tool paints the images of exactly the cells it
    // paints without it, with either button; the picture stays symmetric.
    void everyToolPaintsUnderTheSymmetry_data()
    {
        QTest::addColumn<QString>("symmetry");  // the menu items that set it
        QTest::addColumn<Act>("act");
        const QPoint c(398, 361);
        const auto tool = [](Tool t, Qt::MouseButton button,
                             std::function<std::vector<QPoint>(DrawWindow&)> way) {
            // Makes a gesture that can be run later on any window. The points are asked for only
            // then, because the dots' positions come from the started window. The captures are
            // copies, as the rows outlive this function; the first point is the press and the
            // others are moves.
            return Act([=](DrawWindow& w) {
                w.selectTool(t);
                const std::vector<QPoint> points = way(w);
                w.drag(button, points.front(), std::vector<QPoint>(points.begin() + 1, points.end()));
            });
        };
        const auto cellsAt = [](std::vector<int> cells) {
            return [=](DrawWindow& w) {
                std::vector<QPoint> points;
                for (const int cell : cells)
                    points.push_back(w.at(cell));
                return points;
            };
        };
        const Act point = tool(Tool::Point, Qt::LeftButton, cellsAt({cellNumber(25, 30)}));
        const Act pen = tool(Tool::Pen, Qt::LeftButton, cellsAt({cellNumber(25, 30), cellNumber(20, 50)}));
        // Goes from ring 2 to ring 30, over cells the test lights beforehand, so that the erasing
        // is visible.
        const Act line = tool(Tool::Line, Qt::RightButton, cellsAt({cellNumber(2, 70), cellNumber(30, 20)}));
        const Act circle = tool(Tool::Circle, Qt::LeftButton, [c](DrawWindow& w) {
            return std::vector<QPoint>{w.mouse.at(c.x() + 90, c.y() - 40),
                                       w.mouse.at(c.x() + 150, c.y() - 10)};
        });
        // Pressed at sector 255 of the band laid across sector 1, so the fill crosses the seam
        // before its images are made.
        const Act fill = [](DrawWindow& w) {
            w.selectTool(Tool::Fill);
            w.click(Qt::LeftButton, w.at(cellNumber(31, 255)));
        };
        const Act text = [](DrawWindow& w) {
            w.ringTextAnswer = [](const RingText&, const std::function<void(const RingText&)>&) {
                return std::optional<RingText>(sampleText());
            };
            w.trigger("mnuRingText");
        };
        // The menu items are separated by a space and triggered one after the other: four turns
        // with mirroring, sixteen turns alone, and mirroring alone. With six gestures each, that
        // makes eighteen rows.
        for (const QString& symmetry :
             {QStringLiteral("mnuSymmetry4 mnuMirrorSymmetry"), QStringLiteral("mnuSymmetry16"),
              QStringLiteral("mnuMirrorSymmetry")}) {
            const QByteArray s = symmetry.toLatin1();
            QTest::newRow(("Point, " + s).constData()) << symmetry << point;
            QTest::newRow(("Pen, " + s).constData()) << symmetry << pen;
            QTest::newRow(("Line erasing, " + s).constData()) << symmetry << line;
            QTest::newRow(("Circle, " + s).constData()) << symmetry << circle;
            QTest::newRow(("Fill, " + s).constData()) << symmetry << fill;
            QTest::newRow(("Text, " + s).constData()) << symmetry << text;
        }
    }
    void everyToolPaintsUnderTheSymmetry()
    {
        QFETCH(QString, symmetry);
        QFETCH(Act, act);
        // Without the symmetry, on a picture lit everywhere but on the outer
        // ring, so erasing shows too, and with a band to fill there.
        const auto prepare = [](DrawWindow& w) {
            w.setCells([](PointColorTable& PointColor) {
                for (int cell = kFirstCell; cell <= kLastCell; ++cell)
                    PointColor[cell] = ringOfCell(cell) == 31 ? 0 : 3;
            });
            bandAcrossSectorOne(w);
            // 7 differs from the 3, 2 and 0 the picture is made of, so painting a cell changes it.
            w.window->session().setCurrentColour(7);
            w.window->session().redrawAll();
        };
        // The measure: the same gesture on the same picture without symmetry. Its changed cells
        // are the ones whose images the second window has to paint.
        DrawWindow plain;
        QVERIFY(plain.start());
        prepare(plain);
        const PointColorTable start = plain.cells();
        act(plain);
        const std::set<int> once = changedCells(start, plain.cells());
        // With nothing painted here, the set of images would be empty too and the comparison would
        // prove nothing.
        QVERIFY(!once.empty());

        DrawWindow w;
        QVERIFY(w.start());
        prepare(w);
        for (const QString& item : symmetry.split(' '))
            w.trigger(qPrintable(item));
        // Order 1 means no turning. The loop replaces it where the row names a menu item with an
        // order, and the result is checked against the session before anything is drawn.
        Symmetry expected{1, symmetry.contains("Mirror")};
        for (const int order : kSymmetryOrders)
            if (symmetry.contains(QStringLiteral("mnuSymmetry%1").arg(order)))
                expected.order = order;
        QVERIFY(w.window->session().symmetry() == expected);
        act(w);
        // The images of all the cells go into one set, since those of neighbouring cells can
        // coincide. With order 4 the turns are 256 / 4 = 64 sectors apart, so a dot on sector 30
        // also appears on 94, 158 and 222, and mirroring adds its images to these.
        std::set<int> images;
        for (const int cell : once)
            for (const int image : SymmetricCells(cell, expected))
                images.insert(image);
        QCOMPARE(changedCells(start, w.cells()), images);
        // The right cells are not enough: each image must carry the colour its original got, which
        // is 0 for the erasing line.
        for (const int cell : once)
            for (const int image : SymmetricCells(cell, expected))
                QCOMPARE(w.cells()[image], plain.cells()[cell]);
        // The images belong to the gesture's own step, and choosing the symmetry adds none, so one
        // undo restores the picture.
        QCOMPARE(w.steps(), 1);
        w.trigger("mnuUndo");
        QVERIFY(w.cells() == start);
    }

    // During a drag the rubber band shows at every image too.
    void rubberBandShowsItsImages()
    {
        DrawWindow w;
        QVERIFY(w.start());
        w.trigger("mnuSymmetry4");
        w.selectTool(Tool::Line);
        const Centre c = centreOf(QSize(w.window->canvas().width(), w.window->canvas().height()));
        // A line right of the centre, off the dots between rings 10 and 11.
        const QPoint from(c.x + 130, c.y - 60);
        const QPoint to(c.x + 130, c.y + 60);
        // Pressed and moved but not released, so that the canvas is looked at while the band is
        // showing.
        w.mouse.press(Qt::LeftButton, w.mouse.at(from.x(), from.y()));
        w.mouse.move(w.mouse.at(to.x(), to.y()));
        const std::int32_t band = std::int32_t(w.picture().Palette[1]);
        // Turned by quarter turns: below, left of and above the centre.
        QCOMPARE(w.window->canvas().pixel(c.x + 130, c.y + 1), band);
        // A quarter turn takes an offset (x, y) from the centre to (-y, x). The pixel at (130, 1)
        // on the line drawn therefore has its images at (-1, 130), (-130, -1) and (1, -130), the
        // three places looked at here.
        QCOMPARE(w.window->canvas().pixel(c.x - 1, c.y + 130), band);
        QCOMPARE(w.window->canvas().pixel(c.x - 130, c.y - 1), band);
        QCOMPARE(w.window->canvas().pixel(c.x + 1, c.y - 130), band);
        w.mouse.release(Qt::LeftButton, w.mouse.at(to.x(), to.y()));
        // The release has to take the images of the band away too. The line runs between the dots,
        // so no painted dot hides a leftover there.
        QVERIFY(w.window->canvas().pixel(c.x - 1, c.y + 130) != band);
    }

    // Mirroring twice, turning by 256 sectors or by 16 sixteenths gives the
    // picture back exactly, also from the keyboard; a ring move loses the
    // ring that falls off.
    void pictureMovesComeBackExactly()
    {
        DrawWindow w;
        QVERIFY(w.start());
        // An uneven pattern of the values 0 to 8, in which neighbours differ: cell 300 gets (2100
        // + 1) % 9 = 4 and cell 301 gets (2107 + 1) % 9 = 2. A turn or a mirroring that did
        // nothing, or went wrong, would show.
        w.setCells([](PointColorTable& PointColor) {
            for (int cell = kFirstCell; cell <= kLastCell; ++cell)
                PointColor[cell] = std::uint8_t((cell * 7 + cell / 300) % 9);
        });
        w.window->session().redrawAll();
        const PointColorTable original = w.cells();
        const QImage drawn = w.window->canvas().image();

        for (const char* mirror : {"mnuMirrorHorizontal", "mnuMirrorVertical"}) {
            w.trigger(mirror);
            // The picture must differ after the first mirroring; otherwise a command that does
            // nothing would pass as one that comes back.
            QVERIFY(!(w.cells() == original));
            w.trigger(mirror);
            QVERIFY(w.cells() == original);
        }
        // The canvas must be back as well, pixel for pixel, and not only the cells.
        QCOMPARE(w.window->canvas().image(), drawn);
        for (int i = 0; i < kSectorCount; ++i)
            QTest::keyClick(w.window.get(), Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(w.cells() == original);
        // Four mirrorings and 256 turns, each a step of its own even though together they cancel
        // out.
        QCOMPARE(w.steps(), 4 + kSectorCount);
        QTest::keyClick(w.window.get(), Qt::Key_Right, Qt::ControlModifier);
        // One turn to the right brings the content of sector 256 to sector 1, which settles the
        // direction and the way round the seam.
        QCOMPARE(w.cells()[cellNumber(5, 1)], original[cellNumber(5, 256)]);
        // Sixteen times 16 sectors is a full turn, so the offset of one sector left from above
        // must still be there. The single turn back then removes it.
        for (int i = 0; i < 16; ++i)
            w.trigger("mnuTurnAnticlockwiseSixteenth");
        QCOMPARE(w.cells()[cellNumber(5, 1)], original[cellNumber(5, 256)]);
        w.trigger("mnuTurnAnticlockwise");
        QVERIFY(w.cells() == original);

        // Moving outward pushes ring 31 off the picture. Moving inward again brings the other
        // rings home and leaves ring 31 dark, since there is nothing to fill it from.
        w.trigger("mnuRingsOutward");
        w.trigger("mnuRingsInward");
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            QCOMPARE(w.cells()[cell], ringOfCell(cell) == 31 ? std::uint8_t(0) : original[cell]);
        // Undo restores the lost ring as well, so a step has to keep what fell off. Two moves need
        // two undos.
        w.trigger("mnuUndo");
        w.trigger("mnuUndo");
        QVERIFY(w.cells() == original);
    }

    // At every ring a press at a dot's centre reaches that dot, with every
    // tool that acts on the dot under the pointer, although the boxes of
    // its neighbours (all lit, in another colour) hold the point too: Point
    // paints and erases it, Pen and Circle paint it, Fill fills it alone,
    // Pick Colour takes its colour.
    void pressAtADotsCentreReachesItAtEveryRing_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<int>("button");
        QTest::newRow("Point, left") << Tool::Point << int(Qt::LeftButton);
        QTest::newRow("Point, right") << Tool::Point << int(Qt::RightButton);
        QTest::newRow("Pen") << Tool::Pen << int(Qt::LeftButton);
        QTest::newRow("Circle") << Tool::Circle << int(Qt::LeftButton);
        QTest::newRow("Fill") << Tool::Fill << int(Qt::LeftButton);
        QTest::newRow("Pick Colour") << Tool::PickColour << int(Qt::LeftButton);
    }
    void pressAtADotsCentreReachesItAtEveryRing()
    {
        QFETCH(Tool, tool);
        QFETCH(int, button);
        // Three different colours, so that each outcome can be told apart: a wrong dot holds 2,
        // the right one 6, and a painted one 5.
        constexpr std::uint8_t kRingColour = 2;
        constexpr std::uint8_t kDotColour = 6;
        constexpr int kPaint = 5;
        DrawWindow w;
        QVERIFY(w.start());
        w.selectTool(tool);
        const auto samePlace = [](const PixelPos& a, const PixelPos& b) { return a.X == b.X && a.Y == b.Y; };
        for (int ring = 0; ring < kRingCount; ++ring) {
            // On the innermost rings neighbours share pixels; the dots with
            // a pixel of their own, spread round the ring.
            std::vector<int> dots;
            for (int sector = 1; sector <= kSectorCount; ++sector) {
                const int cell = cellNumber(ring, sector);
                // A dot qualifies if no other dot of its ring has the same centre pixel; with a
                // shared pixel no press could tell the two apart. The inner loop relies on the
                // cells of one ring being numbered in a row.
                bool own = true;
                for (int other = cellNumber(ring, 1); other <= cellNumber(ring, kSectorCount); ++other)
                    own = own && (other == cell || !samePlace(w.pos(other), w.pos(cell)));
                // Dots are taken at least 256 / 8 = 32 cells apart, so at most eight on each ring,
                // which keeps the number of presses small.
                if (own && (dots.empty() || cell - dots.back() >= kSectorCount / 8))
                    dots.push_back(cell);
            }
            QVERIFY2(!dots.empty(), qPrintable(QString("ring %1").arg(ring)));
            for (const int dot : dots) {
                const QString where = QString("ring %1, sector %2").arg(ring).arg(sectorOfCell(dot));
                // Starts afresh for each dot: other rings dark, this ring in one colour, the dot
                // in another. The dot is thus a region of its own, and Fill must change it alone.
                w.setCells([&](PointColorTable& PointColor) {
                    PointColor.fill(0);
                    for (int sector = 1; sector <= kSectorCount; ++sector)
                        PointColor[cellNumber(ring, sector)] = kRingColour;
                    PointColor[dot] = kDotColour;
                });
                // Set again for every dot, because Pick Colour leaves the drawing colour at 6 and
                // the next pick would then prove nothing.
                w.window->session().setCurrentColour(kPaint);
                w.window->session().redrawAll();
                const PointColorTable before = w.cells();
                const QPoint centre = w.at(dot);
                w.mouse.press(Qt::MouseButton(button), centre);
                // The Pen gets a move on the spot too, so that both the press and the stroke have
                // to find this dot and no neighbour.
                if (tool == Tool::Pen)
                    w.mouse.move(centre);
                w.mouse.release(Qt::MouseButton(button), centre);
                if (tool == Tool::PickColour) {
                    QVERIFY2(w.picture().CurrentColor == kDotColour, qPrintable(where));
                    QVERIFY2(w.cells() == before, qPrintable(where));
                } else {
                    // Exactly one changed cell: a neighbour painted along with the dot fails as
                    // much as a missed dot does.
                    QVERIFY2(changedCells(before, w.cells()) == std::set<int>{dot}, qPrintable(where));
                    QVERIFY2(w.cells()[dot] == (button == Qt::LeftButton ? kPaint : 0), qPrintable(where));
                }
            }
        }
    }

    // A slow stroke sets what the design's Pen set (the dot under every
    // position) and the press point's dot; one long move sets what a Line
    // between its ends sets.
    void penStrokesHaveNoGaps()
    {
        const Centre c{398, 361};
        std::vector<QPoint> slow;
        // 61 positions, one pixel apart across and a pixel lower every third one, since x / 3
        // drops the remainder. The path runs from 150 right and 100 above the centre to 210 right
        // and 80 above.
        for (int x = 0; x <= 60; ++x)
            slow.emplace_back(c.x + 150 + x, c.y - 100 + x / 3);
        DrawWindow w;
        QVERIFY(w.start());
        const PointColorTable before = w.cells();
        w.selectTool(Tool::Pen);
        // The mouse needs these points converted, while the lookup below takes the canvas's own
        // pixels; hence the two lists of one path.
        std::vector<QPoint> moves;
        for (const QPoint& p : slow)
            moves.push_back(w.mouse.at(p.x(), p.y()));
        w.drag(Qt::LeftButton, moves.front(), std::vector<QPoint>(moves.begin() + 1, moves.end()));
        std::set<int> designCells;
        // Looks up the dot under each position separately, without any joining of positions, to
        // give the cells the slow stroke should set.
        const DotLookup lookup(w.window->session().positions().PointPos);
        // dotAt gives 0 where no dot lies under the point, and such positions add nothing to the
        // set.
        for (const QPoint& p : slow)
            if (const int cell = lookup.dotAt(before, p.x(), p.y()))
                designCells.insert(cell);
        QCOMPARE(changedCells(before, w.cells()), designCells);

        const int from = cellNumber(31, 10);
        const int to = cellNumber(25, 60);
        DrawWindow line;
        QVERIFY(line.start());
        line.selectTool(Tool::Line);
        // One move from end to end. The Pen below makes the same gesture, so it has to fill in the
        // 50 sectors and 6 rings between by itself.
        line.drag(Qt::LeftButton, line.at(from), {line.at(to)});
        DrawWindow pen;
        QVERIFY(pen.start());
        pen.selectTool(Tool::Pen);
        pen.drag(Qt::LeftButton, pen.at(from), {pen.at(to)});
        QVERIFY(pen.cells() == line.cells());
        // Makes sure that the two pictures are not equal merely because neither gesture drew. The
        // table from the first window serves as the start, as all editors here start alike.
        QVERIFY(changedCells(before, pen.cells()).size() > 20);
    }

    // A tool chosen from the keyboard during a stroke ends the stroke there,
    // as its own step; the rest of the gesture paints nothing.
    void aToolChosenDuringAStrokeEndsIt()
    {
        DrawWindow w;
        QVERIFY(w.start());
        w.selectTool(Tool::Pen);
        w.mouse.press(Qt::LeftButton, w.at(cellNumber(31, 10)));
        w.mouse.move(w.at(cellNumber(31, 14)));
        // Copied in the middle of the gesture: the Pen writes to the cells as it goes, before the
        // button is released.
        const PointColorTable stroke = w.cells();
        QTest::keyClick(w.window.get(), Qt::Key_F);
        // The step is there as soon as the key is pressed, with the button still down, and it
        // carries the Pen's name and not that of the tool just chosen.
        QCOMPARE(w.steps(), 1);
        QCOMPARE(w.child<QAction>("mnuUndo")->text(), QStringLiteral("Undo Pen"));
        w.mouse.move(w.at(cellNumber(31, 20)));
        w.mouse.release(Qt::LeftButton, w.at(cellNumber(31, 20)));
        QVERIFY(w.cells() == stroke);
        // Counted again after the release, which must not close the stroke a second time.
        QCOMPARE(w.steps(), 1);
    }
};

// The test class is declared in this source file and not in a header, so the meta-object code for
// it has to be included after it, at the end.
WHIRLAN_TEST_MAIN(DrawWindowTest)
#include "tst_draw_window.moc"
