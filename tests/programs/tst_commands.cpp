// SPDX-License-Identifier: GPL-3.0-or-later
// The commands as a user types them: every program answers --version with
// the one version and --help with its usage, without a display; the editor's
// command line takes at most one file.

#include "editor/core/commandline.h"
#include "tests/support/testmain.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using whirlan::editor::CommandLine;
using whirlan::editor::readCommandLine;

Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

struct Answer {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program as over ssh: no display, no platform chosen, no runtime
// folder (as under cron, sudo or in a container); in the locale given, when
// one is.
Answer runWithoutDisplay(const QString& program, const QStringList& arguments, const QString& locale = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    if (!locale.isEmpty()) {
        environment.remove("LANGUAGE");
        environment.insert("LANG", locale);
        environment.insert("LC_ALL", locale);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString(), program + QStringLiteral(" did not finish")};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void programs_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("command");
        QTest::newRow("editor") << WHIRLAN_PATH << "whirlan";
        QTest::newRow("loader") << WHIRLAN_PROGRAMMER_PATH << "whirlan-programmer";
        QTest::newRow("converter") << WHIRLAN_CONVERT_PATH << "whirlan-convert";
        QTest::newRow("simulator") << DISPLAYSIM_PATH << "whirlan-displaysim";
    }
    void versionIsTheProjectsOwn_data() { programs_data(); }
    void versionIsTheProjectsOwn()
    {
        QFETCH(QString, path);
        QFETCH(QString, command);
        const Answer answer = runWithoutDisplay(path, {"--version"});
        QCOMPARE(answer.out, command + " " WHIRLAN_VERSION "\n");
        QCOMPARE(answer.exitCode, 0);
    }
    // help2man makes the manual pages from this text, and takes the command's
    // name from its usage line.
    void helpNamesTheCommand_data() { programs_data(); }
    void helpNamesTheCommand()
    {
        QFETCH(QString, path);
        QFETCH(QString, command);
        const Answer answer = runWithoutDisplay(path, {"--help"});
        QVERIFY2(answer.out.startsWith("Usage: " + command + " "), qPrintable(answer.out));
        QVERIFY2(answer.out.contains("--version"), qPrintable(answer.out));
        QCOMPARE(answer.exitCode, 0);
    }

