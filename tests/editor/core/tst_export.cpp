// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/export.h"
#include "editor/core/import.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// A picture with the listed cells lit (cell, colour); fill sets every cell first.
PointColorTable pictureWith(const QList<QPoint>& cells, int fill = 0)
{
    // Entries that belong to no cell stay 0 whatever the fill, which matters where whole tables
    // are compared.
    PointColorTable PointColor{};
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        PointColor[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(fill);
    // Runs after the fill so that listed cells override it; if a cell is listed twice, the later
    // entry wins. The cell number indexes the table directly, so it must be a valid cell.
    for (const QPoint& c : cells)
        PointColor[static_cast<std::size_t>(c.x())] = static_cast<std::uint8_t>(c.y());
    return PointColor;
}

QList<QByteArray> dumpLines(const QByteArray& dump)
{
    // Splitting on the line feed alone leaves the carriage return on each line for the tests to
    // check. The dump ends with a line feed, so the split yields one empty piece at the end, which
    // is dropped; lines[n] is then column n + 1.
    QList<QByteArray> lines = dump.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Cell numbers run ring by ring from 1, so this is 31 * 256 + 1 = 7937. Its three LEDs are the top
// three bits of the image's first byte.
constexpr int kRing31Sector1 = cellNumber(31, 1);

}  // namespace

// Lets QTest carry the struct in a data column. The macro has to stand outside any namespace and
// ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ColourOffsets)

class ExportTest : public QObject {
    Q_OBJECT
private slots:
    // The image, byte by byte: every byte not listed must be 255 (all dark).
    void imageBytes_data()
    {
        // Each row streams its values in the order of these columns, and QFETCH finds them by
        // name, so both must stay in step with imageBytes().
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::addColumn<int>("fill");
        QTest::addColumn<ColourOffsets>("offsets");
        QTest::addColumn<QList<QPoint>>("expected");  // (file offset, byte)
        QTest::addColumn<int>("others");

        const ColourOffsets none{};
        // A set bit is a dark LED: black gives 255 throughout and white gives 0.
        QTest::newRow("all black") << QList<QPoint>{} << 0 << none << QList<QPoint>{} << 255;
        QTest::newRow("all white") << QList<QPoint>{} << 7 << none << QList<QPoint>{} << 0;
        // Ring 0 has the last three of a column's 96 rows, bits 2..0 of byte 11. White clears all
        // three: 255 - 7 = 248.
        QTest::newRow("ring 0 sector 1 white")
            << QList<QPoint>{{1, 7}} << 0 << none << QList<QPoint>{{11, 248}} << 255;
        // Within a ring the rows run red, blue, green from the high bit down, so green clears only
        // bit 0: 254.
        QTest::newRow("ring 0 sector 1 green")
            << QList<QPoint>{{1, 3}} << 0 << none << QList<QPoint>{{11, 254}} << 255;
        QTest::newRow("ring 31 sector 1 red")
            << QList<QPoint>{{kRing31Sector1, 1}} << 0 << none << QList<QPoint>{{0, 127}} << 255;
        // Column 256 samples sector 256 + 1 = 257, which wraps to 1, so the red bit shows up in
        // its first byte, 255 * 12 = 3060. Column 1 now samples sector 2 and goes dark.
        QTest::newRow("GeneralOffset 1 wraps column 256 to sector 1")
            << QList<QPoint>{{kRing31Sector1, 1}} << 0 << ColourOffsets{1, 0, 0}
            << QList<QPoint>{{0, 255}, {3060, 127}} << 255;
        // The red row samples the sector shifted by BlueOffset, so the result matches the
        // GeneralOffset case although only this one row has moved.
        QTest::newRow("BlueOffset 1 moves the red row")
            << QList<QPoint>{{kRing31Sector1, 1}} << 0 << ColourOffsets{0, 0, 1}
            << QList<QPoint>{{0, 255}, {3060, 127}} << 255;
        // Green at sector 1: only the green row (row 3, bit 5) of column 256 samples it.
        QTest::newRow("GreenOffset 1 moves the green row")
            << QList<QPoint>{{kRing31Sector1, 3}} << 0 << ColourOffsets{0, 1, 0}
            << QList<QPoint>{{0, 255}, {3060, 223}} << 255;
        // Blue at sector 1 with BlueOffset 1: the blue row stays on the unshifted sector.
        QTest::newRow("blue row ignores BlueOffset")
            << QList<QPoint>{{kRing31Sector1, 5}} << 0 << ColourOffsets{0, 0, 1}
            << QList<QPoint>{{0, 191}, {3060, 255}} << 255;
        // Bits 7, 6 and 5 are cleared together: 255 - 224 = 31.
        QTest::newRow("colour 8 lights all three")
            << QList<QPoint>{{kRing31Sector1, 8}} << 0 << none << QList<QPoint>{{0, 31}} << 255;
        // No ColorBits row: every lookup fails and leaves its LED lit.
        QTest::newRow("colour 200 leaves its rows at 0")
            << QList<QPoint>{{kRing31Sector1, 200}} << 0 << none << QList<QPoint>{{0, 31}} << 255;
        // Ring 16 owns rows 46..48: byte 5, bits 2..0; column 2 starts at byte 12.
        QTest::newRow("ring 16 sector 2 white")
            << QList<QPoint>{{cellNumber(16, 2), 7}} << 0 << none << QList<QPoint>{{17, 248}} << 255;
    }
    void imageBytes()
    {
        QFETCH(QList<QPoint>, cells);
        QFETCH(int, fill);
        QFETCH(ColourOffsets, offsets);
        QFETCH(QList<QPoint>, expected);
        QFETCH(int, others);
        const ExportData data = buildExport(pictureWith(cells, fill), offsets);
        for (int at = 0; at < kMemoryImageSize; ++at) {
            // A listed offset overrides the default for the other bytes, so an unexpected change
            // anywhere in the image fails the row.
            int want = others;
            for (const QPoint& e : expected)
                if (e.x() == at)
                    want = e.y();
            if (data.image[static_cast<std::size_t>(at)] != want)
                QFAIL(qPrintable(QStringLiteral("byte %1 is %2, expected %3")
                                     .arg(at)
                                     .arg(data.image[static_cast<std::size_t>(at)])
                                     .arg(want)));
        }
    }

    void dumpLayout()
    {
        const ExportData black = buildExport(pictureWith({}), {});
        QVERIFY(black.dump.endsWith("\r\n"));
        const QList<QByteArray> lines = dumpLines(black.dump);
        QCOMPARE(lines.size(), kColumnCount);
        for (const QByteArray& line : lines)
            QVERIFY(line.endsWith('\r') && line.count('\r') == 1);
        // The length without the carriage return is the prefix plus 96 digits with a leading space
        // each: " 1: " is 4 + 192 = 196. Column numbers are not padded, so columns 10 and 100 add
        // one character each, giving 197 and 198.
        QCOMPARE(lines[0].size() - 1, 196);
        QCOMPARE(lines[9].size() - 1, 197);
        QCOMPARE(lines[99].size() - 1, 198);
        QCOMPARE(lines[255].size() - 1, 198);
        QByteArray ones;
        for (int i = 0; i < kLedRowCount; ++i)
            ones += " 1";
        QCOMPARE(lines[0], " 1: " + ones + "\r");
        QCOMPARE(lines[255], " 256: " + ones + "\r");

        const ExportData white = buildExport(pictureWith({}, 7), {});
        // The replacement touches only the digits, not the prefix, so the column number survives.
        QCOMPARE(dumpLines(white.dump)[41], " 42: " + QByteArray(ones).replace('1', '0') + "\r");
    }

    // The dump prints blue, green, red of the samples that feed the red, blue
    // and green rows.
    void dumpDigits_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<ColourOffsets>("offsets");
        QTest::addColumn<QByteArray>("line1Ring31");
        QTest::addColumn<QByteArray>("line256Ring31");
        QTest::newRow("red, offsets 0")
            << 1 << ColourOffsets{} << QByteArray(" 1 1 0") << QByteArray(" 1 1 1");
        // The red digit comes from the sample that feeds the green row, which BlueOffset does not
        // shift. The dump therefore stays as it was without offsets, while the image moves its red
        // row to column 256.
        QTest::newRow("red, BlueOffset 1")
            << 1 << ColourOffsets{0, 0, 1} << QByteArray(" 1 1 0") << QByteArray(" 1 1 1");
        QTest::newRow("red, GeneralOffset 1")
            << 1 << ColourOffsets{1, 0, 0} << QByteArray(" 1 1 1") << QByteArray(" 1 1 0");
        // Cyan lights blue and green. In column 1 those two digits still sample sector 1 and print
        // 0, while the red digit samples sector 2, which is black. Column 256 reaches sector 1
        // only through the red digit, and cyan has no red, so it prints 1.
        QTest::newRow("cyan, GreenOffset 1")
            << 4 << ColourOffsets{0, 1, 0} << QByteArray(" 0 0 1") << QByteArray(" 1 1 1");
        QTest::newRow("colour 8") << 8 << ColourOffsets{} << QByteArray(" 0 0 0") << QByteArray(" 1 1 1");
    }
    void dumpDigits()
    {
        QFETCH(int, colour);
        QFETCH(ColourOffsets, offsets);
        QFETCH(QByteArray, line1Ring31);
        QFETCH(QByteArray, line256Ring31);
        const ExportData data = buildExport(pictureWith({{kRing31Sector1, colour}}), offsets);
        const QList<QByteArray> lines = dumpLines(data.dump);
        // Ring 31 is printed first, so its three digits are the six characters after the prefix,
        // which is 4 characters long for column 1 and 6 for column 256.
        QCOMPARE(lines[0].mid(4, 6), line1Ring31);
        QCOMPARE(lines[255].mid(6, 6), line256Ring31);
        // Only ring 31 of those columns can differ from dark.
        QVERIFY(!lines[0].mid(10).contains('0'));
        // The search starts after the colon because column numbers such as 10 contain a 0
        // themselves.
        for (int i = 1; i < 255; ++i)
            QVERIFY2(!lines[i].mid(lines[i].indexOf(':') + 1).contains('0'), lines[i].constData());
    }

    void dumpDropsARingWithoutColorBitsRow()
    {
        // Ring 30 sector 3 holds 9: line 3 loses that ring's three digits.
        const ExportData data = buildExport(pictureWith({{cellNumber(30, 3), 9}}), {});
        const QList<QByteArray> lines = dumpLines(data.dump);
        // Three digits with their spaces are six characters. The next line keeps its full length,
        // so the loss stays within one column.
        QCOMPARE(lines[2].size() - 1, 196 - 6);
        QCOMPARE(lines[3].size() - 1, 196);
        // Column 3 starts at byte 2 * 12 = 24, and ring 30 owns bits 4..2 there: 255 - 28 = 227 =
        // 0xE3. The image keeps the ring's rows although the dump leaves its digits out.
        QCOMPARE(data.image[24], std::uint8_t(0xE3));  // rows 4..6 of column 3 lit
    }

    void samplingSectors_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<ColourOffsets>("offsets");
        QTest::addColumn<int>("P0");
        QTest::addColumn<int>("Pg");
        QTest::addColumn<int>("Pb");
        QTest::newRow("no offsets") << 17 << ColourOffsets{} << 17 << 17 << 17;
        // P0 is 1 - 127 = -126, plus 256 = 130. Pg and Pb add their own offset on top: -176 + 256
        // = 80.
        QTest::newRow("lowest sums") << 1 << ColourOffsets{-127, -50, -50} << 130 << 80 << 80;
        QTest::newRow("highest sums") << 256 << ColourOffsets{128, 50, 50} << 128 << 178 << 178;
        // The sum 200 + 100 = 300 wraps to 44 for P0; 300 - 50 = 250 is already in range, and 300
        // + 50 = 350 wraps to 94.
        QTest::newRow("Pg from unwrapped P0") << 200 << ColourOffsets{100, -50, 50} << 44 << 250 << 94;
        // Sectors count from 1, so 256 must stay 256, and a sum of 0 in the next row becomes 256
        // as well.
        QTest::newRow("exactly 256") << 255 << ColourOffsets{1, 0, 0} << 256 << 256 << 256;
        QTest::newRow("exactly 0") << 1 << ColourOffsets{-1, 0, 0} << 256 << 256 << 256;
        // Foreign offsets: reduced modulo 256 into 1..256.
        QTest::newRow("beyond one wrap") << 1 << ColourOffsets{600, -1000, 32767} << 89 << 113 << 88;
        // Pb sums to 256 - 32768 - 32768 = -65280, which does not fit in 16 bits, so the sums need
        // a wider type. It is a multiple of 256 and so gives sector 256.
        QTest::newRow("16-bit extremes") << 256 << ColourOffsets{-32768, 32767, -32768} << 256 << 255 << 256;
    }
    void samplingSectors()
    {
        QFETCH(int, column);
        QFETCH(ColourOffsets, offsets);
        QFETCH(int, P0);
        QFETCH(int, Pg);
        QFETCH(int, Pb);
        // Qualified because the test slot of the same name hides the function inside this class.
        const SamplingSectors s = whirlan::editor::samplingSectors(column, offsets);
        QCOMPARE(s.P0, P0);
        QCOMPARE(s.Pg, Pg);
        QCOMPARE(s.Pb, Pb);
    }

    // Offsets from a foreign file sample like their equivalent turn and never
    // read outside the picture (the sanitizers watch the table).
    void foreignOffsetsActAsTheirEquivalent()
    {
        PointColorTable picture = pictureWith({});
        // Cycles through colours 0..8 with neighbouring cells differing, so a sample taken one
        // sector off shows in the output.
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            picture[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(cell * 7 % 9);
        const ExportData foreign = buildExport(picture, ColourOffsets{-32768, 32767, 300});
        // Modulo 256, -32768 is 0, 32767 is -1 and 300 is 44.
        const ExportData equivalent = buildExport(picture, ColourOffsets{0, -1, 44});
        QCOMPARE(foreign.image, equivalent.image);
        QCOMPARE(foreign.dump, equivalent.dump);
    }

    void writesImageFromTheFirstByte_data()
    {
        QTest::addColumn<QByteArray>("before");
        // An empty value means that no file is created beforehand.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("shorter") << QByteArray(100, 'x');
        QTest::newRow("longer") << QByteArray(4000, 'x');
    }
    void writesImageFromTheFirstByte()
    {
        QFETCH(QByteArray, before);
        QTemporaryDir dir;
        const QString image = dir.filePath("pic.bin");
        const QString dump = dir.filePath("debug.txt");
        if (!before.isEmpty())
            QVERIFY(writeBytes(image, before));
        QVERIFY(writeBytes(dump, QByteArray(50000, 'y')));
        const ExportData data = buildExport(pictureWith({{kRing31Sector1, 1}}), {});
        // The second round writes over the first one's output, so appending instead of overwriting
        // would show.
        for (int round = 0; round < 2; ++round) {
            const ExportFailures failures = writeExport(image, dump, data);
            QVERIFY(!failures.image && !failures.dump);
            const QByteArray written = fileBytes(image);
            // The image is written over the start of the file without truncating it: a 4000-byte
            // file keeps its size and its last 928 bytes, while a 100-byte one grows to 3072.
            QCOMPARE(written.size(), std::max<int>(kMemoryImageSize, before.size()));
            QCOMPARE(written.left(kMemoryImageSize), bytesOf(data.image));
            QCOMPARE(written.mid(kMemoryImageSize), before.mid(kMemoryImageSize));
            // Unlike the image, the dump replaces the old content entirely.
            QCOMPARE(fileBytes(dump), data.dump);
        }
    }

    void eachFileIsWrittenWhateverHappensToTheOther()
    {
        QTemporaryDir dir;
        const QString missingFolder = dir.filePath("no/such/folder/");
        const ExportData data = buildExport(pictureWith({}), {});

        ExportFailures f = writeExport(missingFolder + "pic.bin", dir.filePath("debug.txt"), data);
        QVERIFY(f.image);
        QCOMPARE(f.image->number, ENOENT);
        QVERIFY(!f.dump);
        QCOMPARE(fileBytes(dir.filePath("debug.txt")), data.dump);

        // The first call could not create pic.bin, so the file checked below comes from this call
        // alone.
        f = writeExport(dir.filePath("pic.bin"), missingFolder + "debug.txt", data);
        QVERIFY(!f.image);
        QVERIFY(f.dump);
        QCOMPARE(fileBytes(dir.filePath("pic.bin")).size(), kMemoryImageSize);
    }

    // The import runs the export backwards: random pictures of colours 0..7
    // come back cell for cell, and random images (any bits at all) export
    // back to themselves, so no image needs refusing for its content.
    void importInvertsTheExport_data()
    {
        QTest::addColumn<ColourOffsets>("offsets");
        QTest::newRow("none") << ColourOffsets{};
        QTest::newRow("dialog's lowest") << ColourOffsets{-127, -50, -50};
        QTest::newRow("dialog's highest") << ColourOffsets{128, 50, 50};
        QTest::newRow("mixed") << ColourOffsets{-3, 17, -41};
        QTest::newRow("foreign file's extremes") << ColourOffsets{-32768, 32767, 300};
    }
    void importInvertsTheExport()
    {
        QFETCH(ColourOffsets, offsets);
        // Seeded from the offsets, so each data row gets the same pictures on every run and a
        // failure can be repeated.
        QRandomGenerator random(std::uint32_t(offsets.GeneralOffset * 31 + offsets.BlueOffset));
        for (int round = 0; round < 8; ++round) {
            PointColorTable picture{};
            for (int cell = kFirstCell; cell <= kLastCell; ++cell)
                picture[std::size_t(cell)] = std::uint8_t(random.bounded(8));
            // Colours 0..7 each light a different combination of the three LEDs, so nothing is
            // lost on the way. The whole table is compared, so the import must also leave the
            // entries outside the cells at 0.
            QCOMPARE(pictureFromImage(buildExport(picture, offsets).image, offsets), picture);

            MemoryImage image{};
            for (std::uint8_t& byte : image)
                byte = std::uint8_t(random.bounded(256));
            // The other direction works for any bytes because 8192 cells of three bits fill the
            // 3072 bytes exactly, with no spare bits to lose.
            QCOMPARE(buildExport(pictureFromImage(image, offsets), offsets).image, image);
        }
    }

    // Colour 8 and above light every LED, as white does.
    void importGivesWhiteForColoursBeyondThePalette()
    {
        const PointColorTable picture = pictureWith({{1, 8}, {2, 9}, {3, 255}, {4, 7}});
        // The image holds only three bits per cell, so 8, 9 and 255 cannot be told from 7 once
        // exported.
        const PointColorTable back = pictureFromImage(buildExport(picture, {}).image, {});
        QCOMPARE(back, pictureWith({{1, 7}, {2, 7}, {3, 7}, {4, 7}}));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc include after this line is needed to
// supply its meta-object code.
WHIRLAN_TEST_MAIN(ExportTest)
#include "tst_export.moc"
