// SPDX-License-Identifier: GPL-3.0-or-later
// whirlan-convert as a user runs it: help, usage errors, the batch rules, the
// round trip of export and import, and running without a display.

#include "editor/core/export.h"
#include "editor/core/model.h"
#include "editor/core/projectfile.h"
#include "platform/core/colour.h"
#include "tests/support/convertrun.h"
#include "tests/support/filebytes.h"
#include "tests/support/photographs.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <thread>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace whirlan;
using namespace whirlan::editor;

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(WHIRLAN_FIXTURES_DIR "/%1").arg(QLatin1String(name));
}

PointColorTable randomPicture(QRandomGenerator& random)
{
    PointColorTable picture{};
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        picture[std::size_t(cell)] = std::uint8_t(random.bounded(8));
    return picture;
}

QByteArray imageBytes(const ExportData& data)
{
    return bytesOf(data.image);
}

// Every file below a folder with its content.
QMap<QString, QByteArray> folderContent(const QString& folder)
{
    QMap<QString, QByteArray> content;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        content.insert(name, fileBytes(dir.filePath(name)));
    return content;
}

}  // namespace

class ConvertTest : public QObject {
    Q_OBJECT
private slots:
    // Each command's help starts with its usage line and lists its options.
    void helpForEveryCommand_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : {"", "trace", "export", "import", "preview", "render"})
            QTest::newRow(*command ? command : "overview") << QString::fromLatin1(command);
    }
    void helpForEveryCommand()
    {
        QFETCH(QString, command);
        QTemporaryDir folder;
        const QStringList arguments =
            command.isEmpty() ? QStringList{"--help"} : QStringList{command, "--help"};
        const ConvertRun run = runConvert(arguments, folder.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.lines.isEmpty());
        const QString usage =
            command.isEmpty() ? "Usage: whirlan-convert COMMAND" : "Usage: whirlan-convert " + command;
        QVERIFY2(run.lines.first().startsWith(usage), qPrintable(run.lines.first()));
        if (command.isEmpty())
            return;
        QVERIFY(run.lines.join('\n').contains("-o, --output <PATH>"));
        // Every option is listed with what it does: the help is made from
        // the options' own descriptions.
        static const QRegularExpression option(R"(^  (-\w, )?--[a-z-]+( <[^>]+>)?( +)(\S?))");
        int options = 0;
        for (const QString& line : run.lines) {
            const QRegularExpressionMatch match = option.match(line);
            if (!match.hasMatch())
                continue;
            ++options;
            QVERIFY2(!match.captured(4).isEmpty(), qPrintable(line));
        }
        QVERIFY(options >= 3);
    }

    // The bash completion offers the commands, each command's own options
    // (every long option its help names, so the two cannot drift apart), the
    // values --fit takes, and as inputs only the files of the kind the
    // command reads, in any case, and folders.
    void bashCompletion_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");  // empty: every long option of the command's help
        QTest::newRow("commands") << QStringList{"ex"} << QStringList{"export"};
        for (const char* command : {"trace", "export", "import", "preview", "render"})
            QTest::newRow(command) << QStringList{command, "--"} << QStringList{};
        QTest::newRow("export inputs") << QStringList{"export", ""} << QStringList{"B.POV", "a.pov", "sub"};
        QTest::newRow("import inputs") << QStringList{"import", ""} << QStringList{"c.BIN", "h.Bin", "sub"};
        // Only what Qt's own readers take: no WebP or TIFF without their plugins.
        QTest::newRow("trace inputs")
            << QStringList{"trace", "a.pov", ""} << QStringList{"d.jpg", "g.Png", "sub"};
        QTest::newRow("-o") << QStringList{"trace", "d.jpg", "-o", "c"} << QStringList{"c.BIN"};
        QTest::newRow("--fit") << QStringList{"trace", "--fit", ""} << QStringList{"cover", "contain"};
    }
    void bashCompletion()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);
        if (QStandardPaths::findExecutable("bash").isEmpty())
            QSKIP("no bash here");
        QTemporaryDir folder;
        QDir dir(folder.path());
        for (const char* name : {"a.pov", "B.POV", "c.BIN", "d.jpg", "e.webp", "f.TIFF", "g.Png", "h.Bin"})
            QVERIFY(writeBytes(folder.filePath(name), "x"));
        QVERIFY(dir.mkdir("sub"));
        if (offered.isEmpty()) {
            const ConvertRun help = runConvert({words.first(), "--help"}, folder.path());
            static const QRegularExpression longOption("(--[a-z]+(?:-[a-z]+)*)");
            QSet<QString> options;
            for (const QString& line : help.lines) {
                const QString trimmed = line.trimmed();
                if (const auto match = longOption.match(trimmed); match.hasMatch() && trimmed.startsWith('-'))
                    options << match.captured(1);
            }
            options.remove("--version");
            offered = options.values();
        }
        QProcess bash;
        bash.setWorkingDirectory(folder.path());
        const QString script = QStringLiteral(
            "source \"$0\"; COMP_WORDS=(whirlan-convert \"$@\"); COMP_CWORD=$#; _whirlan_convert; "
            "printf '%s\\n' \"${COMPREPLY[@]}\"");
        bash.start("bash",
                   QStringList{"-c", script, WHIRLAN_RESOURCES_DIR "/completion/whirlan-convert"} + words);
        QVERIFY(bash.waitForFinished());
        QCOMPARE(bash.exitCode(), 0);
        QStringList got = QString::fromUtf8(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (words.last() == "--")
            got = got.filter(QRegularExpression("^--"));
        got.sort();
        offered.sort();
        QCOMPARE(got, offered);
    }

    // A usage error ends before any conversion: status 2, a message naming
    // the problem, and no file made or changed (not even the offsets file a
    // mistyped name would have created).
    void usageErrorsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString photo = fixture("quadrants.bmp");
        QTest::newRow("no command") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"draw", photo} << "unknown command 'draw'";
        QTest::newRow("unknown option")
            << QStringList{"trace", photo, "-o", "a.pov", "--grid"} << "Unknown option 'grid'";
        QTest::newRow("no inputs") << QStringList{"trace", "-o", "a.pov"} << "no input files";
        QTest::newRow("no -o") << QStringList{"trace", photo} << "-o names where the output goes";
        QTest::newRow("threshold below the bar")
            << QStringList{"trace", photo, "-o", "a.pov", "--threshold", "9,128,128"}
            << "--threshold takes three whole numbers";
        QTest::newRow("threshold not three")
            << QStringList{"trace", photo, "-o", "a.pov", "--threshold", "128,128"}
            << "--threshold takes three whole numbers";
        QTest::newRow("placement beyond the bar")
            << QStringList{"trace", photo, "-o", "a.pov", "--place", "60,30,670,1201"} << "--place takes";
        QTest::newRow("offsets twice")
            << QStringList{"export", "a.pov", "-o", "a.BIN", "--offset", "1,2,3", "--offsets", "offset.dat"}
            << "give --offsets or --offset, not both";
        QTest::newRow("offset beyond 16 bits")
            << QStringList{"export", "a.pov", "-o", "a.BIN", "--offset", "32768,0,0"} << "--offset takes";
        QTest::newRow("missing offsets file")
            << QStringList{"import", "a.BIN", "-o", "a.pov", "--offsets", "offset.dat"}
            << "cannot read the offsets file offset.dat: No such file or directory";
        QTest::newRow("several inputs, -o a file")
            << QStringList{"trace", photo, photo, "-o", "a.pov"} << "with several inputs, -o names a folder";
        QTest::newRow("several inputs, --dump a file")
            << QStringList{"export", "a.pov", "b.pov", "-o", "out/", "--dump", "d.txt"}
            << "with several inputs, --dump names a folder";
        QTest::newRow("jobs zero") << QStringList{"trace", photo, "-o", "a.pov", "-j", "0"} << "--jobs takes";
        QTest::newRow("empty input") << QStringList{"trace", "", "-o", "a.pov"} << "an input name is empty";
        QTest::newRow("empty -o") << QStringList{"trace", photo, "-o", ""}
                                  << "-o takes a name, and it is empty";
        QTest::newRow("empty --dump") << QStringList{"export", "a.pov", "-o", "a.BIN", "--dump", ""}
                                      << "--dump takes a name, and it is empty";
        QTest::newRow("standard input among others") << QStringList{"trace", "-", photo, "-o", "out/"}
                                                     << "- (standard input) can only be the one input";
        QTest::newRow("standard input into a folder")
            << QStringList{"trace", "-", "-o", "out/"}
            << "standard input has no name to name the file in out/";
        QTest::newRow("standard output for several")
            << QStringList{"trace", photo, photo, "-o", "-"} << "- (standard output) takes the output of one";
        QTest::newRow("standard output twice") << QStringList{"export", "a.pov", "-o", "-", "--dump", "-"}
                                               << "only one of -o and --dump can be -";
