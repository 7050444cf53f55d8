// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's file commands given files that are not what they seem. Each
// command either does what the file allows or says why not in the failure
// box; it never waits on a file, never creates or changes a file it could not
// write whole, and a failure leaves the window as it was.

#include "editor/window/window.h"
#include "platform/core/canvas.h"
#include "platform/core/rawfile.h"
#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"
#ifndef _WIN32
#include "tests/support/fullfilesystem.h"
#endif
#include "tests/support/hostilefiles.h"
#include "tests/support/testmain.h"

#include <QPushButton>

#include <cerrno>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// Every byte value a project file may hold, foreign ones above 7 included.
QByteArray projectBytes()
{
    QByteArray bytes(kCellCount, '\0');
    // The values run from 0 to 9 and over again, and i / 256 skips one value at each new block of
    // 256: cell 255 holds 2805 % 10 = 5, cell 256 holds 2817 % 10 = 7.
    for (int i = 0; i < kCellCount; ++i)
        bytes[i] = static_cast<char>((i * 11 + i / 256) % 10);
    return bytes;
}

// What a failed command must leave as it was.
struct WindowState {
    QByteArray cells;
    QImage canvas;
    QString caption;
    bool pictureShown = false;
    QImage backgroundPicture;

    // The list follows the order of the fields. The two images have the same type, so swapping
    // them would still compile. A new field needs a place both here and in the comparison, or it
    // goes unchecked.
    static WindowState of(const EditorFixture& f)
    {
        return {f.cellBytes(), f.window->canvas().image(), f.caption(),
                f.window->session().photoLayer().shown, f.window->session().photoLayer().photograph};
    }
    // QImage compares by content, so a repaint that ends in the same picture counts as unchanged.
    bool operator==(const WindowState& o) const
    {
        return cells == o.cells && canvas == o.canvas && caption == o.caption &&
               pictureShown == o.pictureShown && backgroundPicture == o.backgroundPicture;
    }
};

// Load is a button of the window; the other commands are menu items found by name, "Save" as
// mnuSave.
void runCommand(EditorFixture& f, const QString& command)
{
    if (command == "Load")
        f.child<QPushButton>("Command1")->click();
    else
        f.trigger(qPrintable("mnu" + command));
}

// The dump's name wins over the command's, so it is tested first. Otherwise the suffix suits the
// command, whatever the content is, so that a refusal is not owed to an unexpected suffix.
QString entryName(const QString& command, const QString& kind)
{
    if (kind == "dump")
        return QStringLiteral("debug.txt");
    if (command == "Export")
        return QStringLiteral("entry.bin");
    return command == "Load" ? QStringLiteral("entry.jpg") : QStringLiteral("entry.pov");
}

}  // namespace

