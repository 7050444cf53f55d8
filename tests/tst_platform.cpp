#include "platform/canvas.h"
#include "platform/rawfile.h"
#include "platform/rounding.h"
#include "platform/userdialogs.h"
#include "tests/support/filebytes.h"
#include "tests/support/readonlyfile.h"
#include "tests/support/testmain.h"

#include <QPainter>
#include <QTemporaryDir>
#include <cerrno>
#include <unistd.h>

using namespace platform;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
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

    // The stamped small circle must leave exactly the pixels of the painter's own circle.
    void stampedCircleMatchesPainter_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<double>("radius");
        QTest::newRow("dot") << 5 << 1.0;
        QTest::newRow("thin") << 1 << 3.0;
        QTest::newRow("wide") << 3 << 2.0;
    }
    void stampedCircleMatchesPainter()
    {
        QFETCH(int, penWidth);
        QFETCH(double, radius);
        Canvas fast(40, 40, 0);
        fast.setPenWidth(penWidth);
        QImage naive(40, 40, QImage::Format_RGB32);
        naive.fill(Qt::black);
        const QPoint centres[] = {{20, 20}, {0, 0}, {39, 5}, {7, 39}};
        for (const QPoint& p : centres) {
            fast.circle(p.x(), p.y(), radius, 0x00FFFF);
            QPainter painter(&naive);
            QPen pen(QColor(255, 255, 0));
            pen.setWidth(penWidth);
            painter.setPen(pen);
            painter.drawEllipse(QPointF(p), radius, radius);
        }
        QCOMPARE(fast.image(), naive);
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
