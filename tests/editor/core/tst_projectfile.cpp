// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/projectfile.h"
#include "platform/core/rawfile.h"
#include "tests/support/filebytes.h"
#include "tests/support/readonlyfile.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// Every byte value occurs, including those above 7 that only foreign files hold.
PointColorTable patterned(int seed)
{
    PointColorTable PointColor{};
    // 13 is odd, so i * 13 takes 256 different values modulo 256 before it repeats. The seed
    // shifts the whole sequence: seed 1 gives 1, 14, 27 and so on. Two seeds below 256 therefore
    // differ at every index, and a cell left over from one pattern can't pass for a cell of
    // another.
    for (std::size_t i = 0; i < PointColor.size(); ++i)
        PointColor[i] = static_cast<std::uint8_t>((i * 13 + static_cast<std::size_t>(seed)) % 256);
    return PointColor;
}

// The picture as a project file holds it: kCellCount bytes from kFirstCell on, without the table's
// entries before and after the picture.
QByteArray cellBytes(const PointColorTable& PointColor)
{
    return bytesOf(PointColor, kFirstCell, kCellCount);
}

}  // namespace

// Each test works on real files in a QTemporaryDir of its own, removed when the test returns, so
// no test sees another's files. The result of a read or write is true on failure and carries the
// error, hence the negations where success is expected.
class ProjectFileTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripRestoresEveryCellAndNothingElse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pic.pov");
        const PointColorTable saved = patterned(1);
        QVERIFY(!writeProjectFile(path, saved));
        QCOMPARE(fileBytes(path), cellBytes(saved));

        // Loading starts from a table that differs from the saved one in every entry, so a skipped
        // cell or an overwritten border entry shows.
        PointColorTable loaded = patterned(99);
        QVERIFY(!readProjectFile(path, loaded));
        const PointColorTable untouched = patterned(99);
        QCOMPARE(loaded[0], untouched[0]);
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            QCOMPARE(loaded[static_cast<std::size_t>(cell)], saved[static_cast<std::size_t>(cell)]);
        for (std::size_t i = kLastCell + 1; i < loaded.size(); ++i)
            QCOMPARE(loaded[i], untouched[i]);
    }

    void cellNIsAtOffsetNMinus1()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("one.pov");
        // Marks in the first and last cell alone pin both ends of the layout: cell 1 at offset 0,
        // kLastCell at offset kCellCount - 1. The expected bytes are set by hand, independent of
        // cellBytes.
        PointColorTable PointColor{};
        PointColor[1] = 1;
        PointColor[kLastCell] = 5;
        QVERIFY(!writeProjectFile(path, PointColor));
        QByteArray expected(kCellCount, '\0');
        expected[0] = 1;
        expected[kCellCount - 1] = 5;
        QCOMPARE(fileBytes(path), expected);
    }

    void savingOverALongerFileKeepsItsTail()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("long.pov");
        const QByteArray tail("tail that a foreign tool left behind");
        // The filler has the length of a whole picture, so the tail starts right where the save
        // ends. A save that truncated the file first would lose it.
        QVERIFY(writeBytes(path, QByteArray(kCellCount, 'x') + tail));
        const PointColorTable saved = patterned(3);
        QVERIFY(!writeProjectFile(path, saved));
        QCOMPARE(fileBytes(path), cellBytes(saved) + tail);
        PointColorTable loaded{};
        // Reading stops after the last cell, so the extra bytes are no error.
        QVERIFY(!readProjectFile(path, loaded));
        QCOMPARE(cellBytes(loaded), cellBytes(saved));
    }

    // After reading, the picture is the file's content: cells beyond a short
    // file's end are 0, nothing of the picture before is left.
    void shortFilesLeaveTheOtherCellsOff_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("one ring") << 256;
        QTest::newRow("one byte short") << kCellCount - 1;
    }
    void shortFilesLeaveTheOtherCellsOff()
    {
        QFETCH(int, length);
        QTemporaryDir dir;
        const QString path = dir.filePath("short.pov");
        const QByteArray content = cellBytes(patterned(7)).left(length);
        QVERIFY(writeBytes(path, content));
        PointColorTable PointColor = patterned(50);
        QVERIFY(!readProjectFile(path, PointColor));
        QCOMPARE(fileBytes(path), content);  // reading never writes
        // A short file counts as a successful read. With length 256, cells 1 to 256 hold the
        // file's bytes and cells 257 to kLastCell are 0.
        QCOMPARE(cellBytes(PointColor), content + QByteArray(kCellCount - length, '\0'));
        QCOMPARE(PointColor[0], patterned(50)[0]);
    }

    void failuresCarryTheErrorNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("a folder") << "folder" << EISDIR;
        QTest::newRow("in a missing folder") << "missing/pic.pov" << ENOENT;