// Puts one awkward entry at a time in the fixture's folder, lets the editor meet it, and compares
// the failure box, the folder and the window with what the row expects. File commands are tested
// on a window that is already running, the offsets file while the window starts. Both tests take a
// snapshot of the folder beforehand, since even a refused command could leave a changed or stray
// file behind.
class EditorHostileFilesTest : public QObject {
    Q_OBJECT
private slots:
    void commandsOnHostileFiles_data()
    {
        QTest::addColumn<QString>("command");  // a File menu item, or "Load"
        QTest::addColumn<QString>("kind");  // as makeEntry makes it; "dump": the working folder's debug.txt
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("full");  // -1, or how the file system is full (FullBy)
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("cells");  // after a successful Open; null: the window stays as it was

        const QByteArray project = projectBytes();
        const QByteArray tail("tail that a foreign tool left behind");
        const QString refused = errnoText(whirlan::platform::notARegularFileError());
        // Default-constructed and therefore null, which the test tells apart with isNull() from
        // cells to compare. A row that expects cells must not pass a null array.
        const QByteArray same;

        QTest::newRow("Open missing") << "Open"
                                      << "missing" << project << -1 << errnoText(ENOENT) << same;
        // The 300 bytes of the file fill the first cells and the rest become 0; a short project is
        // no failure.
        QTest::newRow("Open short") << "Open"
                                    << "file" << project.left(300) << -1 << QString()
                                    << project.left(300) + QByteArray(kCellCount - 300, '\0');
        // The bytes past kCellCount are ignored, and the values 8 and 9 come through unaltered.
        QTest::newRow("Open long") << "Open"
                                   << "file" << project + tail << -1 << QString() << project;
        QTest::newRow("Open folder") << "Open"
                                     << "folder" << project << -1 << errnoText(EISDIR) << same;
        QTest::newRow("Open /dev/zero") << "Open"
                                        << "/dev/zero" << project << -1 << refused << same;
        QTest::newRow("Open read-only") << "Open"
                                        << "read-only file" << project << -1 << QString() << project;

        QTest::newRow("Save folder") << "Save"
                                     << "folder" << project << -1 << errnoText(EISDIR) << same;
        QTest::newRow("Save read-only") << "Save"
                                        << "read-only file" << project << -1 << errnoText(EACCES) << same;
        QTest::newRow("Export read-only") << "Export"
                                          << "read-only file" << project << -1 << errnoText(EACCES) << same;
#ifdef _WIN32
        QTest::newRow("Open held by another program")
            << "Open"
            << "held file" << project << -1 << errnoText(EACCES) << same;
        QTest::newRow("Save held by another program")
            << "Save"
            << "held file" << project << -1 << errnoText(EACCES) << same;
        QTest::newRow("Load held by another program")
            << "Load"
            << "held file" << project << -1 << errnoText(EACCES) << same;
#else
        // FullBy comes from a header included only off Windows, so these rows and the branch that
        // runs them are under the same condition. On Windows each row has -1 here.
        const int tmpfs = int(FullBy::Tmpfs);
        const int limit = int(FullBy::FileSizeLimit);
        QTest::newRow("Open FIFO") << "Open"
                                   << "fifo" << project << -1 << refused << same;
        QTest::newRow("Save FIFO") << "Save"
                                   << "fifo" << project << -1 << refused << same;
        QTest::newRow("Save link to FIFO") << "Save"
                                           << "link to fifo" << project << -1 << refused << same;
        QTest::newRow("Save unwritable folder")
            << "Save"
            << "file in read-only folder" << project << -1 << errnoText(EACCES) << same;
        // The old file is longer than the cells by its tail, so cutting it short or overwriting
        // its start before the failure would show in the folder's snapshot.
        QTest::newRow("Save full file system")
            << "Save"
            << "file" << project + tail << tmpfs << errnoText(ENOSPC) << same;
        QTest::newRow("Save file size limit")
            << "Save"
            << "file" << project + tail << limit << errnoText(EFBIG) << same;
        QTest::newRow("Export FIFO") << "Export"
                                     << "fifo" << project << -1 << refused << same;
        QTest::newRow("Export full file system")
            << "Export"
            << "file" << project + tail << tmpfs << errnoText(ENOSPC) << same;
        QTest::newRow("Export file size limit")
            << "Export"
            << "file" << project + tail << limit << errnoText(EFBIG) << same;
        QTest::newRow("Load FIFO") << "Load"
                                   << "fifo" << project << -1 << refused << same;
#endif
        // The image and the dump would be one file here. The export is refused, and the earlier
        // dump must keep its bytes.
        QTest::newRow("Export to the dump's own name")
            << "Export"
            << "dump" << QByteArray("earlier dump") << -1 << errnoText(EINVAL) << same;

        QTest::newRow("Load missing") << "Load"
                                      << "missing" << project << -1 << errnoText(ENOENT) << same;
        QTest::newRow("Load folder") << "Load"
                                     << "folder" << project << -1 << errnoText(EISDIR) << same;
        QTest::newRow("Load /dev/zero") << "Load"
                                        << "/dev/zero" << project << -1 << refused << same;
        // The file opens and reads without trouble; it is the decoding of project bytes as a
        // picture that fails.
        QTest::newRow("Load not a picture") << "Load"
                                            << "file" << project << -1 << "3Unsupported image format" << same;
    }
    // Runs one row: prepare makes the entry, attempt runs the command and describes the outcome,
    // and that text is compared with the expected one. Both steps share path by reference, so
    // prepare has to come first and in the same process as attempt.
    void commandsOnHostileFiles()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, full);
        QFETCH(QString, box);
        QFETCH(QByteArray, cells);
        // The dump goes to the working folder, so that has to be the fixture's folder for the
        // snapshots and the removal of debug.txt to reach it.
        EditorFixture f(EditorFixture::WorkingFolder::FixtureFolder);
        QVERIFY(f.start());
        // A pattern unlike projectBytes(), so that an Open that did nothing cannot pass for a
        // successful one: cell 8 holds 0 here and 8 there.
        f.setCells([](PointColorTable& PointColor) {
            for (int i = 0; i < kCellCount; ++i)
                PointColor[static_cast<std::size_t>(kFirstCell + i)] = static_cast<std::uint8_t>(i % 8);
        });
        // Brings the canvas in line with the cells before its picture is taken, so that a later
        // redraw alone does not look like a change.
        f.window->session().redrawAll();

        const QString name = entryName(command, kind);
        QString path;
        const auto prepare = [&] {
            // The kind "dump" only chooses the name; the entry itself is made as an ordinary file.
            path = makeEntry(f.folder.path(), name, kind == "dump" ? QStringLiteral("file") : kind, content);
        };
        // Described as text, so that a check made in a child process reports
        // the same way as one made here.
        const auto attempt = [&]() -> QByteArray {
            // Problems are returned as text, which differs from any expected report and so fails
            // the row. QVERIFY could not stand here: it returns without a value.
            if (path.isEmpty())
                return "the entry could not be made";
            // Taken once the entry exists, so that making it does not count as a change.
            const QByteArray filesBefore = folderSnapshot(f.folder.path());
            const WindowState before = WindowState::of(f);
            f.answer(path);
            {
                // Held only while the command runs and released at the closing brace, so the later
                // snapshot is taken without it. Rows of each kind pass through here, so isLocked
                // must also hold for kinds that need no lock.
                const auto readOnly = lockFor(kind, path);
                if (!isLocked(readOnly))
                    return "the entry could not be locked";
                runCommand(f, command);
            }
            // The dump is written whatever becomes of the image; it is no
            // file of the row's own.
            if (command == "Export" && kind != "dump")
                QFile::remove(f.path("debug.txt"));
            // Several boxes are joined with " | ", so a second, unexpected one fails the
            // comparison too.
            QByteArray report = "box: " + f.dialogs.messageTexts().join(" | ").toUtf8();
            report += "\nfiles: ";
            report += folderSnapshot(f.folder.path()) == filesBefore ? "same" : "changed";
            report += "\nwindow: ";
            if (cells.isNull())
                report += WindowState::of(f) == before ? "as it was" : "changed";
            else
                report += f.cellBytes() == cells && f.caption() == "Whirlan " + name ? "opened" : "wrong";
            return report;
        };
        // A successful Open must leave the folder unchanged as well, so "files: same" stands in
        // each expected report.
        const QByteArray expected =
            "box: " + box.toUtf8() + "\nfiles: same\nwindow: " + (cells.isNull() ? "as it was" : "opened");
