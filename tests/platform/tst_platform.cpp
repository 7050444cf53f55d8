// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/programfolder.h"
#include "platform/core/recentfiles.h"
#include "platform/core/rounding.h"
#include "platform/core/sentimagesfolder.h"
#include "platform/core/userdialogs.h"
#include "platform/core/windowplacement.h"
#include "tests/support/filebytes.h"
#ifndef _WIN32
#endif
#include "tests/support/readonlyfile.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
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
            QVERIFY(writeBytes(root.filePath("bin/whitebmp.bmp"), "b"));
        if (installed)
            QVERIFY(writeBytes(root.filePath("share/whirlan/whitebmp.bmp"), "i"));
        QCOMPARE(programDataFile(root.filePath("bin"), "whitebmp.bmp"), root.filePath(expected));
    }

    // The manual is found where the program was installed (share/doc beside
    // bin/), in a docs/ folder beside it (unpacked on Windows), or in a
    // build tree in the source tree that the build names beside its
    // programs; an installed program never looks anywhere else.
    void manualWhereTheProgramWasInstalled_data()
    {
        QTest::addColumn<QStringList>("files");  // under the root; a "source-tree.txt" names root/src
        QTest::addColumn<QString>("expected");   // under the root; empty: none
        QTest::newRow("installed") << QStringList{"share/doc/whirlan/docs/manual.md"}
                                   << "share/doc/whirlan/docs/manual.md";
        QTest::newRow("unpacked") << QStringList{"bin/docs/manual.md"} << "bin/docs/manual.md";
        QTest::newRow("build tree") << QStringList{"bin/source-tree.txt", "src/docs/manual.md"}
                                    << "src/docs/manual.md";
        QTest::newRow("installed wins over a build's")
            << QStringList{"bin/source-tree.txt", "src/docs/manual.md", "share/doc/whirlan/docs/manual.md"}
            << "share/doc/whirlan/docs/manual.md";
        QTest::newRow("a source tree without a build's note") << QStringList{"src/docs/manual.md"} << "";
        QTest::newRow("a note naming no manual") << QStringList{"bin/source-tree.txt"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void manualWhereTheProgramWasInstalled()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QDir root(folder.path());
        QVERIFY(root.mkpath("bin"));
        for (const QString& file : files) {
            QVERIFY(root.mkpath(QFileInfo(file).path()));
            const QByteArray content = file.endsWith(kSourceTreeFileName)
                                           ? root.filePath("src").toUtf8() + "\n"
                                           : QByteArray("# Manual\n");
            QVERIFY(writeBytes(root.filePath(file), content));
        }
        QCOMPARE(manualFile(root.filePath("bin")), expected.isEmpty() ? QString() : root.filePath(expected));
    }

    // The settings file lives beside the program where this user can save it
    // there, else in the per-user folder, starting from the program folder's
    // file. Decided as an unprivileged user, for whom permissions count.
    // Beside the program only where its own data is beside it too; an
    // installed program's file is always the per-user one, which starts from
    // the shipped file wherever that is. So is the file of a copy that
    // Windows' installer put there (its uninstaller beside it), even in a
    // folder of the user's own.
    void settingsFileBesideTheProgramOrPerUser_data()
    {
        QTest::addColumn<QString>(
            "layout");  // "beside": the build tree, an unpacked folder;
                        // "share": installed; "installer": data and uninstall.exe beside
        QTest::addColumn<bool>("folderWritable");  // the program's folder
        QTest::addColumn<QString>("file");         // beside the program: "none", "writable" or "read-only"
        QTest::addColumn<bool>("shipped");         // share/whirlan/offset.dat
        QTest::addColumn<QString>("startsFrom");   // "": the file beside the program is used
        QTest::newRow("build tree, first start") << "beside" << true << "none" << false << "";
        QTest::newRow("build tree, writable file") << "beside" << true << "writable" << false << "";
        QTest::newRow("unpacked, read-only file") << "beside" << true << "read-only" << false << "bin";
#ifndef _WIN32
        // A folder that takes no new files is a matter of access rights on
        // Windows, which a test cannot take from itself.
        QTest::newRow("unpacked, read-only folder") << "beside" << false << "writable" << false << "bin";
        QTest::newRow("installed") << "share" << false << "none" << false << "bin";
        QTest::newRow("installed with a calibration") << "share" << false << "none" << true << "share";
#endif
        QTest::newRow("installed, bin writable (root)") << "share" << true << "none" << true << "share";
        QTest::newRow("installed, an earlier file in bin") << "share" << true << "writable" << true << "bin";
        QTest::newRow("Windows installer, first start") << "installer" << true << "none" << false << "bin";
        QTest::newRow("Windows installer, an earlier file")
            << "installer" << true << "writable" << false << "bin";
    }
    void settingsFileBesideTheProgramOrPerUser()
    {
        QFETCH(QString, layout);
        QFETCH(bool, folderWritable);
        QFETCH(QString, file);
        QFETCH(bool, shipped);
        QFETCH(QString, startsFrom);
        QTemporaryDir dir;
        const QString program = dir.filePath("bin");
        const QString config = dir.filePath("config");
        const QString user = dir.filePath("config/Whirlan");
        QVERIFY(QDir(dir.path()).mkpath("bin") && QDir(dir.path()).mkpath("config") &&
                QDir(dir.path()).mkpath("share/whirlan"));
        const QString inProgram = dir.filePath("bin/offset.dat");
        const QString inShare = dir.filePath("share/whirlan/offset.dat");
        QVERIFY(writeBytes(
            layout == "share" ? dir.filePath("share/whirlan/data.bmp") : dir.filePath("bin/data.bmp"), ""));
        if (layout == "installer")
            QVERIFY(writeBytes(dir.filePath("bin/uninstall.exe"), ""));
        if (shipped)
            QVERIFY(writeBytes(inShare, "calibration"));
        if (file != "none") {
            QVERIFY(writeBytes(inProgram, "calibration"));
            QVERIFY(::chmod(QFile::encodeName(inProgram).constData(), file == "writable" ? 0666 : 0444) == 0);
        }
#ifdef _WIN32
        QVERIFY(folderWritable);
#else
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(program).constData(), folderWritable ? 0777 : 0555) == 0);
        QVERIFY(::chmod(QFile::encodeName(config).constData(), 0777) == 0);