#ifdef _WIN32
        // A device name stands for the device in every folder on Windows.
        QTest::newRow("a device") << "NUL" << whirlan::platform::notARegularFileError();
#else
        QTest::newRow("a FIFO") << "fifo" << whirlan::platform::notARegularFileError();
#endif
    }
    void failuresCarryTheErrorNumber()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
#ifndef _WIN32
        // Opening a FIFO in the ordinary blocking way waits for the other end, which nothing here
        // opens. A read or write that did so would hang instead of returning the error.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0666) == 0);
#endif
        const QString path = dir.filePath(name);
        PointColorTable PointColor = patterned(2);
        const auto readFailure = readProjectFile(path, PointColor);
        QVERIFY(readFailure);
        QCOMPARE(readFailure->number, number);
        // The number and the description stand together with no separator.
        QCOMPARE(readFailure->text(), QString::number(number) + readFailure->description);
        // A failed read leaves the picture as it was; cells are not zeroed as they are for a short
        // file.
        QCOMPARE(cellBytes(PointColor), cellBytes(patterned(2)));
        const auto writeFailure = writeProjectFile(path, PointColor);
        QVERIFY(writeFailure);
        QCOMPARE(writeFailure->number, number);
        // The failed write has not replaced the folder or the FIFO with a regular file. The FIFO
        // check also holds where none was made, since isFile() is false for a missing path.
        QCOMPARE(QFileInfo(path).isDir(), name == "folder");
        QCOMPARE(QFileInfo(dir.filePath("fifo")).isFile(), false);
    }

    void readingAMissingFileFailsAndCreatesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("never.pov");
        PointColorTable PointColor = patterned(8);
        const auto failure = readProjectFile(path, PointColor);
        QVERIFY(failure);
        QCOMPARE(failure->number, ENOENT);
        // Opening for reading must not create the file, or a mistyped name would leave an empty
        // one behind.
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(cellBytes(PointColor), cellBytes(patterned(8)));
    }

    void readOnlyFileOpensButRefusesTheSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ro.pov");
        const QByteArray content = cellBytes(patterned(4));
        QVERIFY(writeBytes(path, content));
        const ReadOnlyFile readOnly(path);
        // Were the file still writable, the refusal expected below would prove nothing.
        QVERIFY(readOnly.isReadOnly());
        PointColorTable PointColor{};
        QVERIFY(!readProjectFile(path, PointColor));
        QCOMPARE(cellBytes(PointColor), content);
        // Seed 5 differs from the content in every byte, so even a partial write would show.
        const auto failure = writeProjectFile(path, patterned(5));
        QVERIFY(failure);
        QCOMPARE(failure->number, EACCES);
        QCOMPARE(fileBytes(path), content);
    }

    void listedNameIsTheNamePartOnly()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("sub/inner"));
        const QString path = dir.filePath("sub/inner/My Picture.POV");
        QVERIFY(writeBytes(path, "x"));
        QCOMPARE(listedFileName(path), QString("My Picture.POV"));
        // The name comes from the path alone: this file does not exist, yet its name is returned.
        QCOMPARE(listedFileName(dir.filePath("sub/never.pov")), QString("never.pov"));
    }

    // Characters that a name pattern would read as wildcards are plain
    // characters of a file name; the caption never names a neighbouring file.
    void listedNameIsNeverAnotherFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("neighbour");
        // As a pattern, [1] matches the single character 1, so a wildcard lookup of this name
        // would find pic1.pov.
        QTest::newRow("brackets") << "pic[1].pov"
                                  << "pic1.pov";
#ifndef _WIN32
        // Windows allows neither in a file name.
        QTest::newRow("star") << "a*.pov"
                              << "ab.pov";
        QTest::newRow("question mark") << "a?.pov"
                                       << "ab.pov";
#endif
    }
    void listedNameIsNeverAnotherFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, neighbour);
        QTemporaryDir dir;
        // Both files exist, so a lookup by pattern would have the wrong one to find.
        QVERIFY(writeBytes(dir.filePath(neighbour), "x"));
        QVERIFY(writeBytes(dir.filePath(name), "x"));
        QCOMPARE(listedFileName(dir.filePath(name)), name);
    }
};

WHIRLAN_TEST_MAIN(ProjectFileTest)
#include "tst_projectfile.moc"