#ifndef _WIN32
        QTest::newRow("folder that cannot be made")
            << QStringList{"trace", photo, photo, "-o", "/dev/null/out/"}
            << "cannot make the folder /dev/null/out/: Not a directory";
#endif
        QTest::newRow("fit and place")
            << QStringList{"trace", photo, "-o", "a.pov", "--fit", "cover", "--place", "60,30,670,670"}
            << "give --place or --fit, not both";
        QTest::newRow("fit unknown") << QStringList{"trace", photo, "-o", "a.pov", "--fit", "fill"}
                                     << "--fit takes cover or contain";
        QTest::newRow("dither and nearest")
            << QStringList{"trace", photo, "-o", "a.pov", "--dither", "--nearest"}
            << "give --dither or --nearest, not both";
        QTest::newRow("strength without dither")
            << QStringList{"trace", photo, "-o", "a.pov", "--nearest", "--strength", "50"}
            << "--strength is the strength of --dither";
        QTest::newRow("strength beyond")
            << QStringList{"trace", photo, "-o", "a.pov", "--dither", "--strength", "101%"}
            << "--strength takes a whole number of percent from 0 to 100";
        QTest::newRow("brightness beyond")
            << QStringList{"trace", photo, "-o", "a.pov", "--brightness", "-101"}
            << "--brightness takes a whole number from -100 to 100";
        QTest::newRow("saturation not a number")
            << QStringList{"trace", photo, "-o", "a.pov", "--saturation", "more"}
            << "--saturation takes a whole number from -100 to 100";
        QTest::newRow("grid and as seen")
            << QStringList{"render", "a.pov", "-o", "a.png", "--grid", "--as-seen"}
            << "give --grid or --as-seen, not both";
        QTest::newRow("sigma without as seen")
            << QStringList{"render", "a.pov", "-o", "a.png", "--sigma", "5"}
            << "--sigma is the viewing distance of --as-seen";
        QTest::newRow("sigma beyond")
            << QStringList{"render", "a.pov", "-o", "a.png", "--as-seen", "--sigma", "51"} << "--sigma takes";
        QTest::newRow("sigma not a number")
            << QStringList{"render", "a.pov", "-o", "a.png", "--as-seen", "--sigma", "far"}
            << "--sigma takes";
    }
    void usageErrorsChangeNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const ConvertRun run = runConvert(arguments, folder.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QVERIFY(run.lines.isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // The program picks its own platform: no display, a session that asks
    // for X, and still it converts; and it links no Qt Widgets.
    void runsWithoutADisplayAndWithoutWidgets()
    {
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        const ConvertRun run =
            runConvert({"render", writeProject(folder, "p.pov"), "-o", "p.png"}, folder.path(), environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QImage(folder.filePath("p.png")).size(), QSize(795, 722));

#ifdef _WIN32
        // The names of the DLLs a program imports stand in it as plain text.
        const QByteArray needed = fileBytes(QStringLiteral(WHIRLAN_CONVERT_PATH));
        QVERIFY(needed.contains("Qt6Gui.dll"));
        QVERIFY(!needed.contains("Qt6Widgets.dll"));
#else
        QProcess readelf;
        readelf.start("readelf", {"-d", QStringLiteral(WHIRLAN_CONVERT_PATH)});
        QVERIFY(readelf.waitForFinished());
        const QByteArray needed = readelf.readAllStandardOutput();
        QVERIFY(needed.contains("libQt6Gui"));
        QVERIFY(!needed.contains("libQt6Widgets"));
#endif
    }

    // Good and bad inputs in one parallel batch: one line per input in the
    // order given, the bad ones said and skipped, the good ones converted,
    // status 1, and a bad input's existing output left as it was.
    void badFilesAreReportedAndSkipped()
    {
        QTemporaryDir folder;
        QDir dir(folder.path());
        QVERIFY(dir.mkpath("out") && dir.mkpath("folder.jpg"));
        QVERIFY(writeBytes(folder.filePath("text.jpg"), "not a picture"));
#ifdef _WIN32
        // Not a regular file: on Windows the device that the name NUL stands
        // for in every folder.
        const QString notAFile = "NUL";
#else
        const QString notAFile = "fifo.jpg";
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath(notAFile)).constData(), 0600) == 0);
#endif
        QVERIFY(writeBytes(folder.filePath("out/text.pov"), "earlier"));
        QStringList inputs;
        QStringList good;
        for (int i = 0; i < 9; ++i) {
            const QString name = QStringLiteral("photo%1.bmp").arg(i);
            QVERIFY(QFile::copy(fixture("quadrants.bmp"), folder.filePath(name)));
            inputs << name;
            good << name;
            if (i == 1)
                inputs << "missing.jpg";
            if (i == 3)
                inputs << "text.jpg"
                       << "folder.jpg";
            if (i == 6)
                inputs << notAFile;
        }

        const ConvertRun run =
            runConvert(QStringList{"trace", "-j", "4", "-o", "out/"} + inputs, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines.size(), inputs.size());
        const QByteArray expected = fileBytes(folder.filePath("out/photo0.pov"));
        QCOMPARE(expected.size(), kProjectFileSize);
        for (int i = 0; i < inputs.size(); ++i) {
            const QString& input = inputs[i];
            const QString output = "out/" + QFileInfo(input).completeBaseName() + ".pov";
            if (good.contains(input)) {
                QCOMPARE(run.lines[i], QString("ok %1 -> %2").arg(input, output));
                QCOMPARE(fileBytes(folder.filePath(output)), expected);
            } else {
                QVERIFY2(run.lines[i].startsWith("failed " + input + ": "), qPrintable(run.lines[i]));
            }
        }
        QCOMPARE(run.lines[2], QString("failed missing.jpg: No such file or directory"));
        QCOMPARE(run.lines[5], QString("failed text.jpg: Unsupported image format"));
        QCOMPARE(run.lines[6], QString("failed folder.jpg: Is a directory"));
        QCOMPARE(run.lines[10], "failed " + notAFile + ": Operation not supported");
        QCOMPARE(fileBytes(folder.filePath("out/text.pov")), QByteArray("earlier"));
        QVERIFY(!QFileInfo::exists(folder.filePath("out/missing.pov")));
        QVERIFY(run.errors.contains("whirlan-convert: 9 converted, 4 failed"));

        const ConvertRun allGood = runConvert({"trace", good.first(), "-o", "one.pov"}, folder.path());
        QCOMPARE(allGood.exitCode, 0);
        QCOMPARE(fileBytes(folder.filePath("one.pov")), expected);
    }

