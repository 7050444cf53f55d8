// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/export.h"
#include "platform/core/programfolder.h"
#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"
#include "tests/support/readonlyfile.h"
#include "tests/support/testmain.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>

using namespace whirlan;
using namespace whirlan::editor;

Q_DECLARE_METATYPE(ColourOffsets)

namespace {

QString errorText(int number)
{
    return QString::number(number) + QString::fromLocal8Bit(std::strerror(number));
}

// A window in its own folder, which is also the working folder, so
// "debug.txt" lands there too.
constexpr auto kInFolder = EditorFixture::WorkingFolder::FixtureFolder;

// The loader's file as the editor looks for it beside itself and on the PATH:
// on Windows only a program with its suffix runs.
#ifdef _WIN32
const QString kLoaderFile = QStringLiteral("whirlan-programmer.exe");
#else
const QString kLoaderFile = QStringLiteral("whirlan-programmer");
#endif

void fillPicture(EditorFixture& f)
{
    f.setCells([](PointColorTable& PointColor) {
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            PointColor[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>((cell * 5) % 8);
    });
}

const QString kProjectFilter = QStringLiteral("Whirlan Projects *.POV|*.pov");
const QString kImageFilter = QStringLiteral("Binary Memory Files *.BIN|*.bin");

}  // namespace

class FilesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void saveThenOpenRestoresThePicture()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        fillPicture(f);
        f.window->session().redrawAll();
        const QImage drawn = f.window->canvas().image();
        const QByteArray cells = f.cellBytes();

        f.answer(f.path("pic.pov"));
        f.trigger("mnuSave");
        QCOMPARE(f.caption(), QString("Whirlan pic.pov"));
        QCOMPARE(f.window->session().currentFileName(), f.path("pic.pov"));
        QCOMPARE(fileBytes(f.path("pic.pov")), cells);

        f.setCells([](PointColorTable& PointColor) { PointColor.fill(0); });
        f.window->session().redrawAll();
        f.window->setWindowTitle("Whirlan");
        f.answer(f.path("pic.pov"));
        f.trigger("mnuOpen");
        QCOMPARE(f.cellBytes(), cells);
        QCOMPARE(f.caption(), QString("Whirlan pic.pov"));
        QCOMPARE(f.window->canvas().image(), drawn);