#endif
        SettingsFile chosen;
        {
            const Unprivileged unprivileged;
            QVERIFY(unprivileged.isActive());
            chosen = settingsFileIn(program, user, "offset.dat", "data.bmp");
        }
        if (startsFrom.isEmpty()) {
            QCOMPARE(chosen.path, inProgram);
            QVERIFY(chosen.startsFrom.isEmpty());
            QVERIFY(!QFileInfo::exists(user));
        } else {
            QCOMPARE(chosen.path, dir.filePath("config/Whirlan/offset.dat"));
            QCOMPARE(chosen.startsFrom, startsFrom == "share" ? inShare : inProgram);
            QVERIFY(QFileInfo(user).isDir());
        }
#ifndef _WIN32
        QVERIFY(::chmod(QFile::encodeName(program).constData(), 0700) == 0);
#endif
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
    // The loader knows the editor's sent images where the editor puts them,
    // in the editor's cache folder, under the loader's own name too; a
    // folder whose name only begins like it is another.
    void sentImagesLieInTheEditorsCacheFolder()
    {
        const QString running = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("Whirlan");
        const QString editorCache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QCoreApplication::setApplicationName("programmer");
        const QString asked = whirlan::platform::sentImagesFolder();
        QCoreApplication::setApplicationName(running);
        QCOMPARE(asked, QDir(editorCache).filePath("sent-to-display"));
        QVERIFY(whirlan::platform::liesInside(asked + "/sent-Ab12Cd/dog.BIN", asked));
        QVERIFY(!whirlan::platform::liesInside(asked + "-old/dog.BIN", asked));
        QVERIFY(!whirlan::platform::liesInside(asked, asked));
    }

    // "Open Recent" tells files of one name apart by as much of their
    // folders as it takes, and names every other file plainly.
    void recentFilesOfOneNameShowTheirFolders_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("texts");
        const QString more = QString::fromUtf8("\u2026/");
        QTest::newRow("names apart") << QStringList{"/home/a/dog.pov", "/home/b/cat.pov"}
                                     << QStringList{"&1 dog.pov", "&2 cat.pov"};
        QTest::newRow("one name in two folders")
            << QStringList{"/home/me/pets/dog.pov", "/home/me/cat.pov", "/home/me/logos/dog.pov"}
            << QStringList{"&1 dog.pov (" + more + "pets)", "&2 cat.pov", "&3 dog.pov (" + more + "logos)"};
        QTest::newRow("folders of one name too")
            << QStringList{"/srv/x/pets/dog.pov", "/home/y/pets/dog.pov", "/home/me/logos/dog.pov"}
            << QStringList{"&1 dog.pov (" + more + "x/pets)", "&2 dog.pov (" + more + "y/pets)",
                           "&3 dog.pov (" + more + "me/logos)"};