#ifndef _WIN32
    // Standard input from a descriptor in the child, and names with control
    // characters, which Windows allows in no file name.
    // "-" is standard input as the one input and standard output for its
    // output or its dump, byte for byte; the result line then goes to
    // standard error, so standard output holds the output alone.
    void dashIsTheStandardStreams_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fromStandardInput");
        QTest::addColumn<QString>("printed");  // what standard output holds: "image", "dump" or a file
        QTest::newRow("standard input to standard output")
            << QStringList{"export", "-", "-o", "-"} << true << "image";
        QTest::newRow("standard input to a file") << QStringList{"export", "-", "-o", "p.BIN"} << true << "";
        QTest::newRow("the dump to standard output")
            << QStringList{"export", "p.pov", "-o", "p.BIN", "--dump", "-"} << false << "dump";
    }
    void dashIsTheStandardStreams()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fromStandardInput);
        QFETCH(QString, printed);
        QTemporaryDir folder;
        QRandomGenerator random(21);
        const PointColorTable picture = randomPicture(random);
        const ExportData expected = buildExport(picture, {});
        QVERIFY(writeBytes(folder.filePath("p.pov"), projectFileBytes(picture)));
        const int input = ::open(QFile::encodeName(folder.filePath("p.pov")).constData(), O_RDONLY);
        QVERIFY(input >= 0);
        const ConvertRun run = runConvert(arguments, folder.path(), QProcessEnvironment::systemEnvironment(),
                                          [fromStandardInput, input] {
                                              if (fromStandardInput)
                                                  ::dup2(input, STDIN_FILENO);
                                          });
        ::close(input);
        QCOMPARE(run.exitCode, 0);
        const QString source = fromStandardInput ? "-" : "p.pov";
        if (printed.isEmpty()) {
            QCOMPARE(run.lines, QStringList{"ok - -> p.BIN"});
            QCOMPARE(fileBytes(folder.filePath("p.BIN")), imageBytes(expected));
            return;
        }
        QCOMPARE(run.output, printed == "image" ? imageBytes(expected) : expected.dump);
        QVERIFY2(run.errors.contains(QStringLiteral("ok %1 -> ").arg(source)), qPrintable(run.errors));
        if (printed == "dump")
            QCOMPARE(fileBytes(folder.filePath("p.BIN")), imageBytes(expected));
        QVERIFY(!QFileInfo::exists(folder.filePath("-")));
    }

    // A name whose bytes are no UTF-8 (a Latin-1 "é") is taken as the bytes
    // the system gives: it opens as an input, names the folder an output goes
    // into or the output itself, and the result line gives it back byte for
    // byte.
    void latin1NamesOpen_data()
    {
        QTest::addColumn<QString>("arguments");  // for bash, with $'..' for the bytes
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("an input") << "trace $'caf\\xe9.bmp' -o out/"
                                  << QByteArray("ok caf\xE9.bmp -> out/caf\xE9.pov")
                                  << QByteArray("out/caf\xE9.pov");
        QTest::newRow("a folder for the output")
            << "export p.pov -o $'d\\xe9/'" << QByteArray("ok p.pov -> d\xE9/p.BIN")
            << QByteArray("d\xE9/p.BIN");
        QTest::newRow("the output") << "export p.pov -o $'n\\xe9.BIN'" << QByteArray("ok p.pov -> n\xE9.BIN")
                                    << QByteArray("n\xE9.BIN");
    }
    void latin1NamesOpen()
    {
        QFETCH(QString, arguments);
        QFETCH(QByteArray, said);
        QFETCH(QByteArray, written);
        if (QStandardPaths::findExecutable("bash").isEmpty())
            QSKIP("no bash here");
        QTemporaryDir folder;
        const QByteArray root = QFile::encodeName(folder.path()) + '/';
        QVERIFY(QFile::copy(fixture("quadrants.bmp"), folder.filePath("photo.bmp")));
        QVERIFY(::rename(QFile::encodeName(folder.filePath("photo.bmp")).constData(),
                         (root + "caf\xE9.bmp").constData()) == 0);
        QVERIFY(::mkdir((root + "d\xE9").constData(), 0700) == 0);
        QVERIFY(writeBytes(folder.filePath("p.pov"), QByteArray(kProjectFileSize, '\x03')));
        QProcess bash;
        bash.setWorkingDirectory(folder.path());
        bash.start("bash", {"-c", "exec \"$0\" " + arguments, QStringLiteral(WHIRLAN_CONVERT_PATH)});
        QVERIFY(bash.waitForFinished(60000));
        const QByteArray output = bash.readAllStandardOutput();
        QCOMPARE(bash.exitCode(), 0);
        QCOMPARE(output, said + '\n');
        struct stat status {};
        QVERIFY(::stat((root + written).constData(), &status) == 0 && status.st_size > 0);
        // QTemporaryDir removes names by their text, which these are not.
        for (const QByteArray& name : {root + written, root + "caf\xE9.bmp"})
            ::unlink(name.constData());
        ::rmdir((root + "out").constData());
        ::rmdir((root + "d\xE9").constData());
    }

    // A name with a newline or a tab in it does not split its result line:
    // the character is shown escaped.
    void controlCharactersInNamesStayOnTheLine()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(fixture("quadrants.bmp"), folder.filePath("two\nlines\t.bmp")));
        const ConvertRun run = runConvert({"trace", "two\nlines\t.bmp", "-o", "out/"}, folder.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, QStringList{"ok two\\nlines\\t.bmp -> out/two\\nlines\\t.pov"});
        QCOMPARE(fileBytes(folder.filePath("out/two\nlines\t.pov")).size(), kProjectFileSize);
    }