#ifndef _WIN32
        // Entry and command both have to run inside the full folder, so they are handed over as
        // functions and only the report comes back. The return keeps the row from running again in
        // the ordinary folder.
        if (full >= 0) {
            const FullFolderResult result = inFullFolder(FullBy(full), f.folder.path(), prepare, attempt);
            if (!result.available)
                QSKIP("this test may not mount a file system");
            QCOMPARE(result.report, expected);
            return;
        }
#endif
        prepare();
        QCOMPARE(attempt(), expected);
    }

    // What lies where offset.dat should be is refused at start-up with the
    // failure box, before the window is first shown; the editor then starts
    // with offsets 0 and changes no file.
    void startUpWithHostileOffsetsFile_data()
    {
        QTest::addColumn<QString>("kind");
        // The error the box must show, as errnoText() words it.
        QTest::addColumn<int>("number");
#ifdef _WIN32
        QTest::newRow("held by another program") << "held file" << EACCES;
#else
        QTest::newRow("FIFO") << "fifo" << whirlan::platform::notARegularFileError();
        QTest::newRow("link to a FIFO") << "link to fifo" << whirlan::platform::notARegularFileError();
#endif
        QTest::newRow("folder") << "folder" << EISDIR;
        // Here even the folder of the given path does not exist, and that is reported as well.
        QTest::newRow("in a missing folder") << "in missing folder" << ENOENT;
    }
    void startUpWithHostileOffsetsFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        EditorFixture f;
        const QString path = makeEntry(f.folder.path(), "offset.dat", kind);
        QVERIFY(!path.isEmpty());
        const QByteArray filesBefore = folderSnapshot(f.folder.path());
        {
            // Has to last through start, which is when the file is read, and ends before the
            // folder is looked at again.
            const auto held = lockFor(kind, path);
            QVERIFY(isLocked(held));
            QVERIFY(f.start(path));
        }
        // Comparing the whole list also checks that the failure is told once, not again for each
        // offset.
        QCOMPARE(f.dialogs.messageTexts(), QStringList{errnoText(number)});
        QCOMPARE(f.dialogs.messages.front().file, QDir::toNativeSeparators(path));
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->session().offsets().GeneralOffset, std::int16_t(0));
        QCOMPARE(f.window->session().offsets().GreenOffset, std::int16_t(0));
        QCOMPARE(f.window->session().offsets().BlueOffset, std::int16_t(0));
        QCOMPARE(folderSnapshot(f.folder.path()), filesBefore);
    }
};

WHIRLAN_TEST_MAIN(EditorHostileFilesTest)
#include "tst_editor_hostile_files.moc"
