// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: `programmer` run from a script, without a window or a display,
// against the display simulator.

#include "programmer/cli/commandline.h"
#include "programmer/cli/consolereport.h"
#include "tests/support/filebytes.h"
#include "tests/support/patternimage.h"
#include "tests/support/programrun.h"
#include "tests/support/simulator.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <unistd.h>

namespace {

// The programmer without a display: no DISPLAY, no WAYLAND_DISPLAY and no Qt
// platform, so a window (or a QApplication) would end the program at once.
// `ignoring` names a signal the programmer inherits as ignored, as a shell
// starts a script's background job with SIGINT ignored.
QProcessEnvironment programmerEnvironment(const QStringList& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (int n = 1; n <= 10; ++n)
        environment.remove(QStringLiteral("PROGRAMMER_COM%1").arg(n));
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    return environment;
}

void startProgrammer(QProcess& process, const QStringList& arguments, const QStringList& variables = {},
                     const QString& ignoring = {})
{
    process.setProcessEnvironment(programmerEnvironment(variables));
    if (ignoring.isEmpty())
        process.start(QStringLiteral(PROGRAMMER_PATH), arguments);
    else
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{"-c", "trap '' " + ignoring + "; exec \"$0\" \"$@\"",
                                  QStringLiteral(PROGRAMMER_PATH)} +
                          arguments);
}

ProgramRun runProgrammer(const QStringList& arguments, const QStringList& variables = {})
{
    QProcess process;
    startProgrammer(process, arguments, variables);
    return finishedRun(process);
}

// Waits until the running programmer has written text to standard error.
bool waitForErrorText(QProcess& process, const QByteArray& text)
{
    QByteArray err;
    return QTest::qWaitFor(
        [&] {
            err += process.readAllStandardError();
            return err.contains(text);
        },
        20000);
}

// The progress a run shows on standard error when that is no terminal.
QByteArray plainProgress(const QStringList& statuses)
{
    QByteArray lines;
    for (const QString& status : statuses) {
        lines += status.toLatin1() + '\n';
        if (status.endsWith("please wait."))
            for (int tenth = 10; tenth <= 100; tenth += 10)
                lines += QByteArray::number(tenth) + "%\n";
    }
    return lines;
}

// The line a failure leaves on standard error: the program, what it concerns, the text.
QString failurePattern(const QString& subject, const QString& text)
{
    return "^" + QRegularExpression::escape(QStringLiteral("whirlan-programmer: ") + subject + ": ") +
           (text.startsWith('^') ? text.mid(1) : QRegularExpression::escape(text)) + "$";
}

bool hasLine(const QByteArray& output, const QString& pattern)
{
    const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
    return line.match(QString::fromLocal8Bit(output)).hasMatch();
}

// Runs the programmer through the shell, for arguments that are bytes rather
// than text: script gets the program as $0 and then `arguments`.
ProgramRun runThroughShell(const QString& script, const QStringList& arguments,
                           const QString& shell = "/bin/sh")
{
    QProcess process;
    process.setProcessEnvironment(programmerEnvironment({}));
    process.start(shell, QStringList{"-c", script, QStringLiteral(PROGRAMMER_PATH)} + arguments);
    return finishedRun(process);
}

// The status and progress a report writes to a terminal of this width.
QByteArray reportedOnATerminal(int columns,
                               const std::function<void(whirlan::programmer::ConsoleReport&)>& run)
{
    char* errText = nullptr;
    std::size_t errSize = 0;
    std::FILE* err = ::open_memstream(&errText, &errSize);
    {
        whirlan::programmer::ConsoleReport report(stdout, err, true, [columns] { return columns; });
        run(report);
        report.finishLine();
    }
    std::fclose(err);
    const QByteArray bytes(errText, int(errSize));
    std::free(errText);
    return bytes;
}

// The lock file Qt's serial port leaves for the device while it holds it.
QString qtLockFileOf(const QString& link)
{
    return "/run/lock/LCK.." + QFileInfo(link).canonicalFilePath().mid(5).replace('/', '_');
}

QByteArray withDarkRest(const QByteArray& start)
{
    return start + QByteArray(3072 - start.size(), '\xFF');
}

}  // namespace

class ProgrammerCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // --program is the window's run: its words on standard output when it
    // succeeds and on standard error, naming the port, when it fails; the
    // exit status; what the display then holds, and a word when that may be
    // part of the image.
    void programOnEachDisplay_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QByteArray>("memory");
        QTest::addColumn<bool>("partly");
        const QByteArray image = patternImage();
        const QByteArray untouched(3072, '\xFF');
        QTest::newRow("healthy") << QStringList{} << 0 << "Memory succesfull compared" << image << false;
        QTest::newRow("healthy on a timed line")
            << QStringList{"--baud", "115200"} << 0 << "Memory succesfull compared" << image << false;
        QTest::newRow("silent") << QStringList{"--silent"} << 1 << "No answer from device" << untouched
                                << false;
        QTest::newRow("three probes answered")
            << QStringList{"--probes", "3"} << 1 << "No answer from device" << untouched << false;
        QTest::newRow("trailing carriage return")
            << QStringList{"--cr"} << 1 << "No answer from device" << untouched << false;
        QTest::newRow("block at 96 refused")
            << QStringList{"--refuse-block", "96"} << 1 << "Write error, adress:  96"
            << withDarkRest(image.left(96)) << true;
        QTest::newRow("wrong last byte")
            << QStringList{"--wrong-byte", "3071"} << 1 << "Read error, adress:  3071" << image << true;
        // Only the first probe is answered, 1050 ms late: inside the fourth
        // probe's wait (900 to 1200 ms), so the device counts as present; the
        // first block is stored, but its "W" is as late.
        QTest::newRow("late replies") << QStringList{"--probes", "1", "--delay", "1050"} << 1
                                      << "Write error, adress:  0" << withDarkRest(image.left(32)) << true;
        // The port's error number and text, whichever way the system reports
        // the hang-up; every block was written by then.
        QTest::newRow("dropped line")
            << QStringList{"--drop-after", "200"} << 1 << "^\\d+\\D.*" << image << true;
    }
    void programOnEachDisplay()
    {
        QFETCH(QStringList, switches);
        QFETCH(int, exitCode);
        QFETCH(QString, result);
        QFETCH(QByteArray, memory);
        QFETCH(bool, partly);
        Simulator sim;
        QVERIFY(sim.start(switches));
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));

        const ProgramRun run = runProgrammer({"--port", sim.linkPath(), "--program", file});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0) {
            QCOMPARE(run.out, result.toLatin1() + '\n');
        } else {
            QCOMPARE(run.out, QByteArray());
            QVERIFY2(hasLine(run.err, failurePattern(sim.linkPath(), result)), run.err);
        }
        QCOMPARE(hasLine(run.err, failurePattern(sim.linkPath(), "the display may now hold part of " + file)),
                 partly);
        QCOMPARE(sim.stopAndDump(), memory);
    }

    // Standard error, a file here, gets the window's status texts as lines and
    // every tenth of a phase; standard output only the result.
    void progressGoesToStandardError()
    {
        Simulator sim;
        QVERIFY(sim.start());
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));
        // Port 3 of the list, as the window would open it.
        const ProgramRun run =
            runProgrammer({"--program", file, "--port", "3"}, {"PROGRAMMER_COM3=" + sim.linkPath()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("Memory succesfull compared\n"));
        QCOMPARE(run.err,
                 plainProgress({"Device detection", "Device connected", "Writing memory, please wait.",
                                "Memory writed", "Checking memory, please wait.", "Memory checked"}));
    }

    // --verify reads back and compares, writing nothing: after --program it
    // agrees; against another file it names the first byte that differs.
    void verifyWritesNothing()
    {
        Simulator sim;
        QVERIFY(sim.start());
        const QByteArray image = patternImage();
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, image));
        QCOMPARE(runProgrammer({"--port", sim.linkPath(), "--program", file}).exitCode, 0);
        const int programTraffic = sim.received().size();

        // Port 1 when none is given.
        const ProgramRun same = runProgrammer({"--verify", file}, {"PROGRAMMER_COM1=" + sim.linkPath()});
        QCOMPARE(same.exitCode, 0);
        QCOMPARE(same.out, QByteArray("Memory succesfull compared\n"));
        QCOMPARE(same.err, plainProgress({"Device detection", "Device connected",
                                          "Checking memory, please wait.", "Memory checked"}));
        QByteArray reads(16, '\0');
        for (int address = 0; address < 3072; ++address)
            reads.append('\x02').append(char(address / 256)).append(char(address % 256)).append('\0');
        QCOMPARE(sim.received().mid(programTraffic), reads);

        QByteArray other = image;
        other[1000] = static_cast<char>(~other[1000]);
        const QString otherFile = sim.filePath("other.bin");
        QVERIFY(writeBytes(otherFile, other));
        const ProgramRun differing = runProgrammer({"--port", sim.linkPath(), "--verify", otherFile});
        QCOMPARE(differing.exitCode, 1);
        QCOMPARE(differing.out, QByteArray());
        QVERIFY(differing.err.endsWith("whirlan-programmer: " + sim.linkPath().toLocal8Bit() +
                                       ": Read error, adress:  1000\n"));
        QCOMPARE(sim.stopAndDump(), image);
    }

    // --read gives exactly the display's memory, replacing what OUT held.
    void readGivesTheMemory()
    {
        QTemporaryDir dir;
        const QByteArray image = patternImage();
        QVERIFY(writeBytes(dir.filePath("loaded.bin"), image));
        Simulator sim;
        QVERIFY(sim.start({"--load", dir.filePath("loaded.bin")}));
        const QString out = dir.filePath("read.bin");
        QVERIFY(writeBytes(out, QByteArray(5000, 'x')));

        const ProgramRun run = runProgrammer({"--port", sim.linkPath(), "--read", out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "Memory saved to " + out.toLocal8Bit() + '\n');
        QCOMPARE(run.err, plainProgress({"Device detection", "Device connected",
                                         "Reading memory, please wait.", "Memory read"}));
        QCOMPARE(fileBytes(out), image);
        QCOMPARE(sim.stopAndDump(), image);
    }

    // A read that fails, or that could not be saved, leaves OUT alone.
    void failedReadWritesNothing_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<QString>("concerns");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("bytesSent");
        QTest::newRow("a byte without its reply") << QStringList{"--drop-after", "104"} << "read.bin"
                                                  << "port"
                                                  << "^\\d+\\D.*" << 16 + 101 * 4;
        QTest::newRow("a folder that does not exist") << QStringList{} << "missing/read.bin"
                                                      << "file"
                                                      << "cannot save: 2No such file or directory" << 0;
    }
    void failedReadWritesNothing()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, outName);
        QFETCH(QString, concerns);
        QFETCH(QString, result);
        QFETCH(int, bytesSent);
        Simulator sim;
        QVERIFY(sim.start(switches));
        const QString out = sim.filePath(outName);
        const ProgramRun run = runProgrammer({"--port", sim.linkPath(), "--read", out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(hasLine(run.err, failurePattern(concerns == "port" ? sim.linkPath() : out, result)),
                 run.err);
        QVERIFY(!QFile::exists(out));
        QCOMPARE(sim.received().size(), bytesSent);
    }

    // Ctrl+C (or SIGTERM) in the middle of a read: the run ends at once, the
    // port is let go, and OUT is neither written nor half-written.
    void interruptedReadLeavesNoFile_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("outExisted");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("Ctrl+C, no file before") << int(SIGINT) << false << 130 << "interrupted";
        QTest::newRow("SIGTERM, a file before") << int(SIGTERM) << true << 143 << "terminated";
    }
    void interruptedReadLeavesNoFile()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, outExisted);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        Simulator sim;
        // Late replies make the read take half a minute.
        QVERIFY(sim.start({"--delay", "10"}));
        QTemporaryDir dir;
        const QString out = dir.filePath("read.bin");
        if (outExisted)
            QVERIFY(writeBytes(out, "earlier"));

        QProcess programmer;
        startProgrammer(programmer, {"--port", sim.linkPath(), "--read", out});
        QVERIFY(waitForErrorText(programmer, "Reading memory, please wait.\n"));
        ::kill(static_cast<pid_t>(programmer.processId()), signalNumber);
        QVERIFY(programmer.waitForFinished(10000));
        QCOMPARE(programmer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programmer.exitCode(), exitCode);
        QCOMPARE(programmer.readAllStandardOutput(), QByteArray());
        QVERIFY(programmer.readAllStandardError().endsWith(
            "whirlan-programmer: " + sim.linkPath().toLocal8Bit() + ": " + said.toLatin1() + "\n"));
        if (outExisted)
            QCOMPARE(fileBytes(out), QByteArray("earlier"));
        else
            QVERIFY(!QFile::exists(out));
        // Nothing beside it either, such as a temporary of a save.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), outExisted ? 1 : 0);
    }

    // A signal that came ignored stays ignored: Ctrl+C that ends the script
    // does not cut its background job's read short.
    void inheritedIgnoredInterruptStaysIgnored()
    {
        Simulator sim;
        // A timed line makes the read last over a second.
        QVERIFY(sim.start({"--baud", "115200"}));
        const QString out = sim.filePath("read.bin");
        QProcess programmer;
        startProgrammer(programmer, {"--port", sim.linkPath(), "--read", out}, {}, "INT");
        QVERIFY(waitForErrorText(programmer, "Reading memory, please wait.\n"));
        ::kill(static_cast<pid_t>(programmer.processId()), SIGINT);
        QVERIFY(programmer.waitForFinished(30000));
        QCOMPARE(programmer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programmer.exitCode(), 0);
        QCOMPARE(programmer.readAllStandardOutput(), "Memory saved to " + out.toLocal8Bit() + '\n');
        QCOMPARE(fileBytes(out), QByteArray(3072, '\xFF'));
    }

    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing to do") << QStringList{"--port", "1"};
        QTest::newRow("unknown argument") << QStringList{"--progam", "image.bin"};
        QTest::newRow("port 0") << QStringList{"--port", "0", "--read", "x.bin"};
        QTest::newRow("port 11") << QStringList{"--port", "11", "--read", "x.bin"};
        QTest::newRow("two things to do") << QStringList{"--read", "x.bin", "--verify", "y.bin"};
        QTest::newRow("file missing") << QStringList{"--program"};
        QTest::newRow("empty file name") << QStringList{"--verify="};
        QTest::newRow("value for --list-ports") << QStringList{"--list-ports=1"};
        QTest::newRow("one display twice") << QStringList{"--port", "1", "--port", "1", "--program", "x.bin"};
        QTest::newRow("a read from two") << QStringList{"--port", "1", "--port", "2", "--read", "x.bin"};
    }
    void wrongCommandLines()
    {
        QFETCH(QStringList, arguments);
        Simulator sim;
        QVERIFY(sim.start());
        const ProgramRun run = runProgrammer(arguments, {"PROGRAMMER_COM1=" + sim.linkPath()});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("whirlan-programmer: "));
        QVERIFY(run.err.endsWith("(see --help)\n"));
        // The port was never opened.
        QCOMPARE(sim.received(), QByteArray());
    }

    // Options select the command line; nothing, or a lone file (a file
    // manager's "Open with"), opens the window with that file.
    void startChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("memoryFile");
        QTest::newRow("nothing") << QStringList{} << true << "";
        QTest::newRow("a file") << QStringList{"picture.BIN"} << true << "picture.BIN";
        QTest::newRow("a file named like an option") << QStringList{"--", "-x.bin"} << true << "-x.bin";
        QTest::newRow("a file and an action") << QStringList{"a.bin", "--program", "b.bin"} << false << "";
        QTest::newRow("a port alone") << QStringList{"--port", "2"} << false << "";
        QTest::newRow("two files") << QStringList{"a.bin", "b.bin"} << false << "";
        QTest::newRow("help") << QStringList{"--help"} << false << "";
        QTest::newRow("an unknown option") << QStringList{"-style", "x.bin"} << false << "";
    }
    void startChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, window);
        QFETCH(QString, memoryFile);
        const auto start =
            whirlan::programmer::startRequestFor(QStringList{"whirlan-programmer"} + arguments);
        QCOMPARE(start.window, window);
        QCOMPARE(start.memoryFile, memoryFile);
    }

    void versionAndHelpNeedNoDisplay()
    {
        const ProgramRun version = runProgrammer({"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out,
                 QFileInfo(PROGRAMMER_PATH).fileName().toLatin1() + ' ' + WHIRLAN_VERSION + '\n');
        const ProgramRun help = runProgrammer({"--help", "--port", "x"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("--version"));
        QVERIFY(help.out.contains("[FILE]"));
    }

    // bash completes every option --help names, and port numbers after --port.
    void completionKnowsTheOptions()
    {
        const QByteArray help = runProgrammer({"--help"}).out;
        QStringList documented;
        const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[a-z-]+)"),
                                        QRegularExpression::MultilineOption);
        for (auto match = option.globalMatch(QString::fromLatin1(help)); match.hasNext();)
            documented << match.next().captured(1);
        QVERIFY(documented.contains("--quiet"));
        auto complete = [](const QString& line) {
            QProcess bash;
            bash.start("/bin/bash",
                       {"-c",
                        "source \"$0\"; COMP_WORDS=($1 ''); COMP_CWORD=$((${#COMP_WORDS[@]} - 1));"
                        " COMP_WORDS[COMP_CWORD]=$2; _whirlan_programmer; printf '%s\\n' "
                        "\"${COMPREPLY[@]}\"",
                        WHIRLAN_RESOURCES_DIR "/completion/whirlan-programmer", line, "-"});
            bash.waitForFinished();
            return QString::fromLatin1(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        };
        QStringList completed = complete("whirlan-programmer");
        completed.sort();
        documented.sort();
        QCOMPARE(completed, documented);
        auto ports = [&] {
            QProcess bash;
            bash.start("/bin/bash", {"-c",
                                     "source \"$0\"; COMP_WORDS=(whirlan-programmer --port ''); COMP_CWORD=2;"
                                     " _whirlan_programmer; printf '%s\\n' \"${COMPREPLY[@]}\"",
                                     WHIRLAN_RESOURCES_DIR "/completion/whirlan-programmer"});
            bash.waitForFinished();
            return QString::fromLatin1(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        }();
        QVERIFY(ports.contains("10"));
        QVERIFY(ports.contains("all"));
    }

    // A memory image is completed in any case of its suffix, after --program
    // and --verify and alone (the window's file), beside folders to walk into.
    void completionOffersMemoryImages_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("--program") << "whirlan-programmer --program";
        QTest::newRow("--verify") << "whirlan-programmer --port 2 --verify";
        QTest::newRow("the window's file") << "whirlan-programmer";
    }
    void completionOffersMemoryImages()
    {
        QFETCH(QString, line);
        QTemporaryDir folder;
        for (const char* name : {"a.bin", "B.BIN", "c.Bin", "d.pov", "e.bin.txt"})
            QVERIFY(writeBytes(folder.filePath(name), "x"));
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        QProcess bash;
        bash.setWorkingDirectory(folder.path());
        bash.start("/bin/bash", {"-c",
                                 "source \"$0\"; COMP_WORDS=($1 ''); COMP_CWORD=$((${#COMP_WORDS[@]} - 1));"
                                 " _whirlan_programmer; printf '%s\\n' \"${COMPREPLY[@]}\"",
                                 WHIRLAN_RESOURCES_DIR "/completion/whirlan-programmer", line});
        QVERIFY(bash.waitForFinished());
        QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        offered.sort();
        QCOMPARE(offered, QStringList({"B.BIN", "a.bin", "c.Bin", "sub"}));
    }

    void helpAndPortList()
    {
        const ProgramRun help = runProgrammer({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char* documented : {"--port N|DEVICE", "--program FILE", "--verify FILE", "--read OUT",
                                       "--list-ports", "Exit status", "PROGRAMMER_COM"})
            QVERIFY2(help.out.contains(documented), documented);

        const ProgramRun list = runProgrammer({"--list-ports"}, {"PROGRAMMER_COM2=/tmp/display-com2"});
        QCOMPARE(list.exitCode, 0);
        const QList<QByteArray> lines = list.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[1], QByteArray("COM  2   /tmp/display-com2  (not reported by the system, set by "
                                      "PROGRAMMER_COM2)"));
        QVERIFY(lines[9].startsWith("COM  10  /dev/"));
    }

    // On a terminal the phase's status and its bar share a line that redraws
    // itself when the percentage changes; the result starts on a line of its own.
    void barOnATerminal()
    {
        char* errText = nullptr;
        std::size_t errSize = 0;
        char* outText = nullptr;
        std::size_t outSize = 0;
        std::FILE* err = ::open_memstream(&errText, &errSize);
        std::FILE* out = ::open_memstream(&outText, &outSize);
        QSet<int> percents;
        {
            whirlan::programmer::ConsoleReport report(out, err, true);
            report.statusSet("Device connected");
            report.statusSet("Writing memory, please wait.");
            report.progressMaximumSet(95);
            for (int block = 0; block <= 95; ++block) {
                report.progressValueSet(block);
                percents << block * 100 / 95;
            }
            report.statusSet("Memory writed");
            report.statusSet("Checking memory, please wait.");
            report.progressMaximumSet(3071);
            report.progressValueSet(1535);
            report.failure("COM1", "Read error, adress:  1536");
            report.result("Memory succesfull compared");
        }
        std::fclose(err);
        std::fclose(out);
        const QByteArray errBytes(errText, int(errSize));
        const QByteArray outBytes(outText, int(outSize));
        std::free(errText);
        std::free(outText);

        const QByteArray writing = "\rWriting memory, please wait. [";
        QVERIFY(errBytes.startsWith("Device connected\nWriting memory, please wait." + writing +
                                    QByteArray(30, '.') + "]   0%" + writing + QByteArray(30, '.') +
                                    "]   1%"));
        QVERIFY(errBytes.contains(writing + QByteArray(15, '#') + QByteArray(15, '.') + "]  50%"));
        // Drawn once per percentage, not once per block.
        QCOMPARE(errBytes.count(writing), percents.size());
        QVERIFY(errBytes.contains(writing + QByteArray(30, '#') + "] 100%\nMemory writed\n"));
        QVERIFY(errBytes.endsWith(
            "\rChecking memory, please wait. [" + QByteArray(14, '#') + QByteArray(16, '.') + "]  49%\n" +
            QCoreApplication::applicationName().toLatin1() + ": COM1: Read error, adress:  1536\n"));
        QCOMPARE(outBytes, QByteArray("Memory succesfull compared\n"));
    }

    // A terminal narrower than the status and a bar gets plain lines; a
    // narrower one than usual a shorter bar.
    void barFitsTheTerminal_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("barWidth");
        QTest::newRow("wide") << 200 << 30;
        QTest::newRow("fifty columns") << 50 << 12;
        QTest::newRow("too narrow for a bar") << 40 << 0;
    }
    void barFitsTheTerminal()
    {
        QFETCH(int, columns);
        QFETCH(int, barWidth);
        const QByteArray err = reportedOnATerminal(columns, [](whirlan::programmer::ConsoleReport& report) {
            report.statusSet("Checking memory, please wait.");
            report.progressMaximumSet(3071);
            for (int address = 0; address <= 3071; ++address)
                report.progressValueSet(address);
        });
        if (barWidth == 0) {
            QCOMPARE(err, plainProgress({"Checking memory, please wait."}));
            return;
        }
        QVERIFY(err.endsWith("\rChecking memory, please wait. [" + QByteArray(barWidth, '#') + "] 100%\n"));
        for (const QByteArray& line : err.split('\r'))
            QVERIFY(line.trimmed().size() < columns);
    }

    // SIGHUP (a closed terminal or session) and SIGTERM in the middle of
    // --program end it as Ctrl+C does: port closed with its lock file, exit
    // 128 + the signal, and a word that the display may hold part of the image.
    void stopSignalsMidProgram_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("SIGHUP") << int(SIGHUP) << 129 << "hung up";
        QTest::newRow("SIGTERM") << int(SIGTERM) << 143 << "terminated";
    }
    void stopSignalsMidProgram()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        Simulator sim;
        QVERIFY(sim.start({"--delay", "10"}));
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));
        QProcess programmer;
        startProgrammer(programmer, {"--port", sim.linkPath(), "--program", file});
        QVERIFY(waitForErrorText(programmer, "10%\n"));
        QVERIFY(QFile::exists(qtLockFileOf(sim.linkPath())));
        ::kill(static_cast<pid_t>(programmer.processId()), signalNumber);
        QVERIFY(programmer.waitForFinished(10000));
        QCOMPARE(programmer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programmer.exitCode(), exitCode);
        QVERIFY(programmer.readAllStandardError().endsWith(
            "whirlan-programmer: " + sim.linkPath().toLocal8Bit() + ": " + said.toLatin1() +
            "; the display may now hold part of " + file.toLocal8Bit() + "\n"));
        QVERIFY(!QFile::exists(qtLockFileOf(sim.linkPath())));
        QCOMPARE(sim.stopAndDump().left(32), patternImage().left(32));
    }

    // A reader that goes away (`... 2>&1 | head -n 3`) ends the run as Ctrl+C
    // does, with 141, instead of killing it mid-write with the lock left.
    void closedPipeEndsTheRun()
    {
        Simulator sim;
        QVERIFY(sim.start({"--delay", "10"}));
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));
        const ProgramRun run =
            runThroughShell("\"$0\" --port \"$1\" --program \"$2\" 2>&1 | head -n 3 >/dev/null; "
                            "exit \"${PIPESTATUS[0]}\"",
                            {sim.linkPath(), file}, "/bin/bash");
        QCOMPARE(run.exitCode, 141);
        QVERIFY(!QFile::exists(qtLockFileOf(sim.linkPath())));
    }

    // Two names of one device (the simulator's link and the terminal it
    // points to) are one port: the second run is refused before it sends a
    // byte, also as root, whom the terminal's exclusive mode lets through.
    void twoNamesOfOnePortAreOneLock()
    {
        Simulator sim;
        QVERIFY(sim.start({"--delay", "10"}));
        QProcess first;
        startProgrammer(first, {"--port", sim.linkPath(), "--read", sim.filePath("first.bin")});
        QVERIFY(waitForErrorText(first, "Reading memory, please wait.\n"));
        const QString device = QFileInfo(sim.linkPath()).canonicalFilePath();
        const ProgramRun second = runProgrammer({"--port", device, "--read", sim.filePath("second.bin")});
        ::kill(static_cast<pid_t>(first.processId()), SIGINT);
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(second.exitCode, 1);
        QCOMPARE(second.err, "whirlan-programmer: " + device.toLocal8Bit() +
                                 ": 2The port is in use by another program\n");
    }

    // A port named by a path relative to the working folder opens.
    void relativePortPath()
    {
        Simulator sim;
        QVERIFY(sim.start());
        const QFileInfo link(sim.linkPath());
        QProcess programmer;
        programmer.setWorkingDirectory(QFileInfo(link.absolutePath()).absolutePath());
        const QString relative = link.dir().dirName() + "/" + link.fileName();
        startProgrammer(programmer, {"--port", relative, "--read", sim.filePath("read.bin")});
        QVERIFY(programmer.waitForFinished(30000));
        QCOMPARE(programmer.exitCode(), 0);
        QCOMPARE(fileBytes(sim.filePath("read.bin")), QByteArray(3072, '\xFF'));
    }

    // A file name that is no UTF-8 (a Latin-1 "é") opens, saves, and comes out
    // in the messages as the bytes it is.
    void namesThatAreNoUtf8()
    {
        Simulator sim;
        QVERIFY(sim.start());
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        std::FILE* image = std::fopen(folder + "/caf\xe9.bin", "wb");
        QVERIFY(image);
        const QByteArray pattern = patternImage();
        QCOMPARE(std::fwrite(pattern.constData(), 1, 3072, image), std::size_t(3072));
        std::fclose(image);

        const ProgramRun program =
            runThroughShell("exec \"$0\" --quiet --port \"$1\" --program \"$2/caf$(printf '\\351').bin\"",
                            {sim.linkPath(), dir.path()});
        QCOMPARE(program.err, QByteArray());
        QCOMPARE(program.exitCode, 0);
        const ProgramRun read =
            runThroughShell("exec \"$0\" --port \"$1\" --read \"$2/r$(printf '\\351')sum\xc3\xa9.bin\"",
                            {sim.linkPath(), dir.path()});
        QCOMPARE(read.exitCode, 0);
        const QByteArray out = folder + "/r\xe9sum\xc3\xa9.bin";
        QCOMPARE(read.out, "Memory saved to " + out + '\n');
        std::FILE* saved = std::fopen(out.constData(), "rb");
        QVERIFY(saved);
        QByteArray bytes(4000, '\0');
        bytes.resize(int(std::fread(bytes.data(), 1, 4000, saved)));
        std::fclose(saved);
        QCOMPARE(bytes, pattern);
        // No temporary beside them; Qt can neither list nor remove them.
        int entries = 0;
        DIR* listing = ::opendir(folder.constData());
        QVERIFY(listing);
        while (const dirent* entry = ::readdir(listing))
            entries += entry->d_name[0] == '.' && (entry->d_name[1] == 0 || entry->d_name[1] == '.') ? 0 : 1;
        ::closedir(listing);
        QCOMPARE(entries, 2);
        QCOMPARE(::unlink(out.constData()), 0);
        QCOMPARE(::unlink(folder + "/caf\xe9.bin"), 0);
    }

    // "-" is standard input for --program and --verify, standard output for --read.
    void dashIsAStandardStream()
    {
        Simulator sim;
        QVERIFY(sim.start());
        const QByteArray image = patternImage();
        for (const char* action : {"--program", "--verify"}) {
            QProcess programmer;
            startProgrammer(programmer, {"--port", sim.linkPath(), action, "-"});
            programmer.write(image);
            programmer.closeWriteChannel();
            QVERIFY(programmer.waitForFinished(30000));
            QCOMPARE(programmer.exitCode(), 0);
            QCOMPARE(programmer.readAllStandardOutput(), QByteArray("Memory succesfull compared\n"));
        }
        const ProgramRun read = runProgrammer({"--port", sim.linkPath(), "--read", "-"});
        QCOMPARE(read.exitCode, 0);
        QCOMPARE(read.out, image);
        QCOMPARE(sim.stopAndDump(), image);
    }

    // An empty standard input is what a failed step before the loader in a
    // pipe leaves: it writes nothing, so the display keeps its picture.
    void emptyStandardInputLeavesTheDisplayAlone()
    {
        Simulator sim;
        QVERIFY(sim.start());
        const QByteArray before = sim.stopAndDump();
        QVERIFY(sim.start());
        for (const char* action : {"--program", "--verify"}) {
            QProcess programmer;
            startProgrammer(programmer, {"--port", sim.linkPath(), action, "-"});
            programmer.closeWriteChannel();
            QVERIFY(programmer.waitForFinished(30000));
            QCOMPARE(programmer.exitCode(), 1);
            QVERIFY(programmer.readAllStandardError().contains("standard input: nothing arrived"));
        }
        QCOMPARE(sim.stopAndDump(), before);
    }

    // The design's loader takes any file; one of another length (a project
    // file, say) is taken with a word on standard error.
    void imageOfAnotherLengthIsWarnedAbout_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a project file")
            << 8192
            << "warning: longer than the 3072 bytes of a memory image; only its first 3072 bytes are used";
        QTest::newRow("short")
            << 100
            << "warning: 100 bytes, not the 3072 of a memory image; the missing bytes count as "
               "0xFF (all LEDs dark)";
        QTest::newRow("a memory image") << 3072 << "";
    }
    void imageOfAnotherLengthIsWarnedAbout()
    {
        QFETCH(int, length);
        QFETCH(QString, warning);
        Simulator sim;
        QVERIFY(sim.start());
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage(length)));
        const ProgramRun run = runProgrammer({"--port", sim.linkPath(), "--program", file, "--quiet"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, warning.isEmpty() ? QByteArray()
                                            : "whirlan-programmer: " + file.toLocal8Bit() + ": " +
                                                  warning.toLatin1() + '\n');
    }

    // --quiet shows no progress and no success, but still every failure.
    void quietShowsOnlyFailures()
    {
        Simulator sim;
        QVERIFY(sim.start({"--silent"}));
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));
        const ProgramRun run = runProgrammer({"-q", "--port", sim.linkPath(), "--program", file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err,
                 "whirlan-programmer: " + sim.linkPath().toLocal8Bit() + ": No answer from device\n");
    }

    // A port given by its number (or port 1, when none is) is named in a
    // failure by the device it opened, as a port given by its device is.
    void numberedPortIsNamedByItsDevice()
    {
        Simulator sim;
        QVERIFY(sim.start({"--silent"}));
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));
        for (const QStringList& port : {QStringList{}, QStringList{"--port", "1"}}) {
            const ProgramRun run = runProgrammer(port + QStringList{"-q", "--program", file},
                                                 {"PROGRAMMER_COM1=" + sim.linkPath()});
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.err,
                     "whirlan-programmer: " + sim.linkPath().toLocal8Bit() + ": No answer from device\n");
        }
    }

    // Several ports: one image into every display at once, one result line
    // per port in the order given, a summary, and 0 only when all succeeded.
    void severalDisplaysAtOnce()
    {
        Simulator first;
        Simulator silent;
        Simulator third;
        QVERIFY(first.start());
        QVERIFY(silent.start({"--silent"}));
        QVERIFY(third.start());
        const QString file = first.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));
        const ProgramRun run = runProgrammer({"--port", first.linkPath(), "--port", silent.linkPath(),
                                              "--port", third.linkPath(), "--program", file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, first.linkPath().toLocal8Bit() + ": Memory succesfull compared\n" +
                              third.linkPath().toLocal8Bit() + ": Memory succesfull compared\n");
        QCOMPARE(run.err,
                 "whirlan-programmer: " + silent.linkPath().toLocal8Bit() +
                     ": No answer from device\nwhirlan-programmer: 3 displays: 2 programmed, 1 not\n");
        QCOMPARE(first.stopAndDump(), patternImage());
        QCOMPARE(silent.stopAndDump(), QByteArray(3072, '\xFF'));

        const ProgramRun again =
            runProgrammer({"--port", third.linkPath(), "--port", first.linkPath(), "--verify", file});
        QCOMPARE(again.exitCode, 1);  // the first simulator has ended
        QVERIFY(again.out.startsWith(third.linkPath().toLocal8Bit() + ": Memory succesfull compared\n"));
        QCOMPARE(third.stopAndDump(), patternImage());
    }

    // --read takes one port, also when --port all finds several: the line is
    // refused before any port opens, and OUT, an image already there, is
    // neither read into nor written into the displays.
    void readFromAllPortsIsRefused()
    {
        Simulator first;
        Simulator second;
        QVERIFY(first.start());
        QVERIFY(second.start());
        const QString out = first.filePath("backup.bin");
        QVERIFY(writeBytes(out, patternImage()));
        const ProgramRun run =
            runProgrammer({"--port", "all", "--read", out},
                          {"PROGRAMMER_COM1=" + first.linkPath(), "PROGRAMMER_COM2=" + second.linkPath()});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.endsWith("(see --help)\n"), run.err);
        QCOMPARE(fileBytes(out), patternImage());
        QCOMPARE(first.received(), QByteArray());
        QCOMPARE(second.received(), QByteArray());
    }

    // Two names of one device are refused in the words the user typed: a
    // device found by --port all is named as found there, never as an
    // option the user did not give.
    void oneDeviceTwiceIsNamedAsTyped_data()
    {
        QTest::addColumn<QStringList>("ports");  // LINK and ALIAS stand for the two names
        QTest::addColumn<QString>("refusal");
        QTest::newRow("all finds it twice")
            << QStringList{"all"} << "--port all finds one device twice: port 1 (LINK) and port 2 (ALIAS)";
        QTest::newRow("typed twice") << QStringList{"LINK", "ALIAS"}
                                     << "--port LINK and --port ALIAS are one device";
        QTest::newRow("typed and found")
            << QStringList{"ALIAS", "all"} << "--port ALIAS and --port all (port 1, LINK) are one device";
    }
    void oneDeviceTwiceIsNamedAsTyped()
    {
        QFETCH(QStringList, ports);
        QFETCH(QString, refusal);
        Simulator sim;
        QVERIFY(sim.start());
        const QString link = sim.linkPath();
        const QString alias = sim.filePath("alias");
        QVERIFY(QFile::link(link, alias));
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));
        QStringList arguments;
        for (const QString& port : ports)
            arguments << "--port" << QString(port).replace("LINK", link).replace("ALIAS", alias);
        const QStringList environment =
            ports.contains("all") ? QStringList{"PROGRAMMER_COM1=" + link, "PROGRAMMER_COM2=" + alias}
                                  : QStringList{};
        const ProgramRun run = runProgrammer(arguments + QStringList{"--program", file}, environment);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromLocal8Bit(run.err),
                 "whirlan-programmer: " + refusal.replace("LINK", link).replace("ALIAS", alias) +
                     " (see --help)\n");
        QCOMPARE(sim.received(), QByteArray());
    }

    // Ctrl+C ends every display's run, each closing its port.
    void interruptEndsEveryDisplay()
    {
        Simulator first;
        Simulator second;
        QVERIFY(first.start({"--delay", "10"}));
        QVERIFY(second.start({"--delay", "10"}));
        const QString file = first.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage()));
        QProcess programmer;
        startProgrammer(programmer,
                        {"--port", first.linkPath(), "--port", second.linkPath(), "--program", file});
        // Both are writing: the probes and a block have arrived.
        QVERIFY(QTest::qWaitFor([&] { return first.received().size() > 16 && second.received().size() > 16; },
                                20000));
        ::kill(static_cast<pid_t>(programmer.processId()), SIGINT);
        QVERIFY(programmer.waitForFinished(10000));
        QCOMPARE(programmer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programmer.exitCode(), 130);
        const QByteArray err = programmer.readAllStandardError();
        for (const Simulator* sim : {&first, &second}) {
            QVERIFY2(err.contains("whirlan-programmer: " + sim->linkPath().toLocal8Bit() +
                                  ": interrupted; the display may now hold part of " + file.toLocal8Bit() +
                                  "\n"),
                     err);
            QVERIFY(!QFile::exists(qtLockFileOf(sim->linkPath())));
        }
    }

    // The image is read once, before any port opens: a file that cannot be
    // read leaves the display untouched.
    void missingImageFileFailsBeforeThePortOpens()
    {
        Simulator sim;
        QVERIFY(sim.start());
        const ProgramRun run =
            runProgrammer({"--port", sim.linkPath(), "--program", sim.filePath("nothing.bin")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.endsWith("whirlan-programmer: " + sim.filePath("nothing.bin").toLocal8Bit() +
                                 ": 2No such file or directory\n"));
        QCOMPARE(sim.received(), QByteArray());
    }
};

WHIRLAN_TEST_MAIN(ProgrammerCommandLineTest)
#include "tst_programmer_commandline.moc"