#endif

    // Names in any script open, and the result line gives them back as
    // typed: on Windows they reach the program through the wide command line
    // and leave it in UTF-8, where the ANSI code page has no letters for
    // them.
    void namesInAnyScriptOpen_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Cyrillic") << QString::fromUtf8("фото ü.jpg") << QString::fromUtf8("снимки");
        QTest::newRow("Japanese") << QString::fromUtf8("写真.bmp") << QString::fromUtf8("出力");
    }
    void namesInAnyScriptOpen()
    {
        QFETCH(QString, photo);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(fixture(photo.endsWith(".jpg") ? "quadrants.jpg" : "quadrants.bmp"),
                            dir.filePath(photo)));
        const ConvertRun run = runConvert({"trace", photo, "-o", folder + "/"}, dir.path());
        const QString project = folder + "/" + QFileInfo(photo).completeBaseName() + ".pov";
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, QStringList{"ok " + photo + " -> " + project});
        QCOMPARE(fileBytes(dir.filePath(project)).size(), kProjectFileSize);
    }

    // --fit cover puts the photograph over every cell: an all-red one gives
    // red everywhere, where the start placement lets the outer ring read the
    // white backdrop and the grey canvas. --fit contain keeps the cells
    // beside the photograph dark; only its corners reach the outer ring.
    void fitPlacesThePhotograph_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("outerRed");
        QTest::newRow("start placement") << QStringList{} << QSize(640, 480) << 238;
        QTest::newRow("cover, landscape") << QStringList{"--fit", "cover"} << QSize(640, 480) << 256;
        QTest::newRow("cover, portrait") << QStringList{"--fit", "cover"} << QSize(300, 700) << 256;
        QTest::newRow("cover, dithered")
            << QStringList{"--fit", "cover", "--dither"} << QSize(640, 480) << 256;
        QTest::newRow("contain") << QStringList{"--fit", "contain"} << QSize(640, 480) << 6;
    }
    void fitPlacesThePhotograph()
    {
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QFETCH(int, outerRed);
        QTemporaryDir folder;
        QImage red(size, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        QVERIFY(red.save(folder.filePath("red.png")));
        const ConvertRun run =
            runConvert(QStringList{"trace", "red.png", "-o", "red.pov"} + options, folder.path());
        QCOMPARE(run.exitCode, 0);
        PointColorTable traced{};
        QVERIFY(!readProjectFile(folder.filePath("red.pov"), traced));
        int red31 = 0;
        for (int s = 1; s <= kSectorCount; ++s)
            red31 += traced[std::size_t(cellNumber(kRingCount - 1, s))] == 1 ? 1 : 0;
        QCOMPARE(red31, outerRed);
        if (options.contains("contain")) {
            for (int s = 1; s <= kSectorCount; ++s)
                QVERIFY(traced[std::size_t(cellNumber(kRingCount - 1, s))] <= 1);
        }
        // Inside the photograph every cell is red, also where it is contained.
        for (int s = 1; s <= kSectorCount; ++s)
            QCOMPARE(int(traced[std::size_t(cellNumber(10, s))]), 1);
    }

    // Each of the eight colours' own photograph, traced to the nearest
    // colour, gives that colour in every cell: the colours are the corners
    // of the light cube, where nothing else is nearer.
    void nearestGivesTheEightColoursThemselves()
    {
        QTemporaryDir folder;
        const PaletteTable Palette = makePalette();
        QStringList inputs;
        for (int colour = 0; colour < 8; ++colour) {
            QImage photo(64, 48, QImage::Format_RGB32);
            photo.fill(platform::rgbFromBgr(Palette[std::size_t(colour)]));
            inputs << QStringLiteral("colour%1.png").arg(colour);
            QVERIFY(photo.save(folder.filePath(inputs.last())));
        }
        const ConvertRun run = runConvert(
            QStringList{"trace", "--nearest", "--fit", "cover", "-o", "out/"} + inputs, folder.path());
        QCOMPARE(run.exitCode, 0);
        for (int colour = 0; colour < 8; ++colour) {
            PointColorTable traced{};
            QVERIFY(
                !readProjectFile(folder.filePath(QStringLiteral("out/colour%1.pov").arg(colour)), traced));
            for (int i = kFirstCell; i <= kLastCell; ++i)
                QCOMPARE(int(traced[std::size_t(i)]), colour);
        }
    }

    // The dithered trace is the same on every run and with any number of
    // conversions at once.
    void ditherIsTheSameWithEveryJobCount()
    {
        QTemporaryDir folder;
        QStringList inputs;
        for (int i = 0; i < 3; ++i) {
            QImage photo(400, 300, QImage::Format_RGB32);
            QRandomGenerator random(std::uint32_t(40 + i));
            for (int y = 0; y < photo.height(); ++y)
                for (int x = 0; x < photo.width(); ++x)
                    photo.setPixel(x, y,
                                   qRgb((x + int(random.bounded(40))) % 256, (y * 2 + i * 50) % 256,
                                        int(random.bounded(256))));
            inputs << QStringLiteral("photo%1.png").arg(i);
            QVERIFY(photo.save(folder.filePath(inputs.last())));
        }
        for (const char* jobs : {"1", "3"})
            QCOMPARE(runConvert(QStringList{"trace", "--dither", "--fit", "cover", "-j", jobs, "-o",
                                            QStringLiteral("out%1/").arg(jobs)} +
                                    inputs,
                                folder.path())
                         .exitCode,
                     0);
        for (const QString& input : inputs) {
            const QString name = QFileInfo(input).completeBaseName() + ".pov";
            QCOMPARE(fileBytes(folder.filePath("out1/" + name)), fileBytes(folder.filePath("out3/" + name)));
        }
        QVERIFY(fileBytes(folder.filePath("out1/photo0.pov")) !=
                fileBytes(folder.filePath("out1/photo1.pov")));
    }

    // A photograph as a current phone makes it (8160 x 6120, 50 megapixels,
    // past Qt's 128 MB for one picture) is decoded at the size it is drawn
    // and traced; a picture that would still need too much says so.
    void largePhotographsAreTraced()
    {
        QTemporaryDir folder;
        {
            QImage phone(8160, 6120, QImage::Format_RGB32);
            phone.fill(qRgb(255, 255, 255));
            QPainter painter(&phone);
            painter.fillRect(QRect(4080, 0, 4080, 3060), QColor(255, 0, 0));
            painter.fillRect(QRect(0, 3060, 4080, 3060), QColor(0, 255, 0));
            painter.fillRect(QRect(4080, 3060, 4080, 3060), QColor(0, 0, 255));
            painter.end();
            QVERIFY(phone.save(folder.filePath("phone.jpg"), "JPG", 80));
        }
        // A progressive JPEG whose header claims 65000 x 65000 pixels: its
        // decoding would keep coefficients for all of them, gigabytes.
        QImage small(16, 16, QImage::Format_RGB32);
        small.fill(Qt::gray);
        {
            QImageWriter writer(folder.filePath("bomb.jpg"), "jpg");
            writer.setProgressiveScanWrite(true);
            QVERIFY(writer.write(small));
        }
        QByteArray bomb = fileBytes(folder.filePath("bomb.jpg"));
        const int frame = bomb.indexOf("\xff\xc2");
        QVERIFY(frame > 0);
        for (const int at : {frame + 5, frame + 7}) {
            bomb[at] = char(65000 >> 8);
            bomb[at + 1] = char(65000 & 255);
        }
        QVERIFY(writeBytes(folder.filePath("bomb.jpg"), bomb));

        const ConvertRun run = runConvert({"trace", "phone.jpg", "bomb.jpg", "-o", "out/"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines[0], QString("ok phone.jpg -> out/phone.pov"));
        QVERIFY2(run.lines[1].startsWith("failed bomb.jpg: The picture is too large: 65000 x 65000 pixels"),
                 qPrintable(run.lines[1]));
        PointColorTable traced{};
        QVERIFY(!readProjectFile(folder.filePath("out/phone.pov"), traced));
        // Ring 20 in the four quadrants: white, red, green, blue.
        QCOMPARE(int(traced[std::size_t(cellNumber(20, 161))]), 7);
        QCOMPARE(int(traced[std::size_t(cellNumber(20, 225))]), 1);
        QCOMPARE(int(traced[std::size_t(cellNumber(20, 97))]), 3);
        QCOMPARE(int(traced[std::size_t(cellNumber(20, 33))]), 5);
    }

    // A photograph cut short fails with its name, never traced as far as
    // it got; a portrait is traced upright, as its EXIF orientation says.
    void truncatedPhotographsFailAndPortraitsStandUp()
    {
        QTemporaryDir folder;
        const QByteArray jpeg = jpegOf(quadrants(400, 200), false);
        QVERIFY(writeBytes(folder.filePath("half.jpg"), jpeg.left(jpeg.size() / 2)));
        QVERIFY(writeBytes(folder.filePath("portrait.jpg"), withOrientation(jpeg, 6)));
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(quadrants(400, 200).save(&buffer, "PNG"));
        }
        QVERIFY(writeBytes(folder.filePath("cut.png"), png.left(png.size() / 2)));

        const ConvertRun run =
            runConvert({"trace", "half.jpg", "portrait.jpg", "cut.png", "-o", "out/"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines, (QStringList{"failed half.jpg: the file is truncated or corrupt",
                                         "ok portrait.jpg -> out/portrait.pov",
                                         "failed cut.png: the file is truncated or corrupt"}));
        QVERIFY2(run.errors.contains("whirlan-convert: 1 converted, 2 failed"), qPrintable(run.errors));
        QVERIFY(!QFile::exists(folder.filePath("out/half.pov")));
        PointColorTable traced{};
        QVERIFY(!readProjectFile(folder.filePath("out/portrait.pov"), traced));
        // Turned a quarter clockwise: blue and red at the top, white and green below.
        QCOMPARE(int(traced[std::size_t(cellNumber(20, 161))]), 5);
        QCOMPARE(int(traced[std::size_t(cellNumber(20, 225))]), 1);
        QCOMPARE(int(traced[std::size_t(cellNumber(20, 97))]), 7);
        QCOMPARE(int(traced[std::size_t(cellNumber(20, 33))]), 3);
    }

    // A conversion does not depend on what its thread converted before: a
    // photograph with transparent parts, traced after an opaque one, shows
    // the backdrop and the canvas through them as when it is traced alone.
    void eachConversionStandsAlone()
    {
        QTemporaryDir folder;
        QImage seeThrough(300, 300, QImage::Format_ARGB32);
        seeThrough.fill(Qt::transparent);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 150; ++x)
                seeThrough.setPixel(x, y, qRgba(0, 0, 255, 255));
        QVERIFY(seeThrough.save(folder.filePath("half.png")));
        QVERIFY(QFile::copy(fixture("quadrants.bmp"), folder.filePath("opaque.bmp")));

        // Over the whole canvas, so the top dots lie beyond the backdrop.
        const QStringList place{"--place", "-200,-200,1200,1200"};
        QCOMPARE(
            runConvert(QStringList{"trace", "half.png", "-o", "alone.pov"} + place, folder.path()).exitCode,
            0);
        QCOMPARE(runConvert(QStringList{"trace", "-j", "1", "opaque.bmp", "half.png", "-o", "batch/"} + place,
                            folder.path())
                     .exitCode,
                 0);
        QCOMPARE(fileBytes(folder.filePath("batch/half.pov")), fileBytes(folder.filePath("alone.pov")));
        QVERIFY(fileBytes(folder.filePath("batch/half.pov")) !=
                fileBytes(folder.filePath("batch/opaque.pov")));
    }

    // A write that fails half way (the disk fills, here a file size limit)
    // or a conversion killed while writing leaves the existing output as it
    // was and no part of the new one anywhere.
#ifndef _WIN32
    // A file size limit and a kill while writing are POSIX's.
    void failedWriteLeavesTheExistingOutput_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("write fails") << false;
        QTest::newRow("killed while writing") << true;
    }
    void failedWriteLeavesTheExistingOutput()
    {
        QFETCH(bool, killed);
        QTemporaryDir folder;
        QVERIFY(QFile::copy(fixture("quadrants.bmp"), folder.filePath("photo.bmp")));
        QVERIFY(writeBytes(folder.filePath("photo.pov"), "an earlier picture"));
        const auto before = folderContent(folder.path());

        // The project file is 8192 bytes; the limit lets half of it through.
        const ConvertRun run = runConvert({"trace", "photo.bmp", "-o", "photo.pov"}, folder.path(),
                                          QProcessEnvironment::systemEnvironment(), [killed] {
                                              const rlimit limit{4096, 4096};
                                              setrlimit(RLIMIT_FSIZE, &limit);
                                              std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
                                          });
        if (killed) {
            QVERIFY(run.crashed);
        } else {
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.lines, QStringList{"failed photo.bmp: photo.pov: File too large"});
        }
        QCOMPARE(folderContent(folder.path()), before);
    }
