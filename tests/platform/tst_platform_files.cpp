// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/fileidentity.h"
#include "platform/core/rawfile.h"
#include "platform/core/savefile.h"
#include "tests/support/filebytes.h"
#ifndef _WIN32
#include "tests/support/fullfilesystem.h"
#endif
#include "tests/support/hostilefiles.h"
#include "tests/support/readonlyfile.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

using namespace whirlan::platform;

// Opens, saves and compares real files, each test body in a temporary folder of its own that goes
// away when it returns. Where a table row names a kind of entry, makeEntry puts that entry on
// disk, lockFor then acts on its path, and the operation is tried last. Opening, reading and
// saving give back a value that tests true on failure and carries an errno number, so a success
// reads as a negated call. The permission question asked beforehand is held against much the same
// kinds of entry as the save itself.
class PlatformFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Opening takes a regular file, also through a link, and refuses anything
    // else at once: nothing a user picks can make the window wait.
    void openingTakesOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");  // 0: it opens and reads the content
        QTest::newRow("regular file") << "file" << 0;
#ifndef _WIN32
        QTest::newRow("link to a file") << "link to file" << 0;
#endif
        QTest::newRow("read-only file") << "read-only file" << 0;
        QTest::newRow("missing") << "missing" << ENOENT;
        QTest::newRow("folder") << "folder" << EISDIR;
        // The kind is itself a path here. Reading this device never reaches an end, so the refusal
        // has to come from opening it.
        QTest::newRow("device") << "/dev/zero" << notARegularFileError();
#ifdef _WIN32
        QTest::newRow("held by another program") << "held file" << EACCES;
#else
        // A plain blocking open of a FIFO for reading waits until a writer appears, so an
        // implementation that opened first and looked at the type later could hang here instead of
        // failing.
        QTest::newRow("FIFO without a writer") << "fifo" << notARegularFileError();
        QTest::newRow("link to a FIFO") << "link to fifo" << notARegularFileError();
#endif
    }
    void openingTakesOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString path = makeEntry(dir.path(), "entry", kind);
        QVERIFY(!path.isEmpty());
        // Held in a local so that it lasts until the test returns; an unnamed temporary would be
        // destroyed before the file is opened.
        const auto readOnly = lockFor(kind, path);
        QVERIFY(isLocked(readOnly));
        RawFile file;
        const auto failure = file.openForReading(path);
        // Rows with an error number end in this branch: the number and its text must match, and
        // the object must not be left open.
        if (number != 0) {
            QVERIFY(failure);
            QCOMPARE(failure->number, number);
            QCOMPARE(failure->text(), errnoText(number));
            QVERIFY(!file.isOpen());
            return;
        }
        // The message may be built even when the check passes, so the conditional keeps an empty
        // failure from being dereferenced.
        QVERIFY2(!failure, qPrintable(failure ? failure->text() : QString()));
        char first[3];
        std::int64_t got = 0;
        QVERIFY(!file.read(first, 3, got));
        QCOMPARE(QByteArray(first, static_cast<int>(got)), QByteArray("con"));
        // Qt's readers take over the open file and go on where it stands.
        QFile handedOver;
        QVERIFY(file.handOver(handedOver));
        QVERIFY(!file.isOpen());
        // Three of the seven bytes of "content" are gone by now. A handover that rewound would
        // give all seven, and one that lost bytes read ahead would give fewer than these four.
        QCOMPARE(handedOver.readAll(), QByteArray("tent"));
    }

    void saveWritesTheBytesAndKeepsOrDropsTheTail_data()
    {
        QTest::addColumn<QByteArray>("before");  // null: no file
        QTest::addColumn<bool>("keepTail");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file") << QByteArray() << true << QByteArray("new");
        QTest::newRow("shorter file grows") << QByteArray("ab") << true << QByteArray("new");
        QTest::newRow("longer file keeps its tail")
            << QByteArray("abcdefgh") << true << QByteArray("newdefgh");
        // The same start as the row above, but dropping the tail must cut the file to 3 bytes
        // instead of leaving "defgh" behind.
        QTest::newRow("longer file replaced") << QByteArray("abcdefgh") << false << QByteArray("new");
        // The length stays 200000: 3 new bytes, then the 199997 old ones from offset 3 on.
        QTest::newRow("tail longer than one chunk")
            << QByteArray(200000, 'x') << true << QByteArray("new") + QByteArray(200000 - 3, 'x');
    }
    void saveWritesTheBytesAndKeepsOrDropsTheTail()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, keepTail);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.bin");
        // Null and empty differ: a null array leaves the file uncreated, while an empty one would
        // create a file of no bytes.
        if (!before.isNull())
            QVERIFY(writeBytes(path, before));
        QVERIFY(!saveFile(path, "new", keepTail ? FileTail::Keep : FileTail::Drop));
        QCOMPARE(fileBytes(path), after);
        // Hidden entries are listed too, so a leftover temporary whose name starts with a dot
        // would also be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"f.bin"});
    }

