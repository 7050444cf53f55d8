// SPDX-License-Identifier: GPL-3.0-or-later
// The colour chips and the scroll bars from the keyboard: Tab reaches them,
// the focused one shows it, arrows step a bar as its arrow buttons do, and
// Space, Enter or an arrow on a chip picks a drawing colour as a click does.
#include "tests/support/editorfixture.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// What a bar drives in the session: a threshold or an edge of the placement.
int drivenBy(const EditorSession& session, const QString& bar)
{
    const Thresholds t = session.thresholds();
    const QRect p = session.photoLayer().placement;
    const QHash<QString, int> driven{{"HScroll1", t.R},       {"HScroll2", t.G},   {"HScroll3", t.B},
                                     {"HScroll4", p.x()},     {"HScroll5", p.y()}, {"HScroll6", p.width()},
                                     {"HScroll7", p.height()}};
    // A name missing from the table gives -1, so a mistyped bar name fails the comparison with the
    // expected value instead of passing by chance.
    return driven.value(bar, -1);
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void press(EditorFixture& f, int key, Qt::KeyboardModifiers modifiers = {})
{
    // QTest::keyClick needs a widget, so the window takes the key while nothing holds the focus,
    // as before the first Tab.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace

// Each row builds its own EditorFixture, so focus, colour and bar positions left by one row cannot
// affect the next.
class KeyboardWindowTest : public QObject {
    Q_OBJECT
private slots:
    void tabReachesTheControlAndItShowsTheFocus_data()
    {
        QTest::addColumn<QString>("control");
        for (int chip = 0; chip < kChipCount; ++chip)
            QTest::newRow(qPrintable(QStringLiteral("chip %1").arg(chip)))
                << QStringLiteral("Label6_%1").arg(chip);
        for (int bar = 1; bar <= 7; ++bar)
            QTest::newRow(qPrintable(QStringLiteral("HScroll%1").arg(bar)))
                << QStringLiteral("HScroll%1").arg(bar);
    }
    void tabReachesTheControlAndItShowsTheFocus()
    {
        QFETCH(QString, control);
        EditorFixture f;
        QVERIFY(f.startActive());
        QVERIFY(f.tabTo(control));
        auto* widget = f.window->findChild<QWidget*>(control);
        // The picture of the focused widget has to be taken before the focus moves, because the
        // later grab is compared with it to prove that the focus is drawn.
        const QImage focused = widget->grab().toImage();
        press(f, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(focusName() != control);
        QVERIFY(widget->grab().toImage() != focused);
        // Going back with a plain Tab checks that the two directions undo each other around this
        // control.
        press(f, Qt::Key_Tab);
        QCOMPARE(focusName(), control);
    }

    void arrowsStepTheBarAndWhatItDrives_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        // The expected values are absolute, not differences, so they depend on the thresholds and
        // placement that the fixture starts with.
        QTest::newRow("red up") << "HScroll1" << int(Qt::Key_Right) << 129;
        QTest::newRow("green down") << "HScroll2" << int(Qt::Key_Left) << 127;
        QTest::newRow("blue up") << "HScroll3" << int(Qt::Key_Right) << 129;
        QTest::newRow("left edge up") << "HScroll4" << int(Qt::Key_Right) << 70;
        QTest::newRow("top edge down") << "HScroll5" << int(Qt::Key_Left) << 20;
        QTest::newRow("width up") << "HScroll6" << int(Qt::Key_Right) << 690;
        QTest::newRow("height down") << "HScroll7" << int(Qt::Key_Left) << 650;
    }
    void arrowsStepTheBarAndWhatItDrives()
    {
        QFETCH(QString, bar);
        QFETCH(int, key);
        QFETCH(int, value);
        EditorFixture f;
        QVERIFY(f.startActive());
        QVERIFY(f.tabTo(bar));
        press(f, key);
        QCOMPARE(f.window->findChild<QScrollBar*>(bar)->value(), value);
        // The bar and the session are checked separately, since a bar could move without the
        // session following it.
        QCOMPARE(drivenBy(f.window->session(), bar), value);
    }

    void keysOnAChipPickTheDrawingColour_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("picked");
        QTest::newRow("Space") << 3 << int(Qt::Key_Space) << 3;
        QTest::newRow("Enter") << 3 << int(Qt::Key_Return) << 3;
        QTest::newRow("keypad Enter") << 2 << int(Qt::Key_Enter) << 2;
        QTest::newRow("Left") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("Right") << 3 << int(Qt::Key_Right) << 4;
        // The end chips do not wrap round: Left on chip 0 stays on 0 and Right on chip 6 stays on
        // 6, yet the key still has to pick that chip's colour.
        QTest::newRow("Left on the first") << 0 << int(Qt::Key_Left) << 0;
        QTest::newRow("Right on the last") << 6 << int(Qt::Key_Right) << 6;
    }
    void keysOnAChipPickTheDrawingColour()
    {
        QFETCH(int, chip);
        QFETCH(int, key);
        QFETCH(int, picked);
        EditorFixture f;
        QVERIFY(f.startActive());
        // The starting colour belongs to a chip other than the expected one, so a key that does
        // nothing fails. Chip 0 starts from colour 6; the other rows expect chips 2 to 6 and start
        // from colour 0.
        f.window->session().setCurrentColour(chipColour(chip == 0 ? 6 : 0));
        QVERIFY(f.tabTo(QStringLiteral("Label6_%1").arg(chip)));
        // Qt reports the keypad's Enter as Key_Enter with KeypadModifier, while the main one is
        // Key_Return without it.
        press(f, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(f.window->session().picture().CurrentColor, chipColour(picked));
        // The focus moves along with the pick: Left on chip 3 leaves it on chip 2.
        QCOMPARE(focusName(), QStringLiteral("Label6_%1").arg(picked));
        // Going through all the chips also catches an old choice that stays marked beside the new
        // one.
        for (int other = 0; other < kChipCount; ++other)
            QCOMPARE(f.child<QLabel>(qPrintable(QStringLiteral("Label6_%1").arg(other)))
                         ->property("chosen")
                         .toBool(),
                     other == picked);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below, after
// the full class definition.
WHIRLAN_TEST_MAIN(KeyboardWindowTest)
#include "tst_keyboard_window.moc"