#endif

    // Two inputs that would write one file: the first wins, the second is
    // refused; so is an output that would replace its own input, also
    // through a symbolic link.
    void clashingOutputsAreRefused()
    {
        QTemporaryDir folder;
        QDir dir(folder.path());
        QVERIFY(dir.mkpath("a") && dir.mkpath("b") && dir.mkpath("out"));
        QVERIFY(QFile::copy(fixture("quadrants.bmp"), folder.filePath("a/x.bmp")));
        QVERIFY(QFile::copy(fixture("quadrants.gif"), folder.filePath("b/x.gif")));
        const ConvertRun run = runConvert({"trace", "a/x.bmp", "b/x.gif", "-o", "out"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines, (QStringList{"ok a/x.bmp -> out/x.pov",
                                         "failed b/x.gif: its output out/x.pov is also that of a/x.bmp"}));

        const QByteArray image(kMemoryImageSize, '\x5A');
        QVERIFY(writeBytes(folder.filePath("same"), image));
#ifdef _WIN32
        // Windows has no links a program follows by itself; another spelling
        // of the same name leads to the same file there.
        const QString link = "SAME";
        const QString dump = "Same";
#else
        const QString link = "link";
        const QString dump = "dump";
        QVERIFY(QFile::link("same", folder.filePath(link)));
        QVERIFY(QFile::link("same", folder.filePath(dump)));
#endif
        const ConvertRun self = runConvert({"import", link, "-o", "same"}, folder.path());
        QCOMPARE(self.exitCode, 1);
        QCOMPARE(self.lines, QStringList{"failed " + link + ": its output same would replace it"});
        QCOMPARE(fileBytes(folder.filePath("same")), image);

        // The image written after its dump would take the dump's place.
        QVERIFY(writeBytes(folder.filePath("p.pov"), QByteArray(kCellCount, '\x03')));
        const ConvertRun dumpOnImage =
            runConvert({"export", "p.pov", "-o", "same", "--dump", dump}, folder.path());
        QCOMPARE(dumpOnImage.exitCode, 1);
        QCOMPARE(dumpOnImage.lines,
                 QStringList{"failed p.pov: its dump " + dump + " would replace its output same"});
        QCOMPARE(fileBytes(folder.filePath("same")), image);
    }

    // Every clash is found by the files themselves, whatever names reach
    // them: a folder through a link, an input that is a link to (or a second
    // name of) another job's output, a dump that is another job's output and
    // the other way round. The job that would write is refused before
    // anything is written, and every input stays byte for byte.
#ifndef _WIN32
    // Symbolic and hard links, which Windows programs do not meet as such.
    void clashesThroughLinksAreRefused_data()
    {
        QTest::addColumn<QStringList>("links");  // "NAME->TARGET" symbolic, "NAME=>TARGET" hard
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("output folder a link to the inputs' folder")
            << QStringList{"linkd->d"} << QStringList{"import", "d/a.BIN", "d/a.pov", "-o", "linkd/"}
            << QStringList{"failed d/a.BIN: its output linkd/a.pov would replace the input d/a.pov",
                           "failed d/a.pov: its output linkd/a.pov would replace it"};
        QTest::newRow("input a link to another job's output")
            << QStringList{"l.pov->out/p.BIN"} << QStringList{"export", "p.pov", "l.pov", "-o", "out/"}
            << QStringList{"failed p.pov: its output out/p.BIN would replace the input l.pov",
                           "ok l.pov -> out/l.BIN"};
        QTest::newRow("input a second name of another job's output")
            << QStringList{"h.pov=>out/p.BIN"} << QStringList{"export", "p.pov", "h.pov", "-o", "out/"}
            << QStringList{"failed p.pov: its output out/p.BIN would replace the input h.pov",
                           "ok h.pov -> out/h.BIN"};
        QTest::newRow("input a link to another job's output still to be made")
            << QStringList{"l.pov->out/q.BIN"} << QStringList{"export", "q.pov", "l.pov", "-o", "out/"}
            << QStringList{"failed q.pov: its output out/q.BIN would replace the input l.pov",
                           "failed l.pov: No such file or directory"};
        QTest::newRow("dump a link to another job's output")
            << QStringList{"dumps/q.debug.txt->../out/p.BIN"}
            << QStringList{"export", "p.pov", "q.pov", "-o", "out/", "--dump", "dumps/"}
            << QStringList{"ok p.pov -> out/p.BIN, dumps/p.debug.txt",
                           "failed q.pov: its dump dumps/q.debug.txt is also the output of p.pov"};
        QTest::newRow("output a link to another job's dump")
            << QStringList{"out/q.BIN->../dumps/p.debug.txt"}
            << QStringList{"export", "p.pov", "q.pov", "-o", "out/", "--dump", "dumps/"}
            << QStringList{"ok p.pov -> out/p.BIN, dumps/p.debug.txt",
                           "failed q.pov: its output out/q.BIN is also the dump of p.pov"};
    }
    void clashesThroughLinksAreRefused()
    {
        QFETCH(QStringList, links);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        QDir dir(folder.path());
        QVERIFY(dir.mkpath("d") && dir.mkpath("out") && dir.mkpath("dumps"));
        QVERIFY(writeBytes(folder.filePath("d/a.BIN"), QByteArray(kMemoryImageSize, '\x5A')));
        QVERIFY(writeBytes(folder.filePath("d/a.pov"), QByteArray(kProjectFileSize, '\x02')));
        QVERIFY(writeBytes(folder.filePath("p.pov"), QByteArray(kProjectFileSize, '\x03')));
        QVERIFY(writeBytes(folder.filePath("q.pov"), QByteArray(kProjectFileSize, '\x05')));
        QVERIFY(writeBytes(folder.filePath("out/p.BIN"), QByteArray(kMemoryImageSize, '\x11')));
        for (const QString& link : links) {
            const bool hard = link.contains("=>");
            const QStringList parts = link.split(hard ? "=>" : "->");
            const QByteArray name = QFile::encodeName(folder.filePath(parts[0]));
            const QByteArray target = QFile::encodeName(hard ? folder.filePath(parts[1]) : parts[1]);
            QVERIFY(hard ? ::link(target.constData(), name.constData()) == 0
                         : ::symlink(target.constData(), name.constData()) == 0);
        }
        QStringList inputs;
        for (int i = 1; i < arguments.size(); ++i) {
            if (arguments[i].startsWith('-'))
                ++i;
            else if (QFileInfo::exists(folder.filePath(arguments[i])))
                inputs << arguments[i];
        }
        QMap<QString, QByteArray> before;
        for (const QString& input : inputs)
            before.insert(input, fileBytes(folder.filePath(input)));

        const ConvertRun run = runConvert(arguments, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines, expected);
        for (const QString& input : inputs)
            QCOMPARE(fileBytes(folder.filePath(input)), before.value(input));
    }
#endif

    // A job whose output cannot be written leaves its dump as it was: the
    // two replace their old files together or not at all.
    void failedJobKeepsItsDump()
    {
        QTemporaryDir folder;
        QVERIFY(writeBytes(folder.filePath("p.pov"), QByteArray(kProjectFileSize, '\x03')));
        QVERIFY(writeBytes(folder.filePath("debug.txt"), "an earlier dump"));
        const ConvertRun run =
            runConvert({"export", "p.pov", "-o", "missing/p.BIN", "--dump", "debug.txt"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines, QStringList{"failed p.pov: missing/p.BIN: No such file or directory"});
        QCOMPARE(fileBytes(folder.filePath("debug.txt")), QByteArray("an earlier dump"));
    }

    // An output name that is a symbolic link someone else could have put
    // there (a link of another user, or any link in another user's folder)
    // is not followed: the file it points to stays as it is. The user's own
    // link in the user's own folder is followed, as the editor follows it.
#ifndef _WIN32
    void plantedLinksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("planted");  // whose the link or its folder is
        QTest::addColumn<bool>("followed");
        QTest::newRow("own link in own folder") << "nobody" << true;
        QTest::newRow("another user's link") << "link" << false;
        QTest::newRow("own link in another user's folder") << "folder" << false;
    }
    void plantedLinksAreNotFollowed()
    {
        QFETCH(QString, planted);
        QFETCH(bool, followed);
        if (planted != "nobody" && ::geteuid() != 0)
            QSKIP("giving a link or a folder to another user takes root");
        QTemporaryDir folder;
        QDir dir(folder.path());
        QVERIFY(dir.mkpath("shared"));
        QVERIFY(writeBytes(folder.filePath("p.pov"), QByteArray(kProjectFileSize, '\x03')));
        QVERIFY(writeBytes(folder.filePath("victim"), "the user's own file"));
        const QByteArray link = QFile::encodeName(folder.filePath("shared/p.BIN"));
        QVERIFY(::symlink("../victim", link.constData()) == 0);
        constexpr uid_t kAnotherUser = 65534;
        if (planted == "link")
            QVERIFY(::lchown(link.constData(), kAnotherUser, kAnotherUser) == 0);
        if (planted == "folder")
            QVERIFY(::chown(QFile::encodeName(folder.filePath("shared")).constData(), kAnotherUser,
                            kAnotherUser) == 0);

        const ConvertRun run = runConvert({"export", "p.pov", "-o", "shared/"}, folder.path());
        if (followed) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(fileBytes(folder.filePath("victim")).size(), kMemoryImageSize);
            return;
        }
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines.size(), 1);
        QVERIFY2(run.lines.first().startsWith("failed p.pov: shared/p.BIN: is a symbolic link"),
                 qPrintable(run.lines.first()));
        QCOMPARE(fileBytes(folder.filePath("victim")), QByteArray("the user's own file"));
        QVERIFY(QFileInfo(folder.filePath("shared/p.BIN")).isSymLink());
    }