#ifndef Q_OS_WIN
        // On Windows every folder starts with its drive, which tells these apart one folder later.
        QTest::newRow("a whole folder")
            << QStringList{"/dog.pov", "/pets/dog.pov", "/a/pets/dog.pov"}
            << QStringList{"&1 dog.pov (/)", "&2 dog.pov (/pets)", "&3 dog.pov (" + more + "pets)"};
#endif
        QTest::newRow("an & in a folder")
            << QStringList{"/home/me/R&D/dog.pov", "/home/me/art/dog.pov"}
            << QStringList{"&1 dog.pov (" + more + "R&&D)", "&2 dog.pov (" + more + "art)"};
    }
    void recentFilesOfOneNameShowTheirFolders()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, texts);
        const QVector<whirlan::platform::RecentMenuEntry> entries =
            whirlan::platform::recentMenuEntries(paths, QFontMetrics(QFont()));
        QStringList shown;
        for (const auto& entry : entries)
            shown << entry.text;
        // Folders are shown in the system's separators.
        for (QString& text : texts)
            text = QDir::toNativeSeparators(text);
        QCOMPARE(shown, texts);
        QCOMPARE(entries.at(0).toolTip, paths.at(0));
    }

    // A window opens beside what it must leave in sight, and clear of the
    // windows already open, inside the screen's free area; where no place
    // is free, it covers the least of them.
    void aWindowOpensBesideWhatItKeepsInSight_data()
    {
        QTest::addColumn<QRect>("keepInSight");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QVector<QRect>>("avoid");
        QTest::addColumn<QPoint>("expected");
        const QRect laptop(0, 0, 1366, 768);
        QTest::newRow("right") << QRect(0, 0, 800, 700) << laptop << QVector<QRect>() << QPoint(808, 0);
        QTest::newRow("right, pulled up into the free area")
            << QRect(0, 600, 800, 100) << laptop << QVector<QRect>() << QPoint(808, 568);
        QTest::newRow("left") << QRect(500, 30, 800, 700) << laptop << QVector<QRect>() << QPoint(192, 30);
        QTest::newRow("below") << QRect(0, 0, 1300, 400) << laptop << QVector<QRect>() << QPoint(0, 408);
        QTest::newRow("above") << QRect(0, 500, 1300, 268) << laptop << QVector<QRect>() << QPoint(0, 292);
        QTest::newRow("a second screen's free area below a panel")
            << QRect(1400, 40, 800, 700) << QRect(1366, 32, 1920, 1048) << QVector<QRect>()
            << QPoint(2208, 40);
        QTest::newRow("no room: the least covered")
            << QRect(100, 50, 1166, 668) << laptop << QVector<QRect>() << QPoint(1066, 50);
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 100, 100) << QRect(0, 0, 250, 150) << QVector<QRect>() << QPoint(0, 0);
        QTest::newRow("right, below the window there")
            << QRect(0, 0, 800, 700) << laptop << QVector<QRect>{QRect(808, 0, 450, 500)} << QPoint(808, 508);
        QTest::newRow("right, above the window there")
            << QRect(0, 300, 800, 468) << laptop << QVector<QRect>{QRect(808, 300, 450, 300)}
            << QPoint(808, 92);
        QTest::newRow("left, the right taken top to bottom")
            << QRect(350, 30, 650, 700) << laptop << QVector<QRect>{QRect(1008, 0, 358, 768)}
            << QPoint(42, 30);
        QTest::newRow("no free place: the least of both covered")
            << QRect(200, 0, 900, 768) << laptop << QVector<QRect>{QRect(1108, 0, 258, 768)} << QPoint(0, 0);
    }
    void aWindowOpensBesideWhatItKeepsInSight()
    {
        QFETCH(QRect, keepInSight);
        QFETCH(QRect, available);
        QFETCH(QVector<QRect>, avoid);
        QFETCH(QPoint, expected);
        QCOMPARE(whirlan::platform::placeBeside(QSize(300, 200), keepInSight, available, avoid), expected);
    }
};

WHIRLAN_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
