// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/canvas.h"
#include "platform/core/picturefile.h"
#include "tests/support/filebytes.h"
#include "tests/support/photographs.h"
#include "tests/support/pngwriter.h"
#include "tests/support/testmain.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// Checks how picture files are loaded: pixels against Qt's reader or against a whole decoding,
// memory against a limit, and damaged files against the failure they must give. The slots build
// PNG, JPEG or BMP bytes in memory, save them through write into one temporary directory and hand
// the path to load, loadPictureToDraw or weighPicture. Rows of a _data slot reach the slot of the
// same name through columns, so the names in addColumn and QFETCH must agree. PngKind travels in
// such columns, which is why it is declared a metatype here, ahead of its first use.
Q_DECLARE_METATYPE(PngKind)

using whirlan::platform::loadPicture;
using whirlan::platform::weighPicture;

namespace {

// Both texts are compared with what Failure::text() returns, the leading 4 included. This one is a
// beginning, to which the tests append the size and the rest of the sentence; kTruncated is
// compared whole.
const QString kTooLarge = QStringLiteral("4The picture is too large: ");
const QString kTruncated = QStringLiteral("4the file is truncated or corrupt");

// Samples that differ from pixel to pixel and row to row, so every filter
// and every pass of an interlaced file shows when it is undone wrongly.
PngSample varied(int bitDepth)
{
    // All bits a sample can have: 255 at depth 8, 65535 at 16. At depth 8 the first channel at (2,
    // 1) is (74 + 91) ^ 26 = 191. The mask is captured by value, so the sampler may outlive this
    // call.
    const int mask = (1 << bitDepth) - 1;
    return [mask](int x, int y, int c) { return ((x * 37 + y * 91 + c * 53) ^ (x * y * 13 + c)) & mask; };
}

// The outcome of one load: an empty failure means that the picture was loaded.
struct Loaded {
    std::optional<whirlan::platform::Failure> failure;
    QImage picture;
};

// Gathers loadPicture's returned failure and its output argument in one value. The default
// drawnAtMost is an invalid QSize, which the tests pass when they set no drawing size; the default
// limit is the library's own, so a test of the limit must pass its own.
Loaded load(const QString& path, QSize drawnAtMost = QSize(),
            std::int64_t limit = whirlan::platform::kPictureMemoryLimit)
{
    Loaded l;
    l.failure = loadPicture(path, l.picture, drawnAtMost, limit);
    return l;
}

}  // namespace

// The slots share m_dir and reuse file names from row to row, so a path stands for the bytes
// written last and must be read before the next write to that name.
class PictureFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the full path, or an empty string when the bytes could not be written, so a failed
    // write shows up as a failed load in the test that called it.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        return writeBytes(path, bytes) ? path : QString();
    }