#endif

    // Results that cannot be written cost only their lines: a reader that
    // goes away mid-batch (a pipe into head), or a standard output that came
    // closed, stops no conversion, no result line lands in an output file, and
    // the exit status and the count still tell.
#ifndef _WIN32
    // Built on POSIX pipes and descriptors in the child.
    void closedStandardOutputStopsNoConversion_data()
    {
        QTest::addColumn<bool>("closedAtStart");
        QTest::newRow("reader goes away mid-batch") << false;
        QTest::newRow("closed at start") << true;
    }
    void closedStandardOutputStopsNoConversion()
    {
        QFETCH(bool, closedAtStart);
        QTemporaryDir folder;
        QStringList inputs;
        for (int i = 0; i < 30; ++i) {
            inputs << QStringLiteral("photo%1.bmp").arg(i);
            QVERIFY(QFile::copy(fixture("quadrants.bmp"), folder.filePath(inputs.last())));
        }
        inputs << "missing.bmp";
        int results[2] = {-1, -1};
        QVERIFY(::pipe2(results, O_CLOEXEC) == 0);
        std::thread reader;
        if (closedAtStart) {
            ::close(results[0]);
        } else {
            // Reads the first result line, then goes away as head does.
            reader = std::thread([fd = results[0]] {
                char c = 0;
                while (::read(fd, &c, 1) == 1 && c != '\n') {
                }
                ::close(fd);
            });
        }
        const int writeEnd = results[1];
        const ConvertRun run =
            runConvert(QStringList{"trace", "-j", "1", "-o", "out/"} + inputs, folder.path(),
                       QProcessEnvironment::systemEnvironment(), [closedAtStart, writeEnd] {
                           if (closedAtStart)
                               ::close(STDOUT_FILENO);
                           else
                               ::dup2(writeEnd, STDOUT_FILENO);
                       });
        ::close(writeEnd);
        if (reader.joinable())
            reader.join();
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("whirlan-convert: 30 converted, 1 failed"), qPrintable(run.errors));
        if (!closedAtStart)
            QVERIFY2(run.errors.contains("whirlan-convert: standard output cannot be written"),
                     qPrintable(run.errors));
        const QByteArray expected = fileBytes(folder.filePath("out/photo0.pov"));
        QCOMPARE(expected.size(), kProjectFileSize);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(fileBytes(folder.filePath(QStringLiteral("out/photo%1.pov").arg(i))), expected);
    }
