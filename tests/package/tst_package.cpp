// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as scripts/package.sh makes it from this tree, checked
// by lintian, unpacked into a temporary root and looked at as an installed
// system would see it.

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

}  // namespace

class PackageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        const Run package = run("bash", {WHIRLAN_SOURCE_DIR "/scripts/package.sh", m_work.filePath("out")});
        QVERIFY2(package.exitCode == 0, qPrintable(package.output));
        m_deb = package.output.trimmed().section('\n', -1);
        QVERIFY2(m_deb.endsWith(".deb") && QFileInfo(m_deb).isFile(), qPrintable(package.output));
        m_root = m_work.filePath("root");
        const Run unpack = run("dpkg-deb", {"-x", m_deb, m_root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    }

    // A package a distribution would take: no error and no warning. The
    // infos that remain are the design's own spellings ("adress",
    // "succesfull") and Qt programs that call no libc function to fortify.
    void lintianFindsNothingToMend()
    {
        const Run lintian = run("lintian", {"--fail-on", "error,warning", m_deb});
        QStringList findings;
        for (const QString& line : lintian.output.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith("running with root privileges"))
                findings << line;
        QVERIFY2(lintian.exitCode == 0 && findings.isEmpty(), qPrintable(lintian.output));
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
        for (const char* doc : {"README.md", "changelog.gz", "copyright"})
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
        QCOMPARE(field.value("Version"), QStringLiteral(WHIRLAN_VERSION));
        QCOMPARE(field.value("Architecture"), run("dpkg", {"--print-architecture"}).output.trimmed());
        const QString depends = field.value("Depends");
        for (const char* library : {"libc6 (>=", "libqt6core6 (>=", "libqt6gui6 (>=", "libqt6widgets6 (>=",
                                    "libqt6serialport6 (>=", "libudev1 (>="})
            QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
        // The windows' font and Qt's own translations are no library the binaries link.
        QCOMPARE(field.value("Recommends"), QString("fonts-liberation2, qt6-translations-l10n"));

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
    // project's version.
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
    }

private:
    QTemporaryDir m_work;
    QString m_deb;
    QString m_root;
};

WHIRLAN_TEST_MAIN(PackageTest)
#include "tst_package.moc"