    // Scripts read what the command lines print, so they say it in English
    // whatever the desktop's language; only the windows are translated.
    void commandLinesStayEnglish_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("editor") << WHIRLAN_PATH << QStringList{"--help"};
        QTest::newRow("loader") << WHIRLAN_PROGRAMMER_PATH << QStringList{"--help"};
        // The ports' descriptions are the ones the window's tooltips translate.
        QTest::newRow("loader's ports") << WHIRLAN_PROGRAMMER_PATH << QStringList{"--list-ports"};
        QTest::newRow("converter") << WHIRLAN_CONVERT_PATH << QStringList{"--help"};
    }
    void commandLinesStayEnglish()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, arguments);
        const Answer english = runWithoutDisplay(path, arguments, "C");
        QVERIFY(!(english.out + english.err).isEmpty());
        for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
            const Answer translated = runWithoutDisplay(path, arguments, locale);
            QCOMPARE(translated.out, english.out);
            QCOMPARE(translated.err, english.err);
            QCOMPARE(translated.exitCode, english.exitCode);
        }
    }

    void editorCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        using Action = CommandLine::Action;
        QTest::newRow("nothing") << QStringList() << Action::OpenWindow << ""
                                 << "";
        QTest::newRow("a project") << QStringList{"a b.pov"} << Action::OpenWindow << "a b.pov"
                                   << "";
        QTest::newRow("a name like an option, after --")
            << QStringList{"--", "-x.pov"} << Action::OpenWindow << "-x.pov"
            << "";
        QTest::newRow("short version") << QStringList{"-v"} << Action::ShowVersion << ""
                                       << "whirlan " WHIRLAN_VERSION "\n";
        QTest::newRow("help beside a file") << QStringList{"x.pov", "-h"} << Action::ShowHelp << ""
                                            << "";
        QTest::newRow("two files") << QStringList{"a.pov", "b.pov"} << Action::Refuse << ""
                                   << "whirlan: one file at most, not 2 (see --help)\n";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Refuse << ""
                                        << "whirlan: Unknown option 'bogus'. (see --help)\n";
    }
    void editorCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, file);
        QFETCH(QString, text);
        const CommandLine line = readCommandLine(QStringList{"/somewhere/whirlan"} + arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.file, file);
        if (action == CommandLine::Action::ShowHelp)
            QVERIFY2(line.text.startsWith("Usage: whirlan [options] [FILE]\n"), qPrintable(line.text));
        else
            QCOMPARE(line.text, text);
    }

    // A wrong command line ends before any window, with the usage status
    // and nothing else on standard error, also without a runtime folder.
    void editorRefusesAWrongCommandLine()
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_RUNTIME_DIR");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(WHIRLAN_PATH), {"a.pov", "b.pov"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), whirlan::editor::kUsageError);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
                 QString("whirlan: one file at most, not 2 (see --help)\n"));
    }

    // Without a display the window programs end with one line instead of
    // Qt's abort: a wrong command line with the usage status, anything else
    // saying that no display could be opened. Qt's own options are known.
    void windowProgramsWithoutADisplay_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");  // the start of the one line on standard error
        QTest::newRow("editor") << WHIRLAN_PATH << QStringList{} << 1 << "whirlan: cannot open a display: ";
        QTest::newRow("editor with a file") << WHIRLAN_PATH << QStringList{"-style", "fusion", "x.pov"} << 1
                                            << "whirlan: cannot open a display: ";
        QTest::newRow("editor, unknown option")
            << WHIRLAN_PATH << QStringList{"--bogus"} << 2 << "whirlan: Unknown option 'bogus'. (see --help)";
        QTest::newRow("editor, two files")
            << WHIRLAN_PATH << QStringList{"-platform", "xcb", "a.pov", "b.pov"} << 2
            << "whirlan: one file at most, not 2 (see --help)";
        QTest::newRow("loader") << WHIRLAN_PROGRAMMER_PATH << QStringList{} << 1
                                << "whirlan-programmer: cannot open a display: ";
        QTest::newRow("loader with a file") << WHIRLAN_PROGRAMMER_PATH << QStringList{"picture.bin"} << 1
                                            << "whirlan-programmer: cannot open a display: ";
    }
    void windowProgramsWithoutADisplay()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        const Answer answer = runWithoutDisplay(path, arguments);
        QCOMPARE(answer.exitCode, exitCode);
        QVERIFY2(answer.err.startsWith(line), qPrintable(answer.err));
        QCOMPARE(answer.err.count('\n'), 1);
        QVERIFY(answer.err.endsWith('\n'));
        QVERIFY(answer.out.isEmpty());
    }

    // What Qt says on standard error is the program's too: every line starts
    // with the program's name, and the note of a missing runtime folder is
    // not said at all.
    void qtMessagesCarryTheProgramsName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::newRow("converter") << WHIRLAN_CONVERT_PATH << "whirlan-convert"
                                   << QStringList{"render", "missing.pov", "-o", "x.png"} << "";
        QTest::newRow("loader's command line")
            << WHIRLAN_PROGRAMMER_PATH << "whirlan-programmer" << QStringList{"--list-ports"} << "";
        QTest::newRow("editor") << WHIRLAN_PATH << "whirlan" << QStringList{"a", "b"} << "offscreen";
        // A platform that Qt cannot load says so through the handler too.
        QTest::newRow("editor, a platform Qt lacks")
            << WHIRLAN_PATH << "whirlan" << QStringList{} << "nothing";
    }
    void qtMessagesCarryTheProgramsName()
    {
        QFETCH(QString, path);
        QFETCH(QString, command);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_RUNTIME_DIR");
        environment.insert("QT_QPA_PLATFORM", platform);
        if (platform.isEmpty())
            environment.remove("QT_QPA_PLATFORM");
        QTemporaryDir folder;
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.setProcessEnvironment(environment);
        process.start(path, arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        for (const QString& line : err.split('\n', Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(command + ": ") || line.startsWith(command + " "), qPrintable(line));
        QVERIFY2(!err.contains("XDG_RUNTIME_DIR"), qPrintable(err));
    }
};

WHIRLAN_TEST_MAIN(CommandsTest)
#include "tst_commands.moc"