#endif

    // However many conversions are asked for at once, no more than four per
    // core run, as the help says.
    void jobsAreCapped()
    {
        QTemporaryDir folder;
        QVERIFY(writeBytes(folder.filePath("p.pov"), QByteArray(kProjectFileSize, '\x03')));
        const ConvertRun run =
            runConvert({"export", "-j", "2000000000", "p.pov", "-o", "p.BIN"}, folder.path());
        QCOMPARE(run.exitCode, 0);
        const ConvertRun help = runConvert({"export", "--help"}, folder.path());
        QVERIFY(help.lines.join(' ').simplified().contains("at most four per core"));
    }

    // Random pictures through export and import on the command line come
    // back byte for byte, whatever the offsets and however they are given;
    // the images and dumps are the export's own.
    void exportThenImportGivesThePictureBack_data()
    {
        QTest::addColumn<QStringList>("offsetArguments");
        QTest::addColumn<int>("general");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("none") << QStringList{} << 0 << 0 << 0;
        QTest::newRow("--offset") << QStringList{"--offset", "-127,50,-50"} << -127 << 50 << -50;
        QTest::newRow("--offset beyond the dialog")
            << QStringList{"--offset", "-32768,32767,300"} << -32768 << 32767 << 300;
        // 1, -1, 50 as offset.dat holds them, with a longer file's tail.
        QTest::newRow("--offsets") << QStringList{"--offsets", "offset.dat"} << 1 << -1 << 50;
    }
    void exportThenImportGivesThePictureBack()
    {
        QFETCH(QStringList, offsetArguments);
        QFETCH(int, general);
        QFETCH(int, green);
        QFETCH(int, blue);
        QTemporaryDir folder;
        QVERIFY(writeBytes(folder.filePath("offset.dat"), QByteArray("\x01\x00\xFF\xFF\x32\x00\x07", 7)));
        const ColourOffsets offsets{std::int16_t(general), std::int16_t(green), std::int16_t(blue)};
        QRandomGenerator random(std::uint32_t(general * 7 + blue));
        QStringList projects;
        QList<PointColorTable> pictures;
        for (int i = 0; i < 5; ++i) {
            pictures << randomPicture(random);
            projects << QStringLiteral("pic%1.pov").arg(i);
            QVERIFY(writeBytes(folder.filePath(projects.last()), projectFileBytes(pictures.last())));
        }

        const ConvertRun exported = runConvert(QStringList{"export", "-o", "images/", "--dump", "dumps/"} +
                                                   offsetArguments + projects,
                                               folder.path());
        QCOMPARE(exported.exitCode, 0);
        QStringList images;
        for (int i = 0; i < projects.size(); ++i) {
            const ExportData expected = buildExport(pictures[i], offsets);
            images << QStringLiteral("images/pic%1.BIN").arg(i);
            QCOMPARE(exported.lines[i],
                     QStringLiteral("ok pic%1.pov -> %2, dumps/pic%1.debug.txt").arg(i).arg(images[i]));
            QCOMPARE(fileBytes(folder.filePath(images[i])), imageBytes(expected));
            QCOMPARE(fileBytes(folder.filePath(QStringLiteral("dumps/pic%1.debug.txt").arg(i))),
                     expected.dump);
        }

        const ConvertRun imported =
            runConvert(QStringList{"import", "-o", "back/"} + offsetArguments + images, folder.path());
        QCOMPARE(imported.exitCode, 0);
        for (int i = 0; i < projects.size(); ++i)
            QCOMPARE(fileBytes(folder.filePath(QStringLiteral("back/pic%1.pov").arg(i))),
                     projectFileBytes(pictures[i]));
    }

    // Only a file too short to hold every LED is refused; of a longer one the
    // first 3072 bytes count, as for the loader.
    // render --as-seen draws the display view at the canvas's scale: sharp
    // at sigma 0, where each ring shows its own colour, and mixed where
    // the viewer's blur meets two rings of red and green.
    void renderAsSeenIsTheDisplayView()
    {
        QTemporaryDir folder;
        QByteArray cells(8192, '\x01');
        for (int a = 16 * 256; a < 8192; ++a)
            cells[a] = 3;
        QVERIFY(writeBytes(folder.filePath("p.pov"), cells));
        QCOMPARE(
            runConvert({"render", "p.pov", "-o", "sharp.png", "--as-seen", "--sigma", "0"}, folder.path())
                .exitCode,
            0);
        QCOMPARE(runConvert({"render", "p.pov", "-o", "seen.png", "--as-seen"}, folder.path()).exitCode, 0);
        const QImage sharp(folder.filePath("sharp.png"));
        const QImage seen(folder.filePath("seen.png"));
        QCOMPARE(sharp.size(), QSize(761, 761));
        QCOMPARE(seen.size(), QSize(761, 761));
        const int centre = 380;
        QCOMPARE(sharp.pixel(centre + 125, centre), qRgb(255, 0, 0));
        QCOMPARE(sharp.pixel(centre, centre - 255), qRgb(0, 255, 0));
        QCOMPARE(sharp.pixel(centre + 179, centre), qRgb(255, 0, 0));
        QCOMPARE(sharp.pixel(0, 0), qRgb(0, 0, 0));
        // Where the rings meet, the blurred view mixes them to yellow.
        const QRgb mixed = seen.pixel(centre - 180, centre);
        QVERIFY(qRed(mixed) > 150 && qGreen(mixed) > 150 && qBlue(mixed) == 0);
        QCOMPARE(seen.pixel(centre + 100, centre), qRgb(255, 0, 0));
    }

    void importRefusesOnlyAShortImage()
    {
        QTemporaryDir folder;
        QRandomGenerator random(13);
        const PointColorTable picture = randomPicture(random);
        const QByteArray image = imageBytes(buildExport(picture, {}));
        QVERIFY(writeBytes(folder.filePath("short.BIN"), image.left(kMemoryImageSize - 1)));
        QVERIFY(writeBytes(folder.filePath("long.BIN"), image + "tail"));
        QVERIFY(writeBytes(folder.filePath("short.pov"), "earlier"));
        const ConvertRun run = runConvert({"import", "short.BIN", "long.BIN", "-o", "."}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines,
                 (QStringList{"failed short.BIN: holds 3071 bytes, not the 3072 of a memory image, so its "
                              "picture cannot be known",
                              "ok long.BIN -> ./long.pov"}));
        QCOMPARE(fileBytes(folder.filePath("long.pov")), projectFileBytes(picture));
        QCOMPARE(fileBytes(folder.filePath("short.pov")), QByteArray("earlier"));
    }

private:
    static QString writeProject(const QTemporaryDir& folder, const QString& name)
    {
        QRandomGenerator random(5);
        const QString path = folder.filePath(name);
        if (!writeBytes(path, projectFileBytes(randomPicture(random))))
            qWarning("could not write %s", qPrintable(path));
        return path;
    }
};

WHIRLAN_TEST_MAIN(ConvertTest)
#include "tst_convert.moc"