        // One dialog serves both commands and proposes the path chosen last.
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(2));
        QVERIFY(f.dialogs.fileRequests[0].forSaving);
        QVERIFY(!f.dialogs.fileRequests[1].forSaving);
        for (const auto& request : f.dialogs.fileRequests)
            QCOMPARE(request.filter, kProjectFilter);
        QCOMPARE(f.dialogs.fileRequests[1].proposedPath, f.path("pic.pov"));
        QVERIFY(f.dialogs.messages.empty());
    }

    void captionNamesOnlyTheFile()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(QDir(f.folder.path()).mkpath("sub/inner"));
        f.answer(f.path("sub/inner/Star Map.POV"));
        f.trigger("mnuSave");
        QCOMPARE(f.caption(), QString("Whirlan Star Map.POV"));
    }

    // A name that does not exist is a failure: naming it in the caption would
    // let a later "Save" store the old picture under the new name.
    void openingAMissingNameFailsAndCreatesNothing()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        fillPicture(f);
        const QByteArray cells = f.cellBytes();
        f.answer(f.path("new.pov"));
        f.trigger("mnuOpen");
        QCOMPARE(f.dialogs.messageTexts(), QStringList{errorText(ENOENT)});
        QVERIFY(!QFile::exists(f.path("new.pov")));
        QCOMPARE(f.cellBytes(), cells);
        QCOMPARE(f.caption(), QString("Whirlan"));
    }

    // A file named on the command line is taken by its name as a drop is: a
    // project as "Open" takes it, anything else as "Load" takes a photograph,
    // each with the box of its command when the file cannot be used.
    void givenFileOpensAsItsCommandOpensIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // null: no such file
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("photographShown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("project") << "Pic.POV" << QByteArray(8192, '\3') << "Whirlan Pic.POV" << false
                                 << QStringList();
        QTest::newRow("photograph") << "photo.jpg"
                                    << fileBytes(QStringLiteral(WHIRLAN_FIXTURES_DIR "/quadrants.jpg"))
                                    << "Whirlan" << true << QStringList();
        QTest::newRow("neither") << "notes.txt" << QByteArray("not a picture") << "Whirlan" << false
                                 << QStringList{"3Unsupported image format"};
        QTest::newRow("missing project")
            << "gone.pov" << QByteArray() << "Whirlan" << false << QStringList{errorText(ENOENT)};
    }
    void givenFileOpensAsItsCommandOpensIt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        QFETCH(bool, photographShown);
        QFETCH(QStringList, messages);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        if (!bytes.isNull())
            QVERIFY(writeBytes(f.path(name), bytes));
        const QByteArray cellsBefore = f.cellBytes();

        f.window->openGivenFile(f.path(name));
        QCOMPARE(f.dialogs.messageTexts(), messages);
        QCOMPARE(f.caption(), caption);
        QCOMPARE(f.window->session().photoLayer().shown, photographShown);
        QCOMPARE(f.cellBytes(), caption == "Whirlan" ? cellsBefore : bytes);
        QVERIFY(f.dialogs.fileRequests.empty());
    }

    // A failure shows the error number directly followed by its text, in a
    // box without a title of its own, and changes neither caption nor picture.
    void failuresShowTheErrorAndChangeNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("open a folder") << "mnuOpen"
                                       << "folder" << EISDIR;
        QTest::newRow("open in a missing folder") << "mnuOpen"
                                                  << "missing/a.pov" << ENOENT;
        QTest::newRow("save onto a folder") << "mnuSave"
                                            << "folder.pov" << EISDIR;
        QTest::newRow("save in a missing folder") << "mnuSave"
                                                  << "missing/a.pov" << ENOENT;
    }
    void failuresShowTheErrorAndChangeNothing()
    {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(int, number);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(QDir(f.folder.path()).mkdir("folder"));
        QVERIFY(QDir(f.folder.path()).mkdir("folder.pov"));
        fillPicture(f);
        f.window->session().redrawAll();
        const QByteArray cells = f.cellBytes();
        const QImage drawn = f.window->canvas().image();
        const QString caption = f.caption();
        f.answer(f.path(name));
        f.trigger(qPrintable(action));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{errorText(number)});
        QVERIFY(f.dialogs.messages[0].title.isEmpty());
        QCOMPARE(f.caption(), caption);
        QCOMPARE(f.cellBytes(), cells);
        QCOMPARE(f.window->canvas().image(), drawn);
        QCOMPARE(f.window->session().currentFileName(), f.path(name));
    }

    void readOnlyProjectOpensButSavingReportsTheFailure()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        const QByteArray content(kCellCount, '\x03');
        QVERIFY(writeBytes(f.path("ro.pov"), content));
        const ReadOnlyFile readOnly(f.path("ro.pov"));
        QVERIFY(readOnly.isReadOnly());
        f.answer(f.path("ro.pov"));
        f.trigger("mnuOpen");
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.cellBytes(), content);
        f.setCell(1, 7);
        f.window->setWindowTitle("Whirlan");
        f.trigger("mnuSave");  // onto the project opened, without a dialog
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{errorText(EACCES)});
        QCOMPARE(f.caption(), QString("Whirlan"));
        QCOMPARE(fileBytes(f.path("ro.pov")), content);
    }

    void cancellingADialogChangesNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Open") << "mnuOpen";
        QTest::newRow("Save") << "mnuSave";
        QTest::newRow("Export") << "mnuExport";
    }
    void cancellingADialogChangesNothing()
    {
        QFETCH(QString, action);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(writeBytes(f.path("debug.txt"), "earlier dump"));
        fillPicture(f);
        f.window->session().redrawAll();
        const QByteArray cells = f.cellBytes();
        const QImage drawn = f.window->canvas().image();
        const QStringList filesBefore = QDir(f.folder.path()).entryList(QDir::Files);
        f.answer(std::nullopt);
        f.trigger(qPrintable(action));
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(1));
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.cellBytes(), cells);
        QCOMPARE(f.window->canvas().image(), drawn);
        QCOMPARE(f.caption(), QString("Whirlan"));
        QVERIFY(f.window->session().currentFileName().isEmpty());
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), filesBefore);
        QCOMPARE(fileBytes(f.path("debug.txt")), QByteArray("earlier dump"));
    }

    void exportWritesTheImageAndTheDump()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        fillPicture(f);
        f.window->session().setOffsets(ColourOffsets{5, -3, 2});
        const ExportData expected =
            buildExport(f.window->session().picture().PointColor, f.window->session().offsets());
        const QString caption = f.caption();
        f.answer(f.path("out.bin"));
        f.trigger("mnuExport");
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.dialogs.fileRequests[0].filter, kImageFilter);
        QVERIFY(f.dialogs.fileRequests[0].forSaving);
        QCOMPARE(fileBytes(f.path("out.bin")), bytesOf(expected.image));
        QCOMPARE(fileBytes(f.path("debug.txt")), expected.dump);
        QCOMPARE(f.window->session().currentFileName(), f.path("out.bin"));
        QCOMPARE(f.caption(), caption);

        // The export keeps its own dialog and path; the project dialog keeps its own.
        f.answer(f.path("second.bin"));
        f.trigger("mnuExport");
        QCOMPARE(f.dialogs.fileRequests[1].proposedPath, f.path("out.bin"));
        f.answer(std::nullopt);
        f.trigger("mnuSave");
        QVERIFY(f.dialogs.fileRequests[2].proposedPath.isEmpty());
        QCOMPARE(fileBytes(f.path("second.bin")), fileBytes(f.path("out.bin")));
    }

    // Send to Display (Ctrl+Shift+P) writes the memory image Export would
    // write, named after the project (or the photograph of a new picture), into a folder of its own among the
    // sent images, and starts the loader found beside the editor with it. The images outlive the editor (the
    // loader reads its file again at each run) and go at a later send once they are a day old.
    void sendToDisplayOpensTheImageInTheLoader()
    {
        EditorFixture f(kInFolder);
        const QTemporaryDir programs;
        const QString loader = QDir(programs.path()).filePath(kLoaderFile);
        QVERIFY(writeBytes(loader, "#!/bin/sh\n"));
        QVERIFY(QFile::setPermissions(loader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        f.programFolder = programs.path();
        QVERIFY(f.start());
        // A new picture is named after the photograph it was traced from.
        f.answer(QStringLiteral(WHIRLAN_FIXTURES_DIR "/quadrants.bmp"));
        QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
        f.trigger("mnuSendToDisplay");
        QCOMPARE(f.programsStarted.size(), std::size_t(1));
        QCOMPARE(QFileInfo(f.programsStarted[0].arguments.value(0)).fileName(), QString("quadrants.BIN"));
        f.programsStarted.clear();

        fillPicture(f);
        f.window->session().setOffsets(ColourOffsets{5, -3, 2});
        f.answer(f.path("dog.pov"));
        f.trigger("mnuSaveAs");

        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.programsStarted.size(), std::size_t(1));
        QCOMPARE(QFileInfo(f.programsStarted[0].program).canonicalFilePath(),
                 QFileInfo(loader).canonicalFilePath());
        QCOMPARE(f.programsStarted[0].arguments.size(), 1);
        const QString image = f.programsStarted[0].arguments[0];
        QCOMPARE(QFileInfo(image).fileName(), QString("dog.BIN"));
        const ExportData expected = buildExport(f.window->session().picture().PointColor,
                                                f.window->session().offsets(), DumpText::Leave);
        QCOMPARE(fileBytes(image), bytesOf(expected.image));
        QVERIFY(f.dialogs.messages.empty());
        // Named alone, so that the message fits beside the state.
        QCOMPARE(f.window->statusBar()->currentMessage(), QString("Opened in the loader: dog.BIN"));
        QVERIFY(f.statusMessageFits());
#ifndef _WIN32
        // Nobody else may look into the folders (on Windows they lie in the
        // user's own application data, which others cannot enter).
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(f.sentImagesFolder()) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(QFileInfo(image).absolutePath()) & others, QFile::Permissions());
#endif
        // No dump is left.
        QVERIFY(!QFile::exists(f.path("debug.txt")));

        // A day later the first image goes; the second and anything not
        // sent by the editor stay, also when the editor has ended.
        QFile old(image);
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-1).addSecs(-60),
                                QFileDevice::FileModificationTime));
        old.close();
        const QString othersFile = QDir(f.sentImagesFolder()).filePath("notes.txt");
        QVERIFY(writeBytes(othersFile, "kept"));
        f.setCells([](PointColorTable& PointColor) { PointColor.fill(0); });
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.programsStarted.size(), std::size_t(2));
        const QString second = f.programsStarted[1].arguments.value(0);
        QCOMPARE(QFileInfo(second).fileName(), QString("dog.BIN"));
        QVERIFY(QFileInfo(second).absolutePath() != QFileInfo(image).absolutePath());
        QVERIFY(!QFileInfo::exists(QFileInfo(image).absolutePath()));
        f.window.reset();
        QVERIFY(QFile::exists(second));
        QVERIFY(QFile::exists(othersFile));
    }

    // Without a loader beside the editor or on the PATH, or one that does
    // not start, a box says so.
    void sendToDisplaySaysWhyTheLoaderDidNotOpen_data()
    {
        QTest::addColumn<bool>("besideTheEditor");
        QTest::addColumn<bool>("onThePath");
        QTest::addColumn<QString>("startFailure");
        QTest::addColumn<QString>("expected");  // %1: the editor's folder, or the loader found
        QTest::newRow("none")
            << false << false << QString()
            << "Send to Display needs the loader, whirlan-programmer, and it is neither in %1 nor "
               "on the PATH.";
        QTest::newRow("on the PATH") << false << true << QString() << QString();
        QTest::newRow("does not start") << true << true << "Permission denied"
                                        << "The loader %1 could not be started: Permission denied";
    }
    void sendToDisplaySaysWhyTheLoaderDidNotOpen()
    {
        QFETCH(bool, besideTheEditor);
        QFETCH(bool, onThePath);
        QFETCH(QString, startFailure);
        QFETCH(QString, expected);
        EditorFixture f(kInFolder);
        const QTemporaryDir programs;
        const QTemporaryDir path;
        const QString folder = besideTheEditor ? programs.path() : path.path();
        const QString loader = QDir(folder).filePath(kLoaderFile);
        if (besideTheEditor || onThePath) {
            QVERIFY(writeBytes(loader, "#!/bin/sh\n"));
            QVERIFY(QFile::setPermissions(loader, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QByteArray previousPath = qgetenv("PATH");
        qputenv("PATH", path.path().toLocal8Bit());
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", previousPath); });
        f.programFolder = programs.path();
        if (!startFailure.isEmpty())
            f.programStartFailure = startFailure;
        QVERIFY(f.start());
        f.trigger("mnuSendToDisplay");
        const QString named = f.programsStarted.empty() ? programs.path() : f.programsStarted[0].program;
        QCOMPARE(f.dialogs.messageTexts(), expected.isEmpty()
                                               ? QStringList()
                                               : QStringList{expected.arg(QDir::toNativeSeparators(named))});
        QCOMPARE(f.programsStarted.size(), std::size_t(besideTheEditor || onThePath ? 1 : 0));
        if (!f.programsStarted.empty()) {
            QCOMPARE(QFileInfo(f.programsStarted[0].program).canonicalFilePath(),
                     QFileInfo(loader).canonicalFilePath());
            // Named after nothing: a new picture without a photograph.
            QCOMPARE(QFileInfo(f.programsStarted[0].arguments.value(0)).fileName(), QString("picture.BIN"));
        }
    }

    // A folder for the images that cannot be made is named; nothing starts.
    void sendToDisplayThatCannotWriteTheImageSaysWhere()
    {
        EditorFixture f(kInFolder);
        const QTemporaryDir programs;
        const QString loader = QDir(programs.path()).filePath(kLoaderFile);
        QVERIFY(writeBytes(loader, "#!/bin/sh\n"));
        QVERIFY(QFile::setPermissions(loader, QFile::ReadOwner | QFile::ExeOwner));
        f.programFolder = programs.path();
        QVERIFY(writeBytes(f.sentImagesFolder(), "a file where the folder should be"));
        QVERIFY(f.start());
        f.trigger("mnuSendToDisplay");
        QVERIFY(f.programsStarted.empty());
        QCOMPARE(f.dialogs.messageTexts().size(), 1);
        QVERIFY2(f.dialogs.messageTexts()[0].startsWith("Send to Display could not write the image into " +
                                                        QDir::toNativeSeparators(f.sentImagesFolder()) +
                                                        ": "),
                 qPrintable(f.dialogs.messageTexts()[0]));
    }

    void exportThatCannotWriteTheImageSaysSoAndStillDumps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("locked");  // made read-only during the export
        QTest::addColumn<int>("number");
        QTest::newRow("missing folder") << "no/such/folder/out.bin"
                                        << "" << ENOENT;
#ifndef _WIN32
        // A folder's read-only mark keeps no files out on Windows.
        QTest::newRow("write-protected folder") << "locked/out.bin"
                                                << "locked" << EACCES;
#endif
        QTest::newRow("read-only image file") << "ro.bin"
                                              << "ro.bin" << EACCES;
    }
    void exportThatCannotWriteTheImageSaysSoAndStillDumps()
    {
        QFETCH(QString, name);
        QFETCH(QString, locked);
        QFETCH(int, number);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(QDir(f.folder.path()).mkdir("locked"));
        const QByteArray earlierImage(100, 'x');
        QVERIFY(writeBytes(f.path("ro.bin"), earlierImage));
        // The dump stays writable for whoever runs the export, and so does
        // its folder, where its replacement is made.
        QVERIFY(writeBytes(f.path("debug.txt"), "earlier dump"));
        const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QVERIFY(QFile::setPermissions(f.path("debug.txt"), everyone));
        QVERIFY(QFile::setPermissions(f.folder.path(),
                                      everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        f.answer(f.path(name));
        {
            std::unique_ptr<ReadOnlyFile> readOnly;
            if (!locked.isEmpty())
                readOnly = std::make_unique<ReadOnlyFile>(f.path(locked));
            QVERIFY(!readOnly || readOnly->isReadOnly());
            f.trigger("mnuExport");
        }
        QVERIFY(
            QFile::setPermissions(f.path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{errorText(number)});
        QVERIFY(f.dialogs.messages[0].title.isEmpty());
        const ExportData expected =
            buildExport(f.window->session().picture().PointColor, f.window->session().offsets());
        QCOMPARE(fileBytes(f.path("debug.txt")), expected.dump);
        QCOMPARE(fileBytes(f.path("ro.bin")), earlierImage);
        QVERIFY(!QFile::exists(f.path("locked/out.bin")));
    }

    // The image may not take the dump's place: under the dump's own name,
    // through a link or not, the export refuses before it writes anything.
    void exportToTheDumpsOwnNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dumpExists");
        QTest::newRow("the dump's name") << "debug.txt" << true;
        QTest::newRow("before any dump") << "debug.txt" << false;
        QTest::newRow("through another folder") << "sub/../debug.txt" << true;
#ifdef _WIN32
        // No links there; another spelling of the name is the same file.
        QTest::newRow("another spelling of the dump's name") << "DEBUG.TXT" << true;
#else
        QTest::newRow("a link to the dump") << "link.bin" << true;
#endif
    }
    void exportToTheDumpsOwnNameIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, dumpExists);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(QDir(f.folder.path()).mkdir("sub"));
#ifndef _WIN32
        QVERIFY(QFile::link(f.path("debug.txt"), f.path("link.bin")));
#endif
        if (dumpExists)
            QVERIFY(writeBytes(f.path("debug.txt"), "earlier dump"));
        f.answer(f.path(name));
        f.trigger("mnuExport");
        QCOMPARE(f.dialogs.messageTexts(), QStringList{errorText(EINVAL)});
        QCOMPARE(QFile::exists(f.path("debug.txt")), dumpExists);
        if (dumpExists)
            QCOMPARE(fileBytes(f.path("debug.txt")), QByteArray("earlier dump"));
#ifndef _WIN32
        QVERIFY(QFileInfo(f.path("link.bin")).isSymLink());
#endif
    }

    void offsetsLiveFromStartUpToExit_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<ColourOffsets>("loaded");
        QTest::addColumn<QByteArray>("after");
        // Offsets left as they were are not written: the file start-up made stays empty.
        QTest::newRow("no file") << false << QByteArray() << ColourOffsets{} << QByteArray();
        QTest::newRow("1 0 255 255 50 0")
            << true << QByteArray("\x01\x00\xff\xff\x32\x00", 6) << ColourOffsets{1, -1, 50}
            << QByteArray("\x01\x00\xff\xff\x32\x00", 6);
        QTest::newRow("longer file") << true << QByteArray("\x02\x00\x03\x00\x04\x00tail", 10)
                                     << ColourOffsets{2, 3, 4}
                                     << QByteArray("\x02\x00\x03\x00\x04\x00tail", 10);
    }
    void offsetsLiveFromStartUpToExit()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(ColourOffsets, loaded);
        QFETCH(QByteArray, after);
        EditorFixture f(kInFolder);
        if (exists)
            QVERIFY(writeBytes(f.offsetsFile(), before));
        QVERIFY(f.start());
        const ColourOffsets& o = f.window->session().offsets();
        QCOMPARE(o.GeneralOffset, loaded.GeneralOffset);
        QCOMPARE(o.GreenOffset, loaded.GreenOffset);
        QCOMPARE(o.BlueOffset, loaded.BlueOffset);
        QVERIFY(QFile::exists(f.offsetsFile()));
        QCOMPARE(fileBytes(f.offsetsFile()), before);

        f.dialogs.yesNoAnswers.push_back(false);
        QVERIFY(!f.window->close());
        QCOMPARE(fileBytes(f.offsetsFile()), before);
        f.dialogs.yesNoAnswers.push_back(true);
        QVERIFY(f.window->close());
        QCOMPARE(fileBytes(f.offsetsFile()), after);
        QCOMPARE(f.endRequests, 1);
        QVERIFY(f.dialogs.messages.empty());
    }

    // A calibration beside the program that this user may not write (shipped
    // read-only, or installed in a folder that takes no new files) reaches
    // every export and starts the per-user file; the program folder's file
    // stays as shipped, and the per-user file decides from then on.
    void shippedCalibrationCarriesOverToThePerUserFile_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::newRow("read-only file") << 0777 << 0444;
        QTest::newRow("read-only folder") << 0555 << 0666;
    }
    void shippedCalibrationCarriesOverToThePerUserFile()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        const QByteArray shipped("\x10\x00\xfd\xff\x05\x00tail", 10);
        const ColourOffsets calibration{16, -3, 5};
        EditorFixture f(kInFolder);
        const QString program = f.path("bin");
        const QString shippedFile = f.path("bin/offset.dat");
        QVERIFY(QDir(f.folder.path()).mkpath("bin") && QDir(f.folder.path()).mkpath("config"));
        QVERIFY(writeBytes(shippedFile, shipped));
        const auto mode = [](const QString& path, int bits) {
            return ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(bits)) == 0;
        };
        QVERIFY(mode(shippedFile, fileMode) && mode(program, folderMode));
        QVERIFY(mode(f.folder.path(), 0777) && mode(f.path("config"), 0777));
        {
            const Unprivileged unprivileged;
            QVERIFY(unprivileged.isActive());
            const whirlan::platform::SettingsFile offsets = whirlan::platform::settingsFileIn(
                program, f.path("config/Whirlan"), "offset.dat", "whitebmp.bmp");
            QCOMPARE(offsets.path, f.path("config/Whirlan/offset.dat"));
            QVERIFY(f.start(offsets.path, offsets.startsFrom));
            QVERIFY(f.dialogs.messages.empty());
            QCOMPARE(f.window->session().offsets().GeneralOffset, calibration.GeneralOffset);
            QCOMPARE(f.window->session().offsets().GreenOffset, calibration.GreenOffset);
            QCOMPARE(f.window->session().offsets().BlueOffset, calibration.BlueOffset);
            f.answer(f.path("out.bin"));
            f.trigger("mnuExport");
            QCOMPARE(fileBytes(f.path("out.bin")),
                     bytesOf(buildExport(f.window->session().picture().PointColor, calibration).image));
            f.window->session().setOffsets({calibration.GeneralOffset, calibration.GreenOffset, 6});
            f.dialogs.yesNoAnswers.push_back(true);
            QVERIFY(f.window->close());
            QVERIFY(f.dialogs.messages.empty());
            QCOMPARE(fileBytes(offsets.path), QByteArray("\x10\x00\xfd\xff\x06\x00tail", 10));

            QVERIFY(f.start(offsets.path, offsets.startsFrom));
            QCOMPARE(f.window->session().offsets().BlueOffset, std::int16_t(6));
            f.window.reset();
        }
        QCOMPARE(fileBytes(shippedFile), shipped);
        QVERIFY(mode(program, 0700));
    }

    // A file that cannot be read is reported and left alone: the exit writes
    // only offsets the user set, and a failure to write them is reported too.
    void offsetsFileFailuresAreReportedAndTheEditorCarriesOn_data()
    {
        QTest::addColumn<bool>("offsetsSet");
        QTest::newRow("offsets as the start left them") << false;
        QTest::newRow("offsets set in Appearance Setup") << true;
    }
    void offsetsFileFailuresAreReportedAndTheEditorCarriesOn()
    {
        QFETCH(bool, offsetsSet);
        EditorFixture f(kInFolder);
        QVERIFY(f.start(f.folder.path()));  // a folder where the file should be
        QCOMPARE(f.dialogs.messageTexts(), QStringList{errorText(EISDIR)});
        QVERIFY(f.window->isVisible());
        if (offsetsSet)
            f.window->session().setOffsets({0, 7, 0});
        f.dialogs.yesNoAnswers.push_back(true);
        QVERIFY(f.window->close());
        const QStringList expected =
            offsetsSet ? QStringList{errorText(EISDIR), errorText(EISDIR)} : QStringList{errorText(EISDIR)};
        QCOMPARE(f.dialogs.messageTexts(), expected);
        QCOMPARE(f.endRequests, 1);
    }

    // A shipped calibration that cannot be read is never replaced by the
    // zeros it left: the per-user file is not made, and every start says so
    // again, until the shipped file can be read or the user sets offsets.
    void unreadableCalibrationIsReportedAtEveryStart_data()
    {
        QTest::addColumn<bool>("offsetsSet");
        QTest::newRow("until the shipped file can be read") << false;
        QTest::newRow("until the user sets offsets") << true;
    }
    void unreadableCalibrationIsReportedAtEveryStart()
    {
        QFETCH(bool, offsetsSet);
        EditorFixture f(kInFolder);
        const QString shipped = f.path("offset.dat");
        const QString perUser = f.path("config/offset.dat");
        QVERIFY(QDir(f.folder.path()).mkdir("config"));
#ifdef _WIN32
        // Unreadable there: held by another program that shares it with nobody.
        QVERIFY(writeBytes(shipped, QByteArray("\x01\x00", 2)));
        auto held = std::make_unique<HeldFile>(shipped);
        QVERIFY(held->holds());
        const QStringList unreadable{errorText(EACCES)};
#else
        QVERIFY(::mkfifo(QFile::encodeName(shipped).constData(), 0644) == 0);  // unreadable even for root
        const QStringList unreadable{errorText(EOPNOTSUPP)};
#endif
        for (int start = 1; start <= 2; ++start) {
            QVERIFY(f.start(perUser, shipped));
            QCOMPARE(f.dialogs.messageTexts(), unreadable);
            QCOMPARE(f.window->session().offsets(), ColourOffsets{});
            f.dialogs.yesNoAnswers.push_back(true);
            QVERIFY(f.window->close());
            QCOMPARE(f.dialogs.messageTexts(), unreadable);
            QVERIFY(!QFileInfo::exists(perUser));
            f.dialogs.messages.clear();
        }

        QVERIFY(f.start(perUser, shipped));
        const ColourOffsets set{3, -4, 5};
        if (offsetsSet) {
            f.window->session().setOffsets(set);
            f.dialogs.yesNoAnswers.push_back(true);
            QVERIFY(f.window->close());
            QCOMPARE(fileBytes(perUser), QByteArray("\x03\x00\xfc\xff\x05\x00", 6));
        } else {
            f.window.reset();
#ifdef _WIN32
            held.reset();
#endif
            QVERIFY(QFile::remove(shipped) && writeBytes(shipped, QByteArray("\x03\x00\xfc\xff\x05\x00", 6)));
        }
        f.dialogs.messages.clear();
        QVERIFY(f.start(perUser, shipped));
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.window->session().offsets(), set);
    }

    // Two editors on one offsets file: each writes the offsets when its
    // Appearance Setup closes with a change, shows the other's before its
    // own dialog opens, and a close writes nothing it did not change.
    void twoEditorsNeverUndoEachOthersOffsets()
    {
        EditorFixture a(kInFolder);
        EditorFixture b;
        const QString shared = a.offsetsFile();
        QVERIFY(writeBytes(shared, QByteArray("\x05\x00\x06\x00\x07\x00", 6)));
        QVERIFY(a.start(shared));
        QVERIFY(b.start(shared));
        const auto stepUp = [](EditorFixture& f, const char* bar, int steps) {
            f.trigger("mnuApearance");
            QPointer<QDialog> dialog = f.window->findChild<QDialog*>("Form2");
            QVERIFY(dialog);
            for (int i = 0; i < steps; ++i)
                dialog->findChild<QScrollBar*>(bar)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return dialog.isNull(); }));
        };

        stepUp(a, "HScroll1", 10);
        QCOMPARE(fileBytes(shared), QByteArray("\x0f\x00\x06\x00\x07\x00", 6));
        b.dialogs.yesNoAnswers.push_back(true);
        QVERIFY(b.window->close());
        QCOMPARE(fileBytes(shared), QByteArray("\x0f\x00\x06\x00\x07\x00", 6));

        // A dialog closed without a change writes nothing either.
        QVERIFY(b.start(shared));
        QVERIFY(writeBytes(shared, QByteArray("\x0f\x00\x06\x00\x08\x00", 6)));
        stepUp(b, "HScroll4", 0);
        QCOMPARE(b.window->session().offsets(), (ColourOffsets{15, 6, 8}));
        QCOMPARE(fileBytes(shared), QByteArray("\x0f\x00\x06\x00\x08\x00", 6));

        // Each dialog opens on what the other wrote, and changes only that.
        stepUp(a, "HScroll3", 1);
        QCOMPARE(a.window->session().offsets(), (ColourOffsets{15, 7, 8}));
        QCOMPARE(fileBytes(shared), QByteArray("\x0f\x00\x07\x00\x08\x00", 6));
        stepUp(b, "HScroll4", 2);
        QCOMPARE(fileBytes(shared), QByteArray("\x0f\x00\x07\x00\x0a\x00", 6));
        a.dialogs.yesNoAnswers.push_back(true);
        QVERIFY(a.window->close());
        b.dialogs.yesNoAnswers.push_back(true);
        QVERIFY(b.window->close());
        QCOMPARE(fileBytes(shared), QByteArray("\x0f\x00\x07\x00\x0a\x00", 6));
        QVERIFY(a.dialogs.messages.empty() && b.dialogs.messages.empty());
    }

    void appearanceSetupChangesTheOffsetsTheExportUses()
    {
        EditorFixture f(kInFolder);
        QVERIFY(writeBytes(f.offsetsFile(), QByteArray("\x10\x00\x00\x00\x05\x00", 6)));
        QVERIFY(f.start());
        f.trigger("mnuApearance");
        QPointer<QDialog> dialog = f.window->findChild<QDialog*>("Form2");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog->findChild<QLabel*>("lblGenOffset")->text(), QString("16"));
        QCOMPARE(dialog->findChild<QLabel*>("lblBlueOffset")->text(), QString("5"));
        dialog->findChild<QScrollBar*>("HScroll4")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f.window->session().offsets().BlueOffset, std::int16_t(6));
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return dialog.isNull(); }));

        // A new showing loads the values afresh.
        f.trigger("mnuApearance");
        dialog = f.window->findChild<QDialog*>("Form2");
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>("lblBlueOffset")->text(), QString("6"));
        QCOMPARE(dialog->findChild<QScrollBar*>("HScroll4")->value(), 6);
        dialog->close();
        QVERIFY(QTest::qWaitFor([&] { return dialog.isNull(); }));

        f.answer(f.path("out.bin"));
        f.trigger("mnuExport");
        const ExportData expected =
            buildExport(f.window->session().picture().PointColor, ColourOffsets{16, 0, 6});
        QCOMPARE(fileBytes(f.path("out.bin")), bytesOf(expected.image));
        f.dialogs.yesNoAnswers.push_back(true);
        QVERIFY(f.window->close());
        QCOMPARE(fileBytes(f.offsetsFile()), QByteArray("\x10\x00\x00\x00\x06\x00", 6));
    }
};

WHIRLAN_TEST_MAIN(FilesWindowTest)
#include "tst_files_window.moc"