#ifndef _WIN32
    void saveKeepsPermissionsAndFollowsLinks()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("target.bin");
        const QString link = dir.filePath("link.bin");
        QVERIFY(writeBytes(target, "old content"));
        // Neither 0644 nor 0600, the modes a newly created file commonly gets, so a replacement
        // that did not take over the old mode would show.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        QVERIFY(QFile::link(target, link));
        QVERIFY(!saveFile(link, "NEW", FileTail::Keep));
        // A save that put a new file in the place of the name it was given would turn the link
        // into a regular file and leave the target with its old content.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(fileBytes(target), QByteArray("NEW content"));
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &status) == 0);
        // The mask strips the file type from st_mode and keeps the permission, set-id and sticky
        // bits.
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
    }
#endif

    // A save that cannot complete leaves what was there exactly as it was and
    // no temporary beside it.
    void failedSaveLeavesWhatWasThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("full");  // -1, or how the file system is full
        QTest::newRow("folder") << "folder" << EISDIR << -1;
        QTest::newRow("read-only file") << "read-only file" << EACCES << -1;
        QTest::newRow("missing folder") << "in missing folder" << ENOENT << -1;
#ifdef _WIN32
        QTest::newRow("held by another program") << "held file" << EACCES << -1;
#else
        QTest::newRow("FIFO") << "fifo" << notARegularFileError() << -1;
        QTest::newRow("link to a FIFO") << "link to fifo" << notARegularFileError() << -1;
        QTest::newRow("unwritable folder") << "file in read-only folder" << EACCES << -1;
        // The enum travels through the table as an int and is cast back in the test; any value
        // from 0 up selects the full-folder route.
        QTest::newRow("full file system") << "file" << ENOSPC << int(FullBy::Tmpfs);
        QTest::newRow("file size limit") << "file" << EFBIG << int(FullBy::FileSizeLimit);
#endif
    }
    void failedSaveLeavesWhatWasThere()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QFETCH(int, full);
        QTemporaryDir dir;
        QString path;
        // Captures path by reference because it is set only later, on either route below. The
        // outcome is folded into one byte string: a refused save with error 2 that left the folder
        // alone gives "2 unchanged", and a save that wrongly succeeded starts with 0.
        const auto attempt = [&] {
            const QByteArray before = folderSnapshot(dir.path());
            const auto failure = saveFile(path, QByteArray(10000, 'N'), FileTail::Keep);
            return QByteArray::number(failure ? failure->number : 0) +
                   (folderSnapshot(dir.path()) == before ? " unchanged" : " changed");
        };
        const QByteArray expected = QByteArray::number(number) + " unchanged";
#ifdef _WIN32
        Q_UNUSED(full);
#else
        if (full >= 0) {
            // The entry is made inside a callback, so path is still empty until inFullFolder runs
            // it; the bytes from attempt come back as the report.
            const FullFolderResult result = inFullFolder(
                FullBy(full), dir.path(), [&] { path = makeEntry(dir.path(), "entry", kind); }, attempt);
            if (!result.available)
                QSKIP("this test may not mount a file system");
            QCOMPARE(result.report, expected);
            return;
        }
