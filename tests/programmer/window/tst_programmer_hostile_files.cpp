// SPDX-License-Identifier: GPL-3.0-or-later
// The loader given memory image files that are not what they seem, through
// "Load File" (the preview) and "Program Chip" (the run against the display
// simulator). A file it cannot read is refused in the failure box at once,
// never waited on: the preview keeps its picture and the run stops before
// the port opens. What it can read is previewed and programmed, a file of
// another length than a memory image with a warning. No file is ever created
// or changed.

#include "platform/core/canvas.h"
#include "platform/core/rawfile.h"
#include "tests/support/filebytes.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/simulator.h"
#include "tests/support/testmain.h"

#include <QTemporaryDir>

#include <cerrno>

namespace {

// All dark but the red LED of ring 31 in column 1: one red dot.
QByteArray redDotImage()
{
    QByteArray image(3072, '\xFF');
    image[0] = '\x7F';
    return image;
}

}  // namespace

class ProgrammerHostileFilesTest : public QObject {
    Q_OBJECT
private slots:
    void hostileImageFiles_data()
    {
        QTest::addColumn<QString>("kind");  // as makeEntry makes it
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("failure");  // empty: previewed and programmed
        QTest::addColumn<QString>("warning");  // at the preview
        const QByteArray red = redDotImage();
        const QString refused = errnoText(whirlan::platform::notARegularFileError());
        const QString none;
        QTest::newRow("missing") << "missing" << red << errnoText(ENOENT) << none;
        QTest::newRow("short: the rest dark")
            << "file" << red.left(100) << none
            << "image.bin holds 100 bytes, not the 3072 of a memory image; the missing bytes count as 0xFF "
               "(all LEDs dark).";
        QTest::newRow("long: the first 3072 bytes") << "file" << red + QByteArray(1000, '\0') << none
                                                    << "image.bin is longer than the 3072 bytes of a memory "
                                                       "image; only its first 3072 bytes are used.";
        QTest::newRow("read-only") << "read-only file" << red << none << none;
        QTest::newRow("link to a file") << "link to file" << red << none << none;
        QTest::newRow("folder") << "folder" << red << errnoText(EISDIR) << none;
        QTest::newRow("FIFO") << "fifo" << red << refused << none;
        QTest::newRow("link to a FIFO") << "link to fifo" << red << refused << none;
        QTest::newRow("device") << "/dev/zero" << red << refused << none;
    }
    void hostileImageFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, failure);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("zero.bin"), QByteArray(3072, '\0')));
        QVERIFY(writeBytes(dir.filePath("red.bin"), redDotImage()));
        QByteArray earlier(3072, '\xFF');
        earlier[12] = '\xFE';
        QVERIFY(writeBytes(dir.filePath("earlier.bin"), earlier));
        // The device starts all zero, so what the run wrote shows.
        Simulator sim;
        QVERIFY(sim.start({"--load", dir.filePath("zero.bin")}));
        sim.becomePortOne();

        LoaderWindowFixture f;
        f.loadFile(dir.filePath("red.bin"));
        const QImage redDot = f.window.previewWindow().canvas().image();
        f.loadFile(dir.filePath("earlier.bin"));
        const QImage earlierPicture = f.window.previewWindow().canvas().image();
        QVERIFY(redDot != earlierPicture);
        QVERIFY(f.dialogs.messages.empty());

        QVERIFY(QDir(dir.path()).mkdir("files"));
        // Open to whoever reads the file, down to its own folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadGroup |
                                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        const QString path = makeEntry(dir.filePath("files"), "image.bin", kind, content);
        QVERIFY(!path.isEmpty());
        const QByteArray filesBefore = folderSnapshot(dir.path());
        {
            // The preview reads the file as an unprivileged user would; the
            // run needs the terminal, which only root may open here.
            const auto readOnly = lockFor(kind, path);
            QVERIFY(isLocked(readOnly));
            f.loadFile(path);
        }
        QCOMPARE(f.child<QLabel>("Label2")->text(), path);
        QVERIFY(f.button("Command1")->isEnabled());
        QCOMPARE(f.window.previewWindow().canvas().image(), failure.isEmpty() ? redDot : earlierPicture);
        f.programChip();
        QVERIFY(!f.portIsOpen());
        QCOMPARE(folderSnapshot(dir.path()), filesBefore);
        if (failure.isEmpty()) {
            QStringList shown{"Memory succesfull compared"};
            if (!warning.isEmpty())
                shown.prepend(warning);
            QCOMPARE(f.dialogs.messageTexts(), shown);
            QCOMPARE(sim.stopAndDump(), redDotImage());
        } else {
            QCOMPARE(f.dialogs.messageTexts(), (QStringList{failure, failure}));
            QCOMPARE(f.child<QLabel>("Label1")->text(), failure);
            QVERIFY(f.statuses.isEmpty());
            QCOMPARE(sim.received(), QByteArray());
            QCOMPARE(sim.stopAndDump(), QByteArray(3072, '\0'));
        }
    }
};

WHIRLAN_TEST_MAIN(ProgrammerHostileFilesTest)
#include "tst_programmer_hostile_files.moc"
