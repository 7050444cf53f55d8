// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/export.h"
#include "format/memoryimage.h"
#include "programmer/preview.h"
#include "tests/support/testmain.h"

#include <QRandomGenerator>

using namespace whirlan;

// The export writes the memory image and the loader's preview reads it; both
// go through the shared layout, so a picture must come back LED for LED.
class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void exportedPictureLightsTheSameLedsInThePreview()
    {
        PointColorTable PointColor{};
        QRandomGenerator random(8192);
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            PointColor[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(random.bounded(8));

        const ExportData data = buildExport(PointColor, ColourOffsets{});
        programmer::LedSpotTable spots;
        programmer::BuildPreviewGeometry(spots);
        programmer::lightLeds(spots, data.image);

        // The LED colour that a cell's colour index switches on, as the display shows it.
        const ColorBitsTable ColorBits = makeColorBits();
        const auto shows = [&](std::uint8_t colour, format::LedColour led) {
            switch (led) {
            case format::LedColour::Red:
                return ColorBits[colour][static_cast<std::size_t>(LedChannel::Red)] == 0;
            case format::LedColour::Blue:
                return ColorBits[colour][static_cast<std::size_t>(LedChannel::Blue)] == 0;
            case format::LedColour::Green:
                return ColorBits[colour][static_cast<std::size_t>(LedChannel::Green)] == 0;
            }
            return false;
        };
        int lit = 0;
        for (int column = 1; column <= format::kColumnCount; ++column) {
            for (int ring = 0; ring < kRingCount; ++ring) {
                const std::uint8_t colour = PointColor[static_cast<std::size_t>(cellNumber(ring, column))];
                for (const auto led :
                     {format::LedColour::Red, format::LedColour::Blue, format::LedColour::Green}) {
                    const int row = format::ledRow(ring, led);
                    QCOMPARE(format::ledColourOfRow(row), led);
                    QCOMPARE(spots.at(column, row).Lit == 1, shows(colour, led));
                    lit += spots.at(column, row).Lit;
                }
            }
        }
        QVERIFY(lit > 0);
    }

    void rowsAndBitsFollowTheLayout()
    {
        // Row 1 is the outermost ring's red LED, in bit 7 of a column's first byte.
        QCOMPARE(format::ledRow(kRingCount - 1, format::LedColour::Red), 1);
        QCOMPARE(format::ledRow(0, format::LedColour::Green), format::kLedRowCount);
        format::MemoryImage image = format::darkImage();
        format::setLit(image, 2, 1, true);
        format::setLit(image, 256, 96, true);
        QCOMPARE(image[12], std::uint8_t(0x7F));
        QCOMPARE(image[3071], std::uint8_t(0xFE));
        QVERIFY(format::isLit(image, 2, 1) && format::isLit(image, 256, 96) && !format::isLit(image, 1, 1));
        format::setLit(image, 2, 1, false);
        QCOMPARE(image[12], format::kDarkByte);
    }
};

WHIRLAN_TEST_MAIN(TestFormat)
#include "tst_format.moc"
