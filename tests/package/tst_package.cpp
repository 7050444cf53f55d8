// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian packages as scripts/package.sh makes them from this tree, twice
// in two folders, checked by lintian, the binary one unpacked into a
// temporary root and looked at as an installed system would see it, with the
// package's own autopkgtest run against that root.

#include "editor/core/redraw.h"
#include "platform/core/programfolder.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

const QStringList kPrograms{"whirlan", "whirlan-programmer", "whirlan-displaysim", "whirlan-convert"};
const QStringList kIconSizes{"16", "22", "24", "32", "48", "64", "128", "256"};
const QStringList kFileTypes{"application-x-whirlan-project", "application-x-whirlan-memory-image"};
const QStringList kMetainfo{"org.example.whirlan", "org.example.whirlan.programmer"};

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, program + QStringLiteral(" did not finish: ") + process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// The [Desktop Entry] group of a .desktop file, key by key.
QMap<QString, QString> readDesktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray& raw : fileBytes(path).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('['))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && line.contains('=') && !line.startsWith('#'))
            keys.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return keys;
}

// What a second build changes of the first one's surroundings, besides its
// folder: the time zone and the mask of new files' permissions.
struct BuildSurroundings {
    QString timeZone;
    QString umask;
};

// scripts/package.sh started with its work folder under `temporary`: the
// packages land in `out`. No test suite runs inside (nocheck): this test
// runs beside it.
std::unique_ptr<QProcess> startPackageBuild(const QString& temporary, const QString& out,
                                            const BuildSurroundings& surroundings = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DEB_BUILD_OPTIONS", "nocheck");
    environment.insert("TMPDIR", temporary);
    if (!surroundings.timeZone.isEmpty())
        environment.insert("TZ", surroundings.timeZone);
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setProcessEnvironment(environment);
    const QString umask = surroundings.umask.isEmpty() ? QStringLiteral("0022") : surroundings.umask;
    process->start("bash", {"-c", "umask " + umask + " && exec bash \"$0\" \"$1\"",
                            WHIRLAN_SOURCE_DIR "/scripts/package.sh", out});
    process->closeWriteChannel();
    return process;
}

// The last line of a finished scripts/package.sh: the .deb it made.
QString packageBuilt(QProcess& process, QString& output)
{
    const bool finished = process.waitForFinished(900000);
    output = QString::fromLocal8Bit(process.readAll());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return output.trimmed().section('\n', -1);
}

// One debian/tests/control paragraph: its tests and their restrictions.
struct Autopkgtest {
    QStringList tests;
    QString command;
    QStringList restrictions;
    QStringList depends;
};

std::vector<Autopkgtest> readTestsControl(const QString& path)
{
    std::vector<Autopkgtest> paragraphs;
    for (const QString& paragraph :
         QString::fromUtf8(fileBytes(path)).split(QRegularExpression("\\n\\s*\\n"))) {
        QMap<QString, QString> fields;
        QString last;
        for (const QString& line : paragraph.split('\n')) {
            if (line.startsWith('#') || line.trimmed().isEmpty())
                continue;
            if (line.front().isSpace() && !last.isEmpty())
                fields[last] += ' ' + line.trimmed();
            else
                fields[last = line.section(':', 0, 0).trimmed().toLower()] = line.section(':', 1).trimmed();
        }
        if (fields.isEmpty())
            continue;
        const QRegularExpression separators("[,\\s]+");
        Autopkgtest test;
        test.tests = fields.value("tests").split(separators, Qt::SkipEmptyParts);
        test.command = fields.value("test-command");
        test.restrictions = fields.value("restrictions").split(separators, Qt::SkipEmptyParts);
        for (const QString& depend : fields.value("depends", "@").split(',', Qt::SkipEmptyParts))
            test.depends << depend.trimmed();
        paragraphs.push_back(test);
    }
    return paragraphs;
}

// The paths of the files that differ between two unpacked trees.
QStringList differingFiles(const QString& one, const QString& other)
{
    QStringList differing;
    QSet<QString> seen;
    for (const QString& root : {one, other}) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(root).relativeFilePath(it.next());
            if (!seen.contains(path) && fileBytes(one + '/' + path) != fileBytes(other + '/' + path))
                differing << path;
            seen << path;
        }
    }
    return differing;
}

}  // namespace

class PackageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Two builds of this tree at once, in folders of different depth and
        // length, in another time zone and with another umask; the first one
        // is the package the other tests look at.
        const QString second = m_work.filePath("second/build/in/a/longer/folder");
        QVERIFY(QDir().mkpath(m_work.filePath("first")) && QDir().mkpath(second));
        m_out = m_work.filePath("out");
        m_secondOut = m_work.filePath("second-out");
        const auto first = startPackageBuild(m_work.filePath("first"), m_out);
        const auto other = startPackageBuild(second, m_secondOut, {"Pacific/Kiritimati", "0002"});
        QString output;
        m_deb = packageBuilt(*first, output);
        QVERIFY2(m_deb.endsWith(".deb") && QFileInfo(m_deb).isFile(), qPrintable(output));
        m_secondDeb = packageBuilt(*other, output);
        QVERIFY2(m_secondDeb.endsWith(".deb") && QFileInfo(m_secondDeb).isFile(), qPrintable(output));
        m_root = m_work.filePath("root");
        const Run unpack = run("dpkg-deb", {"-x", m_deb, m_root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    }

    // Reproducible: the same tree built in another folder, time zone and
    // umask gives the same packages byte for byte, the debugging symbols too.
    // No build path is compiled in, and every date is the changelog's.
    void buildsInTwoFoldersAreIdentical()
    {
        const QStringList packages = QDir(m_out).entryList({"*.deb"}, QDir::Files);
        QCOMPARE(packages.size(), 2);
        QCOMPARE(QDir(m_secondOut).entryList({"*.deb"}, QDir::Files), packages);
        for (const QString& package : packages) {
            const QString one = m_out + '/' + package;
            const QString other = m_secondOut + '/' + package;
            if (fileBytes(one) == fileBytes(other))
                continue;
            const QString unpacked = m_work.filePath("compare/" + package);
            QVERIFY(run("dpkg-deb", {"-R", one, unpacked + "/one"}).exitCode == 0);
            QVERIFY(run("dpkg-deb", {"-R", other, unpacked + "/other"}).exitCode == 0);
            QFAIL(qPrintable(
                package + " differs: " + differingFiles(unpacked + "/one", unpacked + "/other").join(", ")));
        }
    }

    // The nocheck build neither ran nor built the test suite.
    void nocheckBuildsNoTests()
    {
        const QByteArray log = fileBytes(m_out + "/build.log");
        QVERIFY(log.contains("-DWHIRLAN_BUILD_TESTS=OFF"));
        QVERIFY(!log.contains("tests/tst_"));
    }

    // Packages a distribution would take: lintian, pedantic tags and infos
    // included, finds nothing in the source package and the binary ones.
    // The overrides say why for the two infos that stay: the design's own
    // spellings ("adress", "succesfull") and programs that call no libc
    // function fortifying could check.
    void lintianFindsNothingToMend()
    {
        const QStringList changes = QDir(m_out).entryList({"*.changes"}, QDir::Files);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(QDir(m_out).entryList({"*.dsc"}, QDir::Files).size(), 1);
        const Run lintian = run("lintian", {"--pedantic", "--display-info", "--fail-on",
                                            "error,warning,info,pedantic", m_out + '/' + changes.first()});
        QStringList findings;
        for (const QString& line : lintian.output.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith("running with root privileges"))
                findings << line;
        QVERIFY2(lintian.exitCode == 0 && findings.isEmpty(), qPrintable(lintian.output));
    }

    // The package's autopkgtest, run as "autopkgtest -- null" runs it on
    // the installed package: from the unpacked source package, with the
    // programs on the PATH, in a temporary folder of its own, standard input
    // closed, failing on a line on standard error unless it allows one.
    void autopkgtestPasses()
    {
        const QString source = m_work.filePath("source");
        const QStringList dsc = QDir(m_out).entryList({"*.dsc"}, QDir::Files);
        QCOMPARE(dsc.size(), 1);
        const Run unpack = run("dpkg-source", {"--no-check", "-x", m_out + '/' + dsc.first(), source});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
        const std::vector<Autopkgtest> paragraphs = readTestsControl(source + "/debian/tests/control");
        QVERIFY(!paragraphs.empty());
        for (const Autopkgtest& paragraph : paragraphs) {
            QCOMPARE(paragraph.depends, QStringList{"@"});
            for (const QString& restriction : paragraph.restrictions)
                QVERIFY2(restriction == "allow-stderr",
                         qPrintable("restriction not met here: " + restriction));
            QStringList commands;
            for (const QString& test : paragraph.tests)
                commands << source + "/debian/tests/" + test;
            if (!paragraph.command.isEmpty())
                commands << paragraph.command;
            for (const QString& command : commands) {
                QTemporaryDir temporary;
                QTemporaryDir artifacts;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert("PATH", m_root + "/usr/bin:" + environment.value("PATH"));
                environment.insert("AUTOPKGTEST_TMP", temporary.path());
                environment.insert("AUTOPKGTEST_ARTIFACTS", artifacts.path());
                QProcess test;
                test.setWorkingDirectory(source);
                test.setProcessEnvironment(environment);
                if (paragraph.command.isEmpty() || command != paragraph.command)
                    test.start(command, {});
                else
                    test.start("sh", {"-ec", command});
                test.closeWriteChannel();
                QVERIFY2(test.waitForFinished(300000), qPrintable(command));
                const QString out = QString::fromLocal8Bit(test.readAllStandardOutput());
                const QString err = QString::fromLocal8Bit(test.readAllStandardError());
                QVERIFY2(test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0,
                         qPrintable(command + "\n" + out + err));
                if (!paragraph.restrictions.contains("allow-stderr"))
                    QVERIFY2(err.isEmpty(), qPrintable(command + ": standard error: " + err));
            }
        }
    }

    // Exactly what an installation needs, nothing outside /usr, no test or
    // benchmark program.
    void fileListIsTheInstalledLayout()
    {
        QSet<QString> expected;
        for (const QString& program : kPrograms) {
            expected << "usr/bin/" + program;
            expected << "usr/share/man/man1/" + program + ".1.gz";
        }
        expected << "usr/share/whirlan/whitebmp.bmp";
        expected << "usr/share/bash-completion/completions/whirlan-convert";
        const auto icons = [&](const QString& name, const QString& context) {
            expected << "usr/share/icons/hicolor/scalable/" + context + "/" + name + ".svg";
            for (const QString& size : kIconSizes)
                expected << "usr/share/icons/hicolor/" + size + "x" + size + "/" + context + "/" + name +
                                ".png";
        };
        for (const QString& name : {QStringLiteral("whirlan"), QStringLiteral("whirlan-programmer")}) {
            expected << "usr/share/applications/" + name + ".desktop";
            icons(name, "apps");
        }
        for (const QString& type : kFileTypes)
            icons(type, "mimetypes");
        expected << "usr/share/mime/packages/whirlan.xml";
        expected << "usr/share/bash-completion/completions/whirlan-programmer";
        for (const QString& id : kMetainfo)
            expected << "usr/share/metainfo/" + id + ".metainfo.xml";
        expected << "usr/share/lintian/overrides/whirlan";
        for (const char* doc : {"README.md", "changelog.Debian.gz", "copyright"})
            expected << QStringLiteral("usr/share/doc/whirlan/") + doc;
        const QDir docs(QStringLiteral(WHIRLAN_SOURCE_DIR "/docs"));
        for (const QString& doc : docs.entryList({"*.md", "*.png"}, QDir::Files))
            expected << QStringLiteral("usr/share/doc/whirlan/docs/") + doc;
        // Every picture the README and the documents show comes along, so
        // the installed manual has none missing.
        QStringList documents{QStringLiteral("README.md")};
        for (const QString& doc : docs.entryList({"*.md"}, QDir::Files))
            documents << QStringLiteral("docs/") + doc;
        for (const QString& document : documents) {
            const QString text =
                QString::fromUtf8(fileBytes(QStringLiteral(WHIRLAN_SOURCE_DIR "/") + document));
            QRegularExpressionMatchIterator pictures =
                QRegularExpression(QStringLiteral("\\]\\(([^)\\s]+\\.png)\\)")).globalMatch(text);
            while (pictures.hasNext()) {
                const QString picture =
                    QFileInfo(document).path() + QLatin1Char('/') + pictures.next().captured(1);
                const QString installed = QStringLiteral("usr/share/doc/whirlan/") + QDir::cleanPath(picture);
                QVERIFY2(expected.contains(installed),
                         qPrintable(document + QStringLiteral(" shows ") + picture));
            }
        }

        QSet<QString> found;
        QDirIterator it(m_root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(m_root).relativeFilePath(it.next());
        QCOMPARE(found, expected);

        for (const QString& program : kPrograms)
            QVERIFY2(QFileInfo(m_root + "/usr/bin/" + program).isExecutable(), qPrintable(program));
        QCOMPARE(fileBytes(m_root + "/usr/share/whirlan/whitebmp.bmp"),
                 fileBytes(QStringLiteral(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp")));
        QCOMPARE(fileBytes(m_root + "/usr/share/doc/whirlan/README.md"),
                 fileBytes(QStringLiteral(WHIRLAN_SOURCE_DIR "/README.md")));
        QCOMPARE(fileBytes(m_root + "/usr/share/doc/whirlan/docs/manual.md"),
                 fileBytes(QStringLiteral(WHIRLAN_SOURCE_DIR "/docs/manual.md")));
    }

    // The installed programs find the backdrop and the README (which the
    // About box names) where the package puts them.
    void installedProgramsFindWhatTheyShipWith()
    {
        const QString bin = m_root + "/usr/bin";
        QCOMPARE(whirlan::platform::programDataFile(bin, whirlan::editor::kBackdropFileName),
                 m_root + "/usr/share/whirlan/whitebmp.bmp");
        QCOMPARE(whirlan::platform::installedDocument(bin, "README.md"),
                 m_root + "/usr/share/doc/whirlan/README.md");
        QCOMPARE(whirlan::platform::manualFile(bin), m_root + "/usr/share/doc/whirlan/docs/manual.md");
    }

    // An installed program looks only where it was installed: no path of the
    // package's build (a temporary folder that another user could plant files
    // in) is compiled into any program.
    void noBuildPathIsCompiledIn_data()
    {
        QTest::addColumn<QString>("program");
        for (const QString& program : kPrograms)
            QTest::newRow(qPrintable(program)) << program;
    }
    void noBuildPathIsCompiledIn()
    {
        QFETCH(QString, program);
        const QByteArray binary = fileBytes(m_root + "/usr/bin/" + program);
        QVERIFY(!binary.isEmpty());
        QVERIFY(!binary.contains("whirlan-package."));
        QVERIFY(!binary.contains(QByteArray(WHIRLAN_SOURCE_DIR)));
    }

    // Debian's hardening flags reached every program: position-independent,
    // relocations read-only and bound at start, the stack protector.
    void programsAreHardened_data()
    {
        QTest::addColumn<QString>("program");
        for (const QString& program : kPrograms)
            QTest::newRow(qPrintable(program)) << program;
    }
    void programsAreHardened()
    {
        QFETCH(QString, program);
        const QString path = m_root + "/usr/bin/" + program;
        const Run header = run("readelf", {"-h", "-l", "-d", "-W", path});
        QCOMPARE(header.exitCode, 0);
        QVERIFY2(header.output.contains("Position-Independent Executable"), qPrintable(header.output));
        QVERIFY2(header.output.contains("GNU_RELRO"), qPrintable(header.output));
        QVERIFY2(header.output.contains("BIND_NOW"), qPrintable(header.output));
        const Run symbols = run("readelf", {"--dyn-syms", "-W", path});
        QVERIFY2(symbols.output.contains("__stack_chk_fail"), qPrintable(program));
    }

    // The dependencies are the binaries' own, found by dpkg-shlibdeps, and
    // the version is the one every program answers --version with.
    void controlFieldsComeFromTheBuild()
    {
        const Run fields =
            run("dpkg-deb", {"-f", m_deb, "Package", "Version", "Architecture", "Depends", "Recommends"});
        QCOMPARE(fields.exitCode, 0);
        QMap<QString, QString> field;
        for (const QString& line : fields.output.split('\n', Qt::SkipEmptyParts))
            field.insert(line.section(':', 0, 0), line.section(':', 1).trimmed());
        QCOMPARE(field.value("Package"), QString("whirlan"));
        // The upstream version, then the package's Debian revision.
        QVERIFY2(field.value("Version").startsWith(QStringLiteral(WHIRLAN_VERSION "-")),
                 qPrintable(field.value("Version")));
        QCOMPARE(field.value("Architecture"), run("dpkg", {"--print-architecture"}).output.trimmed());
        const QString depends = field.value("Depends");
        for (const char* library : {"libc6 (>=", "libqt6core6 (>=", "libqt6gui6 (>=", "libqt6widgets6 (>=",
                                    "libqt6serialport6 (>=", "libudev1 (>="})
            QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
        // The windows' font and Qt's own translations are no library the binaries link.
        // xdg-mime names the file types in the README's commands.
        QCOMPARE(field.value("Recommends"), QString("fonts-liberation2, qt6-translations-l10n, xdg-utils"));

        // A summary and an extended description in lines that fit the
        // 80 columns that dpkg and apt show them in.
        const Run description = run("dpkg-deb", {"-f", m_deb, "Description"});
        const QStringList lines = description.output.trimmed().split('\n');
        QVERIFY2(lines.size() > 1, qPrintable(description.output));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void desktopEntryIsValid_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("fileType");
        QTest::newRow("editor") << "whirlan.desktop"
                                << "Whirlan"
                                << "whirlan"
                                << "application/x-whirlan-project";
        QTest::newRow("loader") << "whirlan-programmer.desktop"
                                << "programmer"
                                << "whirlan-programmer"
                                << "application/x-whirlan-memory-image";
    }
    // Valid for the desktop's menu, starting a program the package holds with
    // the file it is asked to open, for the file type the package defines, and
    // naming an icon that it holds at every size.
    void desktopEntryIsValid()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, program);
        QFETCH(QString, fileType);
        const QString path = m_root + "/usr/share/applications/" + file;
        const Run validate = run("desktop-file-validate", {path});
        QVERIFY2(validate.exitCode == 0 && validate.output.isEmpty(), qPrintable(validate.output));

        const QMap<QString, QString> entry = readDesktopEntry(path);
        QCOMPARE(entry.value("Type"), QString("Application"));
        QCOMPARE(entry.value("Name"), name);
        QCOMPARE(entry.value("Exec"), program + " %f");
        QCOMPARE(entry.value("MimeType"), fileType + ";");
        QCOMPARE(entry.value("Terminal"), QString("false"));
        QVERIFY(QFileInfo(m_root + "/usr/bin/" + program).isExecutable());
        QVERIFY(fileBytes(m_root + "/usr/share/mime/packages/whirlan.xml").contains(fileType.toUtf8()));

        const QString icon = entry.value("Icon");
        QVERIFY(!icon.isEmpty() && !icon.contains('/'));
        QVERIFY(QFileInfo::exists(m_root + "/usr/share/icons/hicolor/scalable/apps/" + icon + ".svg"));
        for (const QString& size : kIconSizes) {
            const QImage png(m_root + "/usr/share/icons/hicolor/" + size + "x" + size + "/apps/" + icon +
                             ".png");
            QCOMPARE(png.size(), QSize(size.toInt(), size.toInt()));
        }
    }

    // The desktop knows our files by their names: a project is no longer
    // taken for the TGA image its leading bytes resemble.
    void fileTypesAreKnownByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QByteArray tgaLike(8192, '\0');
        tgaLike[2] = 3;
        QTest::newRow("project") << "x.pov" << tgaLike << "application/x-whirlan-project";
        QTest::newRow("memory image")
            << "x.BIN" << QByteArray(3072, '\xff') << "application/x-whirlan-memory-image";
        QTest::newRow("memory image, lower case")
            << "x.bin" << QByteArray(3072, '\0') << "application/x-whirlan-memory-image";
    }
    void fileTypesAreKnownByName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        const QString share = m_root + "/usr/share";
        if (!QFileInfo::exists(share + "/mime/mime.cache")) {
            const Run update = run("update-mime-database", {share + "/mime"});
            QVERIFY2(update.exitCode == 0, qPrintable(update.output));
        }
        const QString file = m_work.filePath(name);
        QVERIFY(writeBytes(file, bytes));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_DIRS", share + ":/usr/share");
        environment.insert("XDG_DATA_HOME", m_work.filePath("no-user-data"));
        environment.remove("XDG_CURRENT_DESKTOP");
        const Run query = run("xdg-mime", {"query", "filetype", file}, environment);
        QCOMPARE(query.output.trimmed(), type);
    }

    // Software centres list both applications from their metainfo.
    void metainfoIsValid_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString& id : kMetainfo)
            QTest::newRow(qPrintable(id)) << id;
    }
    void metainfoIsValid()
    {
        QFETCH(QString, id);
        const Run validate = run("appstreamcli", {"validate", "--no-net", "--pedantic",
                                                  m_root + "/usr/share/metainfo/" + id + ".metainfo.xml"});
        QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
        // The release it lists is this one, so the two never drift apart.
        const QByteArray metainfo = fileBytes(m_root + "/usr/share/metainfo/" + id + ".metainfo.xml");
        QVERIFY(metainfo.contains("<release version=\"" WHIRLAN_VERSION "\""));
    }

    // man shows a page for every command, made from its --help, with the
    // project's version, EXAMPLES, and every option the program takes
    // (whirlan-convert's of each of its commands), the editor's keys too.
    void manualPagesShow_data() { programsAreHardened_data(); }
    void manualPagesShow()
    {
        QFETCH(QString, program);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MANWIDTH", "80");
        const Run man = run("man", {"--warnings", "-l", m_root + "/usr/share/man/man1/" + program + ".1.gz"},
                            environment);
        QVERIFY2(man.exitCode == 0, qPrintable(man.output));
        QVERIFY2(man.output.contains(
                     QRegularExpression("NAME\\s+" + QRegularExpression::escape(program) + "\\s+-\\s")),
                 qPrintable(man.output));
        QVERIFY2(man.output.contains("--help"), qPrintable(man.output));
        QVERIFY2(man.output.contains(program + " " WHIRLAN_VERSION), qPrintable(man.output));
        QVERIFY2(!man.output.contains("warning"), qPrintable(man.output));
        QVERIFY2(man.output.contains("\nEXAMPLES\n"), qPrintable(man.output));
        if (program == "whirlan")
            QVERIFY2(man.output.contains("\nKEYS\n") && man.output.contains("Ctrl+Shift+S"),
                     qPrintable(man.output));

        const QString installed = m_root + "/usr/bin/" + program;
        // The converter's own options are its commands'.
        QList<QStringList> helps;
        if (program != "whirlan-convert") {
            helps << QStringList{"--help"};
        } else {
            const QString overview = run(installed, {"--help"}).output;
            const QString listed = overview.section("\nCommands:\n", 1).section("\n\n", 0, 0);
            for (const QString& line : listed.split('\n'))
                if (line.startsWith("  ") && !line.at(2).isSpace())
                    helps << QStringList{line.section(' ', 2, 2), "--help"};
            QVERIFY(!helps.isEmpty());
        }
        static const QRegularExpression longOption("(?:^|\\s)(--[a-z]+(?:-[a-z]+)*)");
        for (const QStringList& arguments : helps) {
            const Run help = run(installed, arguments);
            QCOMPARE(help.exitCode, 0);
            QStringList options;
            for (const QString& line : help.output.split('\n'))
                if (line.trimmed().startsWith('-'))
                    for (auto it =
                             longOption.globalMatch(line.section(QRegularExpression("\\S\\s\\s"), 0, 0));
                         it.hasNext();)
                        options << it.next().captured(1);
            QVERIFY2(!options.isEmpty(), qPrintable(help.output));
            for (const QString& option : options)
                QVERIFY2(man.output.contains(option), qPrintable(arguments.join(' ') + ": " + option));
            if (arguments.size() > 1)
                QVERIFY2(man.output.contains("\n   " + arguments.first() + "\n"),
                         qPrintable(arguments.first()));
        }
    }

private:
    QTemporaryDir m_work;
    QString m_out;
    QString m_secondOut;
    QString m_deb;
    QString m_secondDeb;
    QString m_root;
};

WHIRLAN_TEST_MAIN(PackageTest)
#include "tst_package.moc"
