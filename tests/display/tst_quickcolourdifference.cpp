// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/colourdifference.h"
#include "display/quickcolourdifference.h"
#include "tests/support/testmain.h"

#include <QRandomGenerator>

#include <cmath>

using namespace whirlan::display;

class QuickColourDifferenceTest : public QObject {
    Q_OBJECT

private slots:
    // The quick difference stands in for CIEDE2000 in the dither's searches:
    // it must agree where its algebra differs most from the angles, on
    // greys (no hue), opposite hues, hues that cross 0 degrees and the
    // blue hues where the rotation term counts, as on random pairs of
    // faint and full light.
    void agreesWithCiede2000_data()
    {
        QTest::addColumn<QList<double>>("pair");
        QTest::newRow("two greys") << QList<double>{0.2, 0.2, 0.2, 0.5, 0.5, 0.5};
        QTest::newRow("grey and red") << QList<double>{0.3, 0.3, 0.3, 0.6, 0.1, 0.1};
        QTest::newRow("black and navy") << QList<double>{0, 0, 0, 0.005, 0.01, 0.05};
        QTest::newRow("navy and blue") << QList<double>{0.005, 0.01, 0.05, 0, 0, 1};
        QTest::newRow("near blues") << QList<double>{0.05, 0.08, 0.6, 0.07, 0.06, 0.65};
        QTest::newRow("magenta across 0 degrees") << QList<double>{0.6, 0.1, 0.35, 0.6, 0.12, 0.2};
        QTest::newRow("green and magenta") << QList<double>{0.1, 0.6, 0.1, 0.6, 0.1, 0.6};
        QTest::newRow("yellow and blue") << QList<double>{1, 1, 0, 0, 0, 1};
        QTest::newRow("the same colour") << QList<double>{0.3, 0.2, 0.1, 0.3, 0.2, 0.1};
        QRandomGenerator random(3);
        for (int i = 0; i < 40; ++i) {
            QList<double> pair;
            for (int c = 0; c < 6; ++c) {
                // Half of them faint, where the display's dark skies lie.
                const double v = random.generateDouble();
                pair << (i % 2 ? v : v * v * v * 0.2);
            }
            QTest::newRow(qPrintable(QStringLiteral("random %1").arg(i))) << pair;
        }
    }
    void agreesWithCiede2000()
    {
        QFETCH(QList<double>, pair);
        const double exact =
            ciede2000(labOfLight(pair[0], pair[1], pair[2]), labOfLight(pair[3], pair[4], pair[5]));
        const QuickLab p = quickLabOfLight(float(pair[0]), float(pair[1]), float(pair[2]));
        const QuickLab q = quickLabOfLight(float(pair[3]), float(pair[4]), float(pair[5]));
        const Lab slow = labOfLight(pair[0], pair[1], pair[2]);
        QVERIFY(std::abs(p.L - slow.L) < 1e-3 && std::abs(p.a - slow.a) < 1e-3 &&
                std::abs(p.b - slow.b) < 1e-3);
        const double quick = quickCiede2000(p, q);
        QVERIFY2(std::abs(quick - exact) <= 2e-3 * exact + 2e-3,
                 qPrintable(QStringLiteral("%1 instead of %2").arg(quick).arg(exact)));
        QVERIFY(std::abs(quickCiede2000(q, p) - quick) <= 1e-3 * quick + 1e-4);
    }
};

WHIRLAN_TEST_MAIN(QuickColourDifferenceTest)
#include "tst_quickcolourdifference.moc"
