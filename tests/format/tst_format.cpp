// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/export.h"
#include "format/memoryimage.h"
#include "programmer/core/preview.h"
#include "tests/support/testmain.h"

#include <QRandomGenerator>

using namespace whirlan;
using namespace whirlan::editor;

// The export writes the memory image and the loader's preview reads it; both
// go through the shared layout, so a picture must come back LED for LED.
class TestFormat : public QObject {
    Q_OBJECT
private slots:
    // QCOMPARE returns from the test at its first mismatch, so one wrong LED ends the run and
    // later cells go unchecked.
    void exportedPictureLightsTheSameLedsInThePreview()
    {
        PointColorTable PointColor{};
        // The fixed seed gives the same picture on every run, so a failure can be repeated.
        // bounded(8) yields colour indexes 0 to 7.
        QRandomGenerator random(8192);
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            PointColor[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(random.bounded(8));

        // The offsets stay at their defaults because the loop below looks for each cell's LEDs in
        // the cell's own column.
        const ExportData data = buildExport(PointColor, ColourOffsets{});
        whirlan::programmer::LedSpotTable spots;
        whirlan::programmer::BuildPreviewGeometry(spots);
        whirlan::programmer::lightLeds(spots, data.image);

        // The LED colour that a cell's colour index switches on, as the display shows it.
        const ColorBitsTable ColorBits = makeColorBits();
        // The colour bits are active low: a 0 in a channel means that its LED is on.
        const auto shows = [&](std::uint8_t colour, whirlan::format::LedColour led) {
            switch (led) {
            case whirlan::format::LedColour::Red:
                return ColorBits[colour][static_cast<std::size_t>(LedChannel::Red)] == 0;
            case whirlan::format::LedColour::Blue:
                return ColorBits[colour][static_cast<std::size_t>(LedChannel::Blue)] == 0;
            case whirlan::format::LedColour::Green:
                return ColorBits[colour][static_cast<std::size_t>(LedChannel::Green)] == 0;
            }
            return false;
        };
        int lit = 0;
        // Columns count from 1, but rings count from 0.
        for (int column = 1; column <= whirlan::format::kColumnCount; ++column) {
            for (int ring = 0; ring < kRingCount; ++ring) {
                const std::uint8_t colour = PointColor[static_cast<std::size_t>(cellNumber(ring, column))];
                for (const auto led : {whirlan::format::LedColour::Red, whirlan::format::LedColour::Blue,
                                       whirlan::format::LedColour::Green}) {
                    const int row = whirlan::format::ledRow(ring, led);
                    // Mapping the row back to its colour must return the LED it was computed from.
                    QCOMPARE(whirlan::format::ledColourOfRow(row), led);
                    // Comparing for equality catches both a missing LED and one lit by mistake.
                    QCOMPARE(spots.at(column, row).Lit == 1, shows(colour, led));
                    lit += spots.at(column, row).Lit;
                }
            }
        }
        // Without this, an all-dark preview would pass if the expected colours were all dark too.
        QVERIFY(lit > 0);
    }

    void rowsAndBitsFollowTheLayout()
    {
        // Row 1 is the outermost ring's red LED, in bit 7 of a column's first byte.
        QCOMPARE(whirlan::format::ledRow(kRingCount - 1, whirlan::format::LedColour::Red), 1);
        // Ring 0's green LED has the last row, so row numbers grow from the outer ring inwards.
        QCOMPARE(whirlan::format::ledRow(0, whirlan::format::LedColour::Green),
                 whirlan::format::kLedRowCount);
        // A lit LED is a cleared bit, and each column takes 12 bytes. Column 2, row 1 is byte (2 -
        // 1) * 12 = 12, where clearing bit 7 of 0xFF leaves 0x7F. Column 256, row 96 is byte 255 *
        // 12 + 11 = 3071, where clearing bit 0 leaves 0xFE.
        whirlan::format::MemoryImage image = whirlan::format::darkImage();
        whirlan::format::setLit(image, 2, 1, true);
        whirlan::format::setLit(image, 256, 96, true);
        QCOMPARE(image[12], std::uint8_t(0x7F));
        QCOMPARE(image[3071], std::uint8_t(0xFE));
        QVERIFY(whirlan::format::isLit(image, 2, 1) && whirlan::format::isLit(image, 256, 96) &&
                !whirlan::format::isLit(image, 1, 1));
        // Switching the LED off must set its bit again and leave the byte's other seven as they
        // were.
        whirlan::format::setLit(image, 2, 1, false);
        QCOMPARE(image[12], whirlan::format::kDarkByte);
    }
};

WHIRLAN_TEST_MAIN(TestFormat)
#include "tst_format.moc"
