// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package, built by CPack from this build tree, unpacked into a
// temporary root and looked at as an installed system would see it.

#include "editor/grid.h"
#include "platform/core/programfolder.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Both the expected file list and the check for execute permission are built from this list, so a
// program added to the package has to be added here too, or the comparison of the file lists
// fails.
const QStringList kPrograms{"whirlan", "whirlan-programmer", "whirlan-displaysim", "whirlan-convert"};
// Kept as text because each size is spliced into a folder name such as 48x48; toInt() turns it
// back into a number where the icon's real size is checked.
const QStringList kIconSizes{"16", "22", "24", "32", "48", "64", "128", "256"};

struct Run {
    // -1 stands for a run with no usable exit code, so a comparison with 0 also catches a program
    // that could not be started.
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // waitForFinished() returns false both for a program that did not start and for one still
    // running after 120000 ms, two minutes. A crashed program does count as finished, which is why
    // the exit status is asked as well.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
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
        // Each group header sets the flag anew, so a key of the same name in a later group cannot
        // overwrite the one wanted here. The value is everything after the first equals sign:
        // "Exec=a b=c" gives "a b=c".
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
    // Qt Test runs this before the other tests and skips them if it fails, so they can rely on
    // m_deb and m_root being filled.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        const Run cpack = run(QStringLiteral(CPACK_COMMAND),
                              {"--config", QStringLiteral(CPACK_CONFIG), "-G", "DEB", "-B", m_work.path()});
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
        const QStringList debs = QDir(m_work.path()).entryList({"*.deb"}, QDir::Files);
        // One package exactly: with none, first() below would have nothing to return, and with
        // several the tests would look at an arbitrary one.
        QCOMPARE(debs.size(), 1);
        m_deb = m_work.filePath(debs.first());
        m_root = m_work.filePath("root");
        // Extracting with -x installs nothing and runs no maintainer scripts, so neither root
        // rights nor a clean system is needed.
        const Run unpack = run("dpkg-deb", {"-x", m_deb, m_root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    }

    // Exactly the programs, the backdrop, the menu entries and the icons: no
    // test or benchmark program, nothing outside /usr.
    void fileListIsTheInstalledLayout()
    {
        // Sets, because the folder walk returns files in no fixed order; comparing them whole
        // reports a file too many as well as one too few.
        QSet<QString> expected;
        for (const QString& program : kPrograms)
            expected << "usr/bin/" + program;
        expected << "usr/share/whirlan/whitebmp.bmp";
        // Two of the four programs have a menu entry. Each brings ten files, the entry, one SVG
        // and eight PNGs, which makes 4 + 1 + 20 = 25 in total.
        for (const QString& name : {QStringLiteral("whirlan"), QStringLiteral("whirlan-programmer")}) {
            expected << "usr/share/applications/" + name + ".desktop";
            expected << "usr/share/icons/hicolor/scalable/apps/" + name + ".svg";
            for (const QString& size : kIconSizes)
                expected << "usr/share/icons/hicolor/" + size + "x" + size + "/apps/" + name + ".png";
        }

        QSet<QString> found;
        // Hidden and System bring in dot files and broken links, which a plain listing leaves out.
        // Empty folders are not reported.
        QDirIterator it(m_root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(m_root).relativeFilePath(it.next());
        QCOMPARE(found, expected);

        for (const QString& program : kPrograms)
            QVERIFY2(QFileInfo(m_root + "/usr/bin/" + program).isExecutable(), qPrintable(program));
        QCOMPARE(fileBytes(m_root + "/usr/share/whirlan/whitebmp.bmp"),
                 fileBytes(QStringLiteral(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp")));
    }

    // The installed programs look for the backdrop where the package puts it.
    void installedEditorFindsTheBackdrop()
    {
        QCOMPARE(whirlan::platform::programDataFile(m_root + "/usr/bin", whirlan::editor::kBackdropFileName),
                 m_root + "/usr/share/whirlan/whitebmp.bmp");
    }

    // The dependencies are the binaries' own, found by dpkg-shlibdeps, with
    // the versions the build saw.
    void controlFieldsComeFromTheBuild()
    {
        const Run fields =
            run("dpkg-deb", {"-f", m_deb, "Package", "Version", "Architecture", "Depends", "Recommends"});
        QCOMPARE(fields.exitCode, 0);
        QMap<QString, QString> field;
        // Splitting at the first colon leaves later ones in the value, as a version with an epoch
        // needs: "Version: 1:2.0" gives "1:2.0".
        for (const QString& line : fields.output.split('\n', Qt::SkipEmptyParts))
            field.insert(line.section(':', 0, 0), line.section(':', 1).trimmed());
        QCOMPARE(field.value("Package"), QString("whirlan"));
        QCOMPARE(field.value("Version"), QStringLiteral(WHIRLAN_VERSION));
        QCOMPARE(field.value("Architecture"), run("dpkg", {"--print-architecture"}).output.trimmed());
        const QString depends = field.value("Depends");
        // The "(>=" is part of the search, so a dependency without a minimum version fails too.
        // Further dependencies are accepted.
        for (const char* library : {"libc6 (>=", "libqt6core6 (>=", "libqt6gui6 (>=", "libqt6widgets6 (>=",
                                    "libqt6serialport6 (>="})
            QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
        // The windows' font is no library the binaries link.
        QCOMPARE(field.value("Recommends"), QString("fonts-liberation2"));

        // A summary and an extended description in lines that fit the
        // 80 columns that dpkg and apt show them in.
        const Run description = run("dpkg-deb", {"-f", m_deb, "Description"});
        // Asked for a single field, dpkg-deb prints its value without the field name, so the first
        // line is the summary itself.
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
        QTest::newRow("editor") << "whirlan.desktop"
                                << "Whirlan"
                                << "whirlan";
        QTest::newRow("loader") << "whirlan-programmer.desktop"
                                << "programmer"
                                << "whirlan-programmer";
    }
    // Valid for the desktop's menu, starting a program the package holds and
    // naming an icon that it holds at every size.
    void desktopEntryIsValid()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, program);
        const QString path = m_root + "/usr/share/applications/" + file;
        const Run validate = run("desktop-file-validate", {path});
        // The validator can print warnings and still exit with 0, so its output has to be empty as
        // well.
        QVERIFY2(validate.exitCode == 0 && validate.output.isEmpty(), qPrintable(validate.output));

        const QMap<QString, QString> entry = readDesktopEntry(path);
        QCOMPARE(entry.value("Type"), QString("Application"));
        QCOMPARE(entry.value("Name"), name);
        QCOMPARE(entry.value("Exec"), program + " %f");
        QCOMPARE(entry.value("Terminal"), QString("false"));
        QVERIFY(QFileInfo(m_root + "/usr/bin/" + program).isExecutable());

        const QString icon = entry.value("Icon");
        // A bare name is looked up in the icon theme; a path would bypass the hicolor folders
        // checked below.
        QVERIFY(!icon.isEmpty() && !icon.contains('/'));
        QVERIFY(QFileInfo::exists(m_root + "/usr/share/icons/hicolor/scalable/apps/" + icon + ".svg"));
        for (const QString& size : kIconSizes) {
            // A file that is absent or cannot be decoded gives a null image of size 0 x 0, so the
            // size comparison also proves that the icon exists and loads.
            const QImage png(m_root + "/usr/share/icons/hicolor/" + size + "x" + size + "/apps/" + icon +
                             ".png");
            QCOMPARE(png.size(), QSize(size.toInt(), size.toInt()));
        }
    }

private:
    // Holds the package and the unpacked root, and deletes both when the test object goes, so
    // m_deb and m_root are valid just as long as this member.
    QTemporaryDir m_work;
    QString m_deb;
    QString m_root;
};

WHIRLAN_TEST_MAIN(PackageTest)
#include "tst_package.moc"
