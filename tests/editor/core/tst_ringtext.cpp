// SPDX-License-Identifier: GPL-3.0-or-later
// Text along a ring lands where the font's own rendering of it, laid along
// the arc, covers the dots.
#include "editor/core/geometry.h"
#include "editor/core/ringtext.h"
#include "tests/support/testmain.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The expected rendering is drawn at this many pixels per canvas pixel,
// around the centre of an image this many canvas pixels wide.
constexpr int kScale = 2;
constexpr int kHalfWidth = 400;

double dotRadius(int ring)
{
    return 24 + 10 * ring;
}

// A dot's place around the centre at zoom 1, as the canvas shows it.
QPointF dotPlace(int cell)
{
    const double angle = (sectorOfCell(cell) - 1) * 0.0245436926061703 + 0.01;
    return dotRadius(ringOfCell(cell)) * QPointF(std::cos(angle), std::sin(angle));
}

// The text drawn the plain way: one character at a time, its outline from
// QPainterPath::addText, placed at the advance of the text before it, stood
// upright on the arc with a rotated painter and filled. Its capitals reach
// from the band's inner edge to its outer edge.
QImage renderAlongTheArc(const RingText& t)
{
    QFont font(t.fontFamily);
    font.setPixelSize(512);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    const int height = ringTextHeight(t.heightInRings, t.outerRing);
    const double inner = dotRadius(t.outerRing - height + 1) - 5;
    const double outer = dotRadius(t.outerRing) + 5;
    const double scale = (outer - inner) / metrics.capHeight();
    const bool feetInward = t.feet == TextFeet::TowardCentre;
    const double width = metrics.horizontalAdvance(t.text);

    QImage image(2 * kHalfWidth * kScale, 2 * kHalfWidth * kScale, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < t.text.size(); ++i) {
        // Kerning moves a character against the one before it, so it starts
        // its own advance before the end of the text up to it.
        const double advance = metrics.horizontalAdvance(t.text.at(i));
        const double start = metrics.horizontalAdvance(t.text.left(i + 1)) - advance;
        const double middle = start + advance / 2;
        const double along = (middle - width / 2) * scale / ((inner + outer) / 2);
        const double angle = t.centreDegrees * kPi / 180 + (feetInward ? along : -along);
        const double base = feetInward ? inner : outer;
        QTransform place;
        place.translate(kScale * (kHalfWidth + base * std::cos(angle)),
                        kScale * (kHalfWidth + base * std::sin(angle)));
        place.rotate(angle * 180 / kPi + (feetInward ? 90 : -90));
        place.scale(kScale * scale, kScale * scale);
        place.translate(-middle, 0);
        QPainterPath glyph;
        glyph.addText(QPointF(start, 0), font, t.text.mid(i, 1));
        painter.setTransform(place);
        painter.fillPath(glyph, Qt::white);
    }
    return image;
}

struct Prediction {
    std::set<int> lit;
    std::set<int> dark;  // the rest, except cells too close to an edge to call
};

// A cell is called lit or dark when the rendering agrees a canvas pixel around its dot.
Prediction predict(const QImage& rendering)
{
    Prediction p;
    for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
        const QPointF at = kScale * (dotPlace(cell) + QPointF(kHalfWidth, kHalfWidth));
        int litPixels = 0;
        int pixels = 0;
        for (int dy = -kScale; dy <= kScale; ++dy)
            for (int dx = -kScale; dx <= kScale; ++dx, ++pixels)
                litPixels += qGray(rendering.pixel(int(at.x()) + dx, int(at.y()) + dy)) > 127;
        if (litPixels == pixels)
            p.lit.insert(cell);
        else if (litPixels == 0)
            p.dark.insert(cell);
    }
    return p;
}

}  // namespace

Q_DECLARE_METATYPE(whirlan::editor::TextFeet)

class RingTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains(QStringLiteral("Liberation Sans")) &&
                     families.contains(QStringLiteral("Liberation Serif")),
                 "the test needs fonts-liberation2");
    }

    void textLandsWhereTheFontCoversTheDots_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("outerRing");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<TextFeet>("feet");
        QTest::newRow("a name over the top")
            << "Whirlan"
            << "Liberation Sans" << 8 << 31 << 270.0 << TextFeet::TowardCentre;
        QTest::newRow("under the bottom, feet to the rim")
            << "POV 42"
            << "Liberation Serif" << 10 << 27 << 90.0 << TextFeet::TowardRim;
        QTest::newRow("descenders past the band, across sector 1")
            << "jog"
            << "Liberation Sans" << 6 << 20 << 2.0 << TextFeet::TowardCentre;
        QTest::newRow("a band cut at ring 0")
            << "Aha"
            << "Liberation Sans" << 20 << 9 << 200.0 << TextFeet::TowardCentre;
    }
    void textLandsWhereTheFontCoversTheDots()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, height);
        QFETCH(int, outerRing);
        QFETCH(double, degrees);
        QFETCH(TextFeet, feet);
        const RingText ringText{text, family, height, outerRing, degrees, feet};
        const Prediction expected = predict(renderAlongTheArc(ringText));
        const std::vector<int> cells = ringTextCells(ringText);
        QVERIFY(std::is_sorted(cells.begin(), cells.end()));
        const std::set<int> lit(cells.begin(), cells.end());

        QVERIFY2(expected.lit.size() > 30, qPrintable(QString::number(expected.lit.size())));
        // Cells within a pixel of a glyph's edge are not called either way;
        // there are fewer of them than there are lit cells.
        QVERIFY(kCellCount - expected.lit.size() - expected.dark.size() <= lit.size());
        for (const int cell : expected.lit)
            QVERIFY2(lit.count(cell), qPrintable(QStringLiteral("cell %1 stays dark").arg(cell)));
        for (const int cell : expected.dark)
            QVERIFY2(!lit.count(cell), qPrintable(QStringLiteral("cell %1 is lit").arg(cell)));
    }

    // An upright capital I at the top is one sector wide and exactly the
    // band's rings tall; the text reads left to right both ways up.
    void lettersStandUprightInTheirBand()
    {
        const RingText bar{QStringLiteral("I"),   QStringLiteral("Liberation Sans"), 8, 30, 270.0,
                           TextFeet::TowardCentre};
        std::set<int> rings;
        std::set<int> sectors;
        for (const int cell : ringTextCells(bar)) {
            rings.insert(ringOfCell(cell));
            sectors.insert(sectorOfCell(cell));
        }
        QCOMPARE(rings, (std::set<int>{23, 24, 25, 26, 27, 28, 29, 30}));
        QVERIFY(sectors.size() <= 2);
        QVERIFY(*sectors.begin() >= 190 && *sectors.rbegin() <= 196);

        for (const auto& [degrees, feet] :
             {std::pair{270.0, TextFeet::TowardCentre}, {90.0, TextFeet::TowardRim}}) {
            const RingText word{
                QStringLiteral("L I"), QStringLiteral("Liberation Sans"), 8, 31, degrees, feet};
            const std::vector<int> cells = ringTextCells(word);
            QVERIFY(!cells.empty());
            // The L's foot points right, toward the I: the L's cells on its
            // own foot ring lie left of the middle of the screen.
            double leftmost = 1e9;
            double rightmost = -1e9;
            for (const int cell : cells) {
                leftmost = std::min(leftmost, dotPlace(cell).x());
                rightmost = std::max(rightmost, dotPlace(cell).x());
            }
            QVERIFY(leftmost < -20 && rightmost > 20);
            int leftOfMiddle = 0;
            for (const int cell : cells)
                leftOfMiddle += dotPlace(cell).x() < 0;
            // The L has the more ink, and it comes first.
            QVERIFY2(leftOfMiddle > int(cells.size()) / 2, qPrintable(QString::number(degrees)));
        }
    }

    void nothingToWrite()
    {
        QVERIFY(ringTextCells(RingText{QString(), QStringLiteral("Liberation Sans")}).empty());
        QVERIFY(ringTextCells(RingText{QStringLiteral("   "), QStringLiteral("Liberation Sans")}).empty());
        QCOMPARE(ringTextHeight(40, 31), 32);
        QCOMPARE(ringTextHeight(8, 3), 4);
        QCOMPARE(ringTextHeight(0, 31), 1);
    }
    // A text longer than its ring is laid as far as it fits once round:
    // the cells are those of the letters that fit, which fit whole, and one
    // letter more would not.
    void aTextLongerThanItsRingIsCutWhereItFits_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("outerRing");
        QTest::newRow("tall letters on the outer ring") << 8 << 31;
        QTest::newRow("small letters near the centre") << 3 << 6;
    }
    void aTextLongerThanItsRingIsCutWhereItFits()
    {
        QFETCH(int, height);
        QFETCH(int, outerRing);
        RingText text{QString(400, QLatin1Char('W')), QStringLiteral("Liberation Sans"), height, outerRing};
        const RingTextFit fit = ringTextFit(text);
        QCOMPARE(fit.letters, 400);
        QVERIFY2(fit.fitting > 3 && fit.fitting < 400, qPrintable(QString::number(fit.fitting)));
        RingText fitting = text;
        fitting.text = text.text.left(fit.fitting);
        QVERIFY(ringTextFit(fitting).fitsWhole());
        QCOMPARE(ringTextCells(text), ringTextCells(fitting));
        RingText oneMore = text;
        oneMore.text = text.text.left(fit.fitting + 1);
        QCOMPARE(ringTextFit(oneMore).fitting, fit.fitting);

        // Letters are what the cursor steps over, not UTF-16 units.
        const QString faces = QString::fromUtf8("\xF0\x9F\x99\x82").repeated(3);
        QCOMPARE(ringTextFit(RingText{faces, QStringLiteral("Liberation Sans")}).letters, 3);
        QVERIFY(ringTextFit(RingText{QStringLiteral("POV"), QStringLiteral("Liberation Sans")}).fitsWhole());
        QCOMPARE(ringTextFit(RingText{}).letters, 0);
    }

    // The outline is every cell touching a letter, across sector 256 to 1,
    // never past ring 0 or 31, and never a letter itself.
    void theOutlineTouchesTheLetters_data()
    {
        QTest::addColumn<std::vector<int>>("letters");
        QTest::addColumn<std::vector<int>>("outline");
        QTest::newRow("one dot") << std::vector<int>{cellNumber(10, 100)}
                                 << std::vector<int>{cellNumber(9, 99),   cellNumber(9, 100),
                                                     cellNumber(9, 101),  cellNumber(10, 99),
                                                     cellNumber(10, 101), cellNumber(11, 99),
                                                     cellNumber(11, 100), cellNumber(11, 101)};
        QTest::newRow("ring 0") << std::vector<int>{cellNumber(0, 5)}
                                << std::vector<int>{cellNumber(0, 4), cellNumber(0, 6), cellNumber(1, 4),
                                                    cellNumber(1, 5), cellNumber(1, 6)};
        QTest::newRow("ring 31 at sector 256")
            << std::vector<int>{cellNumber(31, 256)}
            << std::vector<int>{cellNumber(30, 1), cellNumber(30, 255), cellNumber(30, 256),
                                cellNumber(31, 1), cellNumber(31, 255)};
        QTest::newRow("two side by side")
            << std::vector<int>{cellNumber(5, 1), cellNumber(5, 2)}
            << std::vector<int>{cellNumber(4, 1), cellNumber(4, 2),   cellNumber(4, 3), cellNumber(4, 256),
                                cellNumber(5, 3), cellNumber(5, 256), cellNumber(6, 1), cellNumber(6, 2),
                                cellNumber(6, 3), cellNumber(6, 256)};
    }
    void theOutlineTouchesTheLetters()
    {
        QFETCH(std::vector<int>, letters);
        QFETCH(std::vector<int>, outline);
        std::sort(outline.begin(), outline.end());
        QCOMPARE(ringTextOutline(letters), outline);
    }

    // Written with an outline, the outline's dots come first, so that the
    // letters of one image of the text win over the outline of another.
    void theOutlineIsSetBeforeTheLetters()
    {
        RingText text{QStringLiteral("OK"), QStringLiteral("Liberation Sans"), 8, 31};
        text.outlineColour = 0;
        const std::vector<int> letters = ringTextCells(text);
        const std::vector<int> outline = ringTextOutline(letters);
        const std::vector<RingTextDot> dots = ringTextDots(text, 7);
        QCOMPARE(dots.size(), outline.size() + letters.size());
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const bool isOutline = i < outline.size();
            QCOMPARE(dots[i].cell, isOutline ? outline[i] : letters[i - outline.size()]);
            QCOMPARE(int(dots[i].colour), isOutline ? 0 : 7);
        }
        text.outlineColour.reset();
        QCOMPARE(ringTextDots(text, 7).size(), letters.size());
    }
};

WHIRLAN_TEST_MAIN(RingTextTest)
#include "tst_ringtext.moc"