#endif
        path = makeEntry(dir.path(), "entry", kind);
        QVERIFY(!path.isEmpty());
        const auto readOnly = lockFor(kind, path);
        QVERIFY(isLocked(readOnly));
        QCOMPARE(attempt(), expected);
    }

    // Names in any script open and save, wherever a user's files are named in
    // another script than the system's own code page.
    void namesInAnyScriptOpenAndSave()
    {
        QTemporaryDir dir;
        // Latin, Japanese and Greek letters in one name, written as escapes so that the encoding
        // of the source does not matter.
        const QString path = dir.filePath(QStringLiteral("Bild \u65E5\u672C \u03A9.pov"));
        QVERIFY(canSave(path));
        QVERIFY(!saveFile(path, "new", FileTail::Keep));
        QCOMPARE(fileBytes(path), QByteArray("new"));
        RawFile file;
        QVERIFY(!file.openForReading(path));
        // Asked again while the file exists and is still open for reading, which must not count
        // against saving it.
        QVERIFY(canSave(path));
    }

    void sameFileThroughLinks()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("a.bin");
        QVERIFY(writeBytes(file, "a"));
        QVERIFY(writeBytes(dir.filePath("b.bin"), "b"));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QVERIFY(isSameFile(file, file));
        QVERIFY(isSameFile(file, dir.filePath("sub/../a.bin")));
        QVERIFY(!isSameFile(file, dir.filePath("b.bin")));
        // A hard link has no target to resolve, so comparing cleaned-up paths would not find these
        // two equal; fileKey has to agree with isSameFile on them.
        QVERIFY(makeHardLink(file, dir.filePath("hard.bin")));
        QVERIFY(isSameFile(file, dir.filePath("hard.bin")));
        QCOMPARE(fileKey(dir.filePath("hard.bin")), fileKey(file));
        QVERIFY(fileKey(dir.filePath("b.bin")) != fileKey(file));
#ifdef _WIN32
        // Windows compares names without regard to case.
        QVERIFY(isSameFile(file, dir.filePath("A.BIN")));
#else
        QVERIFY(QFile::link(file, dir.filePath("soft.bin")));
        // The target is never created, so the comparison below has to follow the link to a name
        // with no file behind it.
        QVERIFY(QFile::link(dir.filePath("future.txt"), dir.filePath("dangling.txt")));
        QVERIFY(isSameFile(file, dir.filePath("soft.bin")));
        QVERIFY(isSameFile(dir.filePath("dangling.txt"), dir.filePath("future.txt")));
#endif
        // Names that do not exist yet: the same once they would be created.
        QVERIFY(isSameFile(dir.filePath("new.txt"), dir.filePath("sub/../new.txt")));
        // The last part of the name is the same, but the folders differ.
        QVERIFY(!isSameFile(dir.filePath("new.txt"), dir.filePath("sub/new.txt")));
        QVERIFY(!isSameFile(dir.filePath("new.txt"), file));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // The result is stored and checked only after the old folder is back. The current folder
        // belongs to the whole process, and a failing QVERIFY returns at once, which would leave
        // later tests in a removed folder.
        const bool relative = isSameFile(QStringLiteral("new.txt"), dir.filePath("new.txt"));
        QDir::setCurrent(previous);
        QVERIFY(relative);
    }

    void canSaveWhereAFileCanBeReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("possible");
        QTest::newRow("writable file") << "file" << true;
        QTest::newRow("new file") << "missing" << true;
        // Refused although the folder is writable, in line with the EACCES that saving over such a
        // file gives.
        QTest::newRow("read-only file") << "read-only file" << false;
        QTest::newRow("missing folder") << "in missing folder" << false;
        QTest::newRow("folder") << "folder" << false;
#ifndef _WIN32
        // The file itself may be writable; the folder alone decides here, as it does for the save
        // in the "unwritable folder" row.
        QTest::newRow("file in a read-only folder") << "file in read-only folder" << false;
        QTest::newRow("new file in a read-only folder") << "missing in read-only folder" << false;
        QTest::newRow("FIFO") << "fifo" << false;
#endif
    }
    void canSaveWhereAFileCanBeReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(bool, possible);
        QTemporaryDir dir;
        const QString path = makeEntry(dir.path(), "entry", kind);
        QVERIFY(!path.isEmpty());
        const auto readOnly = lockFor(kind, path);
        QVERIFY(isLocked(readOnly));
        QCOMPARE(canSave(path), possible);
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included below its full
// definition.
WHIRLAN_TEST_MAIN(PlatformFilesTest)
#include "tst_platform_files.moc"
