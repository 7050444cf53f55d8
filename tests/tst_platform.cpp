#include "platform/canvas.h"
#include "platform/programfolder.h"
#include "platform/rawfile.h"
#include "platform/rounding.h"
#include "platform/userdialogs.h"
#include "tests/support/filebytes.h"
#include "tests/support/readonlyfile.h"
#include "tests/support/testmain.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QDir>
#include <cerrno>
#include <unistd.h>

using namespace platform;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    // A program finds what it ships with beside itself first (the build tree),
    // then in an installation's share/whirlan beside bin/.
    void programDataFileBesideProgramThenInstalled_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside only") << true << false << "bin/whitebmp.bmp";
        QTest::newRow("installed only") << false << true << "share/whirlan/whitebmp.bmp";
        QTest::newRow("both: beside wins") << true << true << "bin/whitebmp.bmp";
        QTest::newRow("neither: beside, for the missing-file rule") << false << false << "bin/whitebmp.bmp";
    }
    void programDataFileBesideProgramThenInstalled()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("bin") && QDir(root.path()).mkpath("share/whirlan"));
        if (beside)
            writeBytes(root.filePath("bin/whitebmp.bmp"), "b");
        if (installed)
            writeBytes(root.filePath("share/whirlan/whitebmp.bmp"), "i");
        QCOMPARE(programDataFile(root.filePath("bin"), "whitebmp.bmp"), root.filePath(expected));
    }

    void roundingGoesHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("397.5") << 397.5 << 398;
        QTest::newRow("66.5") << 66.5 << 66;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("saturates high") << 1e9 << 32767;
        QTest::newRow("saturates low") << -1e9 << -32768;
    }
    void roundingGoesHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int(roundToInt16(value)), expected);
    }

    void filterBecomesQtForm()
    {
        QCOMPARE(qtFilterFromDesign("Files *.JPG,*.BMP,*.GIF|*.jpg;*.bmp;*.gif"),
                 QString("Files *.JPG,*.BMP,*.GIF (*.jpg *.bmp *.gif)"));
        QCOMPARE(qtFilterFromDesign("Binary Memory Files *.BIN|*.bin"),
                 QString("Binary Memory Files *.BIN (*.bin)"));
    }

    void canvasKeepsPixelsAsBgr()
    {
        Canvas c(10, 10, 0x404040);
        QCOMPARE(c.pixel(3, 3), 0x404040);
        c.setPixel(3, 3, 0xFF0000);
        QCOMPARE(c.pixel(3, 3), 0xFF0000);
        QCOMPARE(qBlue(c.image().pixel(3, 3)), 255);
        QCOMPARE(c.pixel(-1, 0), -1);
        QCOMPARE(c.pixel(10, 0), -1);
    }

    void clearRestoresBackgroundPictureSnapshot()
    {
        Canvas c(20, 20, 0x404040);
        c.setPixel(1, 1, 0x0000FF);
        c.snapshotToBackgroundPicture();
        c.setPixel(2, 2, 0x00FF00);
        c.clear();
        QCOMPARE(c.pixel(1, 1), 0x0000FF);
        QCOMPARE(c.pixel(2, 2), 0x404040);
        c.clearBackgroundPicture();
        c.clear();
        QCOMPARE(c.pixel(1, 1), 0x404040);
    }

    // The stamped small circle must leave exactly the pixels of the plain
    // painter's circle: the outline for a thin pen, and for a pen that covers
    // the centre (the editor's dot) the solid disc that pen covers.
    void stampedCircleMatchesPainter_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("solid");
        QTest::newRow("dot") << 5 << 1.0 << true;
        QTest::newRow("pen just as wide as the circle") << 4 << 2.0 << true;
        QTest::newRow("thin") << 1 << 3.0 << false;
        QTest::newRow("wide") << 3 << 2.0 << false;
    }
    void stampedCircleMatchesPainter()
    {
        QFETCH(int, penWidth);
        QFETCH(double, radius);
        QFETCH(bool, solid);
        Canvas fast(40, 40, 0);
        fast.setPenWidth(penWidth);
        QImage reference(40, 40, QImage::Format_RGB32);
        reference.fill(Qt::black);
        const QColor yellow(255, 255, 0);
        const QPoint centres[] = {{20, 20}, {0, 0}, {39, 5}, {7, 39}};
        for (const QPoint& p : centres) {
            fast.circle(p.x(), p.y(), radius, 0x00FFFF);
            QPainter painter(&reference);
            if (solid) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(yellow);
                const double outer = radius + penWidth / 2.0;
                painter.drawEllipse(QPointF(p), outer, outer);
            } else {
                QPen pen(yellow);
                pen.setWidth(penWidth);
                painter.setPen(pen);
                painter.drawEllipse(QPointF(p), radius, radius);
            }
        }
        QCOMPARE(fast.image(), reference);
    }

    // The editor's dot: radius 1 with a 5-pixel pen is a solid 6 x 6 disc
    // without its corners, the cell's position just right of and below its
    // middle; the painter's own drawing of it is the same from either path.
    void dotIsSolid()
    {
        Canvas stamped(12, 12, 0);
        Canvas painted(12, 12, 0);
        stamped.setPenWidth(5);
        painted.setPenWidth(5);
        stamped.circle(6, 6, 1.0, 0xFFFFFF);
        painted.circle(QPointF(6, 6), 1.0, 0xFFFFFF);
        QCOMPARE(stamped.image(), painted.image());
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool inSquare = x >= 3 && x <= 8 && y >= 3 && y <= 8;
                const bool corner = (x == 3 || x == 8) && (y == 3 || y == 8);
                QCOMPARE(stamped.pixel(x, y) == 0xFFFFFF, inSquare && !corner);
            }
        }
    }

    void rawFileNeverTruncatesAndReportsErrno()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.bin");
        QVERIFY(writeBytes(path, "abcdef"));
        RawFile file;
        QVERIFY(file.openForUpdate(path));
        QVERIFY(file.write("XY", 2));
        QVERIFY(file.close());
        QCOMPARE(fileBytes(path), QByteArray("XYcdef"));

        RawFile missing;
        QVERIFY(!missing.openForReading(dir.filePath("nothing")));
        QCOMPARE(missing.lastFailure().number, ENOENT);
        QVERIFY(missing.lastFailure().text().startsWith(QString::number(ENOENT)));
        QVERIFY(!missing.lastFailure().text().contains(' ') ||
                missing.lastFailure().text().at(QString::number(ENOENT).size()) != ' ');
    }

    void rawFileOpensReadOnlyFileForReading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ro.bin");
        QVERIFY(writeBytes(path, "zz"));
        const ReadOnlyFile readOnly(path);
        QVERIFY(readOnly.isReadOnly());
        RawFile file;
        QVERIFY2(file.openForUpdate(path), qPrintable(file.lastFailure().text() + path));
        QVERIFY(file.isReadOnly());
        char b[2];
        QCOMPARE(file.read(b, 2), std::int64_t(2));
        QVERIFY(!file.write("q", 1));
        QCOMPARE(file.lastFailure().number, EACCES);
    }
};

WHIRLAN_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