private slots:
    // Every PNG kind a photograph comes as gives the very picture Qt's
    // reader gives (format, colour table, every pixel), so it is drawn, and
    // traced, the same to the last pixel of the canvas.
    void pngsDecodeAsQtsReaderDecodesThem_data()
    {
        QTest::addColumn<PngKind>("kind");
        const auto kind = [](int width, int height, int depth, int type, bool interlaced) {
            PngKind s;
            s.width = width, s.height = height, s.bitDepth = depth, s.colourType = type,
            s.interlaced = interlaced;
            return s;
        };
        QTest::newRow("grey 8") << kind(61, 47, 8, 0, false);
        QTest::newRow("grey 16") << kind(61, 47, 16, 0, false);
        QTest::newRow("RGB 8") << kind(61, 47, 8, 2, false);
        QTest::newRow("RGB 16") << kind(61, 47, 16, 2, false);
        QTest::newRow("grey and alpha 8") << kind(61, 47, 8, 4, false);
        QTest::newRow("grey and alpha 16") << kind(61, 47, 16, 4, false);
        QTest::newRow("RGBA 8") << kind(61, 47, 8, 6, false);
        QTest::newRow("RGBA 16") << kind(61, 47, 16, 6, false);
        QTest::newRow("interlaced RGB 8") << kind(61, 47, 8, 2, true);
        QTest::newRow("interlaced RGBA 16") << kind(61, 47, 16, 6, true);
        // In a picture 5 wide and 3 high some interlace passes hold a single pixel, and the third,
        // which starts at row 4, holds none at all.
        QTest::newRow("interlaced grey 8, narrower than a pass") << kind(5, 3, 8, 0, true);
        PngKind palette = kind(61, 47, 8, 3, false);
        // 200 entries of three bytes, the last wrapping at 256: entry 40 is 40, 215 and 24 (280 -
        // 256). The samples of varied(8) run up to 255, so some of them point past the last entry.
        for (int i = 0; i < 200; ++i) {
            palette.palette += char(i);
            palette.palette += char(255 - i);
            palette.palette += char(i * 7);
        }
        // Alpha for the first 100 entries; PNG takes the entries without one as opaque, so both
        // sorts occur in one picture.
        palette.transparency = QByteArray(100, '\x80');
        QTest::newRow("palette, some entries translucent, indices past it") << palette;
        // The row above holds its own copy of the kind, so changing it here affects the next row
        // alone.
        palette.interlaced = true;
        palette.transparency.clear();
        QTest::newRow("interlaced palette") << palette;
        QTest::newRow("RGB with a transparent colour (Qt's reader)") << [&] {
            PngKind s = kind(17, 9, 8, 2, false);
            // The length is given because the bytes include zeros, at the first of which a plain C
            // string would end. They are two bytes for each of red, green and blue.
            s.transparency = QByteArray("\x00\x01\x00\x02\x00\x03", 6);
            return s;
        }();
    }
    void pngsDecodeAsQtsReaderDecodesThem()
    {
        QFETCH(PngKind, kind);
        const QString path = write(QStringLiteral("kind.png"), makePng(kind, varied(kind.bitDepth)));
        QImageReader qtReader(path);
        const QImage expected = qtReader.read();
        // Without this check a file Qt cannot read would leave a null picture as the reference.
        QVERIFY2(!expected.isNull(), qPrintable(qtReader.errorString()));
        const Loaded got = load(path);
        QVERIFY(!got.failure);
        QCOMPARE(got.picture.format(), expected.format());
        QCOMPARE(got.picture.size(), expected.size());
        QCOMPARE(got.picture.colorTable(), expected.colorTable());
        // Bytes of a row that hold pixels, rounded up. Scan lines are padded to a multiple of four
        // bytes, and the padding may differ between equal pictures: 61 pixels of 8 bits give 61
        // bytes in a line of 64, and the last 3 are left out.
        const qsizetype rowBytes = (qsizetype(expected.width()) * expected.depth() + 7) / 8;
        for (int y = 0; y < expected.height(); ++y)
            QVERIFY2(std::memcmp(got.picture.constScanLine(y), expected.constScanLine(y), size_t(rowBytes)) ==
                         0,
                     qPrintable(QStringLiteral("row %1").arg(y)));

        // Drawn stretched and shifted, as a photograph is placed.
        whirlan::platform::Canvas fast(795, 722, 0x808080);
        whirlan::platform::Canvas qt(795, 722, 0x808080);
        // The placement runs from -37 to 862 across a canvas 795 wide, so the left and right edges
        // both cut the picture while it is enlarged.
        fast.paintStretched(got.picture, QRect(-37, 11, 900, 640));
        qt.paintStretched(expected, QRect(-37, 11, 900, 640));
        QCOMPARE(fast.image(), qt.image());
    }

    // A photograph drawn once (as the converter traces it) gets only the
    // pixels that drawing reads, in buffers that still hold the picture
    // before: drawn, it shows every pixel the whole picture shows, shrunk,
    // enlarged, cut by the canvas's edges or at its own size.
    void aPictureDrawnOnceDrawsAsTheWholeOne_data()
    {
        QTest::addColumn<PngKind>("kind");
        QTest::addColumn<QRect>("placement");
        const auto kind = [](int width, int height, int type, bool interlaced) {
            PngKind s;
            s.width = width, s.height = height, s.colourType = type, s.interlaced = interlaced;
            return s;
        };
        QTest::newRow("shrunk to about a third") << kind(1203, 997, 2, false) << QRect(60, 30, 401, 333);
        QTest::newRow("shrunk into the start placement")
            << kind(1024, 768, 2, false) << QRect(60, 30, 670, 670);
        QTest::newRow("enlarged") << kind(61, 47, 2, false) << QRect(60, 30, 670, 670);
        // 900 x 800 from (-37, -20) ends at 863 and 780, past the 795 x 722 canvas on the right
        // and below as well as on the left and above.
        QTest::newRow("cut by every edge") << kind(300, 200, 2, false) << QRect(-37, -20, 900, 800);
        QTest::newRow("at its own size") << kind(200, 150, 2, false) << QRect(10, 10, 200, 150);
        QTest::newRow("one column stretched") << kind(1, 300, 2, false) << QRect(100, 0, 5, 722);
        // Starts at x = 900, right of the canvas's 795 columns, so the drawing reads no pixel;
        // loading must still succeed and report the full size.
        QTest::newRow("beside the canvas") << kind(50, 50, 2, false) << QRect(900, 0, 100, 100);
        QTest::newRow("RGBA, decoded whole") << kind(61, 47, 6, false) << QRect(60, 30, 670, 670);
        QTest::newRow("interlaced, decoded whole") << kind(61, 47, 2, true) << QRect(60, 30, 670, 670);
    }
    void aPictureDrawnOnceDrawsAsTheWholeOne()
    {
        QFETCH(PngKind, kind);
        QFETCH(QRect, placement);
        const QSize canvasSize(795, 722);
        // Larger both ways than every picture in the rows (the largest is 1203 x 997) and filled
        // by another formula, so pixels left over from it would show if the second load failed to
        // replace one that is drawn.
        PngKind larger;
        larger.width = 1300, larger.height = 1000;
        const QString before =
            write(QStringLiteral("before.png"),
                  makePng(larger, [](int x, int y, int c) { return (x * 3 + y * 5 + c * 70) & 0xFF; }));
        const QString path = write(QStringLiteral("drawn.png"), makePng(kind, varied(8)));
        whirlan::platform::PictureBuffers buffers;
        QImage earlier;
        // The same buffers must go to both loads, this one first, or there would be no earlier
        // content to show through. The callback is handed a size and answers with the placement;
        // here it is fixed.
        QVERIFY(!whirlan::platform::loadPictureToDraw(
            before, earlier, buffers, {canvasSize, [](QSize) { return QRect(0, 0, 795, 722); }}));
        QImage once;
        QVERIFY(!whirlan::platform::loadPictureToDraw(path, once, buffers,
                                                      {canvasSize, [&](QSize) { return placement; }}));
        const Loaded whole = load(path);
        QVERIFY(!whole.failure);
        // The size is that of the whole picture even when few of its pixels were decoded, since
        // paintStretched scales from it.
        QCOMPARE(once.size(), whole.picture.size());
        whirlan::platform::Canvas fromOnce(canvasSize.width(), canvasSize.height(), 0x808080);
        whirlan::platform::Canvas fromWhole(canvasSize.width(), canvasSize.height(), 0x808080);
        // Drawn with the placement announced to the loader; another one could read pixels that
        // were never filled in. For the same reason the canvases are compared and not the two
        // pictures.
        fromOnce.paintStretched(once, placement);
        fromWhole.paintStretched(whole.picture, placement);
        QCOMPARE(fromOnce.image(), fromWhole.image());
    }

    // Rows below the part drawn (here the canvas's ten rows) are not
    // unfiltered, but a filter PNG does not have is still found there.
    void aDamagedRowBelowTheDrawnPartStillFails()
    {
        PngKind s;
        s.width = 40, s.height = 30;
        QByteArray rows = pngFilteredRows(s, varied(8), 0, 0, 1, 1);
        // A row is its filter byte and 3 x 40 sample bytes, 121 in all, so this is the filter byte
        // of the last row, row 29. PNG's filters are numbered 0 to 4.
        rows[rows.size() - (3 * s.width + 1)] = 7;
        // qCompress puts a four-byte length before the zlib stream; PNG wants the stream alone,
        // hence mid(4). The data still inflate in full, and the filter byte is what is wrong.
        const QByteArray png =
            pngHeader(s) + pngChunk("IDAT", qCompress(rows, 6).mid(4)) + pngChunk("IEND", QByteArray());
        const QString path = write(QStringLiteral("damaged.png"), png);
        whirlan::platform::PictureBuffers buffers;
        QImage picture;
        // Drawn at its own size on a canvas ten rows high, the picture shows rows 0 to 9, far
        // above the damaged one.
        const auto failure = whirlan::platform::loadPictureToDraw(
            path, picture, buffers, {QSize(795, 10), [](QSize) { return QRect(0, 0, 40, 30); }});
        // A load that wrongly succeeds gives an empty text here, which fails the comparison too.
        QCOMPARE(failure ? failure->text() : QString(), kTruncated);
    }

    // One rule for every format and depth: the memory the decoding holds,
    // known from the header, within the limit. At the limit a picture
    // loads, a byte below it is refused before anything is decoded.
    void theLimitHoldsOnBothSides_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("suffix");
        const auto png = [](int depth, int type) {
            PngKind s;
            s.width = 300, s.height = 200, s.bitDepth = depth, s.colourType = type;
            // A full 256 entries, so that every 8-bit sample has a colour.
            if (type == 3)
                s.palette = QByteArray(3 * 256, '\x40');
            return makePng(s, varied(depth));
        };
        QTest::newRow("PNG RGB 8") << png(8, 2) << "png";
        QTest::newRow("PNG RGB 16") << png(16, 2) << "png";
        QTest::newRow("PNG grey 8") << png(8, 0) << "png";
        QTest::newRow("PNG grey 16") << png(16, 0) << "png";
        QTest::newRow("PNG palette") << png(8, 3) << "png";
        QTest::newRow("JPEG") << jpegOf(quadrants(300, 200), false) << "jpg";
        QTest::newRow("progressive JPEG") << jpegOf(quadrants(300, 200), true) << "jpg";
        QTest::newRow("BMP") << [] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            quadrants(300, 200).save(&buffer, "BMP");
            return bytes;
        }() << "bmp";
    }
    void theLimitHoldsOnBothSides()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, suffix);
        const QString path = write(QStringLiteral("limit.") + suffix, file);
        // Weighed without a drawing size, and loaded below without one too: the weight depends on
        // that size, so the two calls must agree for the limit to be exact.
        const auto weight = weighPicture(path);
        QVERIFY(weight);
        QCOMPARE(weight->size, QSize(300, 200));
        const Loaded atLimit = load(path, QSize(), weight->memory);
        QVERIFY2(!atLimit.failure, qPrintable(atLimit.failure ? atLimit.failure->text() : QString()));
        // What is counted holds at least the file and the picture decoded.
        QVERIFY(weight->memory >= file.size() + atLimit.picture.sizeInBytes());
        // One byte less than the load above was given, so a check that is off by one in either
        // direction fails one of the two.
        const Loaded below = load(path, QSize(), weight->memory - 1);
        QVERIFY(below.failure);
        QVERIFY2(
            below.failure->text().startsWith(kTooLarge + QStringLiteral("300 x 200 pixels need more than")),
            qPrintable(below.failure->text()));
        QVERIFY(below.picture.isNull());
    }

    // A progressive JPEG keeps coefficients for its whole declared size, at
    // whatever scale it is decoded; its weight says so.
    void progressiveJpegsWeighTheirCoefficients()
    {
        const QImage picture = quadrants(800, 800);
        // Both are weighed for a drawing of 100 x 100, which keeps the decoded picture from hiding
        // the coefficients; the subtraction then cancels what the two weights share.
        const auto baseline = weighPicture(write("baseline.jpg", jpegOf(picture, false)), QSize(100, 100));
        const auto progressive =
            weighPicture(write("progressive.jpg", jpegOf(picture, true)), QSize(100, 100));
        QVERIFY(baseline && progressive);
        // 800 x 800 colour pixels: at least 2 bytes for every luma sample.
        QVERIFY(progressive->memory - baseline->memory >= 800 * 800 * 2);
    }

    // Headers that claim more than one picture may take are refused from the
    // header alone, at the default limit; the files are a few bytes.
    void hugeDeclaredSizesAreRefusedFromTheHeader_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("size");
        // A header with the claimed size, followed by 64 bytes that are no zlib stream and no end
        // chunk. Decoding could not succeed, so the message about the size shows that the refusal
        // came first.
        const auto header = [](int width, int height, int depth, int type) {
            PngKind s;
            s.width = width, s.height = height, s.bitDepth = depth, s.colourType = type;
            return pngHeader(s) + pngChunk("IDAT", QByteArray(64, 'x'));
        };
        QTest::newRow("PNG RGB 8, 400 megapixels") << header(20000, 20000, 8, 2) << "20000 x 20000";
        QTest::newRow("PNG RGB 16, 48 megapixels") << header(8000, 6000, 16, 2) << "8000 x 6000";
        // One byte a pixel would be 300 million bytes, under the limit, so this is refused only if
        // more than the bare grey samples is counted.
        QTest::newRow("PNG grey 8, 300 megapixels") << header(20000, 15000, 8, 0) << "20000 x 15000";
        QTest::newRow("PNG palette, 300 megapixels") << header(20000, 15000, 8, 3) << "20000 x 15000";
        QTest::newRow("progressive JPEG, 32000 x 32000")
            << claimingSize(jpegOf(quadrants(16, 16), true), 32000, 32000) << "32000 x 32000";
        // 65000 x 65000 is 4,225,000,000, beyond a signed 32-bit integer, so a size computed in 32
        // bits would overflow and might seem to fit.
        QTest::newRow("progressive JPEG, 65000 x 65000")
            << claimingSize(jpegOf(quadrants(16, 16), true), 65000, 65000) << "65000 x 65000";
    }
    void hugeDeclaredSizesAreRefusedFromTheHeader()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, size);
        // The drawing size of 1200 x 1200 would allow a smaller decoding, and the claim must be
        // refused all the same. PNG and JPEG rows share the suffix .pic, so the format has to be
        // told from the content.
        const Loaded got = load(write("huge.pic", file), QSize(1200, 1200));
        QVERIFY(got.failure);
        QCOMPARE(got.failure->text(),
                 kTooLarge + size + QStringLiteral(" pixels need more than the 512 MB a picture may take"));
    }

    // A file cut short, or whose data are damaged, is refused, never loaded
    // as far as it goes; with its end in place, bytes after it do no harm.
    void truncatedOrCorruptFilesFail_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        PngKind s;
        s.width = 64, s.height = 48;
        const QByteArray png = makePng(s, varied(8));
        const QByteArray jpeg = jpegOf(quadrants(64, 48), false);
        const QByteArray progressive = jpegOf(quadrants(64, 48), true);
        QTest::newRow("PNG, first half") << png.left(png.size() / 2) << kTruncated;
        // The end chunk is 12 bytes: length, type and checksum of four each, with no data.
        QTest::newRow("PNG without its end chunk") << png.left(png.size() - 12) << kTruncated;
        QByteArray damaged = png;
        // Four bytes of type name follow the index, so this is byte 16 of the compressed data. The
        // XOR with a nonzero value is sure to change it.
        damaged[damaged.indexOf("IDAT") + 20] ^= 0x55;
        QTest::newRow("PNG, image data damaged") << damaged << kTruncated;
        QTest::newRow("PNG, bytes after its end") << png + "trailing" << QString();
        QTest::newRow("JPEG, first half") << jpeg.left(jpeg.size() / 2) << kTruncated;
        // The end marker of a JPEG is its last two bytes.
        QTest::newRow("JPEG without its end marker") << jpeg.left(jpeg.size() - 2) << kTruncated;
        QTest::newRow("progressive JPEG, first half")
            << progressive.left(progressive.size() / 2) << kTruncated;
        QTest::newRow("JPEG, bytes after its end") << jpeg + "trailing" << QString();
    }
    void truncatedOrCorruptFilesFail()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        const Loaded got = load(write("cut.pic", file));
        QCOMPARE(got.failure ? got.failure->text() : QString(), text);
        // An empty expected text stands for success: the picture must be null exactly when a
        // failure is expected, so no half-decoded picture is handed out.
        QCOMPARE(got.picture.isNull(), !text.isEmpty());
    }

    // EXIF's eight orientations: the picture comes upright, turned and
    // mirrored as the camera was held, also when it is decoded smaller.
    void orientationIsApplied_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("drawnAtMost");
        for (int tag = 1; tag <= 8; ++tag)
            QTest::addRow("%d", tag) << tag << QSize();
        // Orientation 6 makes 256 x 128 into 128 x 256 upright; to fit 64 x 64 it comes as 32 x
        // 64.
        QTest::newRow("6, decoded at a quarter") << 6 << QSize(64, 64);
    }
    void orientationIsApplied()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, drawnAtMost);
        const int w = 256;
        const int h = 128;
        const QImage source = quadrants(w, h);
        const Loaded got =
            load(write("turned.jpg", withOrientation(jpegOf(source, false), orientation)), drawnAtMost);
        QVERIFY(!got.failure);
        // Orientations 5 to 8 swap width and height.
        const bool across = orientation >= 5;
        // How many times smaller the picture was decoded, taken along the source's width, which is
        // the shown height when the sides are swapped: 256 / 64 = 4 in the last row, and 1 where
        // no drawing size is given.
        const int scale = source.width() / (across ? got.picture.height() : got.picture.width());
        QCOMPARE(got.picture.size(), (across ? QSize(h, w) : QSize(w, h)) / scale);
        // Where each shown pixel comes from in the camera's picture.
        const auto from = [&](int x, int y) {
            // Works in full-size coordinates. With orientation 6 the shown point (32, 64) comes
            // from (64, 128 - 1 - 32) = (64, 95), in the lower left quarter of the source.
            switch (orientation) {
            case 2:
                return QPoint(w - 1 - x, y);
            case 3:
                return QPoint(w - 1 - x, h - 1 - y);
            case 4:
                return QPoint(x, h - 1 - y);
            case 5:
                return QPoint(y, x);
            case 6:
                return QPoint(y, h - 1 - x);
            case 7:
                return QPoint(w - 1 - y, h - 1 - x);
            case 8:
                return QPoint(w - 1 - y, x);
            default:
                return QPoint(x, y);
            }
        };
        const int shownWidth = across ? h : w;
        const int shownHeight = across ? w : h;
        // One point in the middle of each quarter, far from the borders between them, where
        // shrinking and JPEG blur the colours. A wrong turn or mirroring takes at least one point
        // from another quarter.
        for (const QPoint at :
             {QPoint(shownWidth / 4, shownHeight / 4), QPoint(3 * shownWidth / 4, shownHeight / 4),
              QPoint(shownWidth / 4, 3 * shownHeight / 4), QPoint(3 * shownWidth / 4, 3 * shownHeight / 4)}) {
            // The decoded picture may be smaller, so the point is scaled down: (32, 64) is read at
            // (8, 16) when the scale is 4.
            const QColor shown = got.picture.pixelColor(at / scale);
            const QColor meant = source.pixelColor(from(at.x(), at.y()));
            // JPEG is lossy, so each channel may be off by up to 39.
            QVERIFY2(std::abs(shown.red() - meant.red()) < 40 &&
                         std::abs(shown.green() - meant.green()) < 40 &&
                         std::abs(shown.blue() - meant.blue()) < 40,
                     qPrintable(QStringLiteral("at %1,%2: %3 for %4")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(shown.name(), meant.name())));
        }
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output has to
// be included here, after the class.
WHIRLAN_TEST_MAIN(PictureFileTest)
#include "tst_picturefile.moc"
