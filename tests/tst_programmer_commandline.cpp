// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: `programmer` run from a script, without a window or a display,
// against the display simulator.

#include "programmer/commandline.h"
#include "programmer/consolereport.h"
#include "tests/programmer/patternimage.h"
#include "tests/programmer/simulator.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The programmer without a display: no DISPLAY, no WAYLAND_DISPLAY and no Qt
// platform, so a window (or a QApplication) would end the program at once.
// `ignoring` names a signal the programmer inherits as ignored, as a shell
// starts a script's background job with SIGINT ignored.
void startProgrammer(QProcess& process, const QStringList& arguments, const QStringList& variables = {},
                     const QString& ignoring = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (int n = 1; n <= 10; ++n)
        environment.remove(QStringLiteral("PROGRAMMER_COM%1").arg(n));
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    process.setProcessEnvironment(environment);
    if (ignoring.isEmpty())
        process.start(QStringLiteral(PROGRAMMER_PATH), arguments);
    else
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{"-c", "trap '' " + ignoring + "; exec \"$0\" \"$@\"",
                                  QStringLiteral(PROGRAMMER_PATH)} +
                          arguments);
}

Outcome runProgrammer(const QStringList& arguments, const QStringList& variables = {})
{
    QProcess process;
    startProgrammer(process, arguments, variables);
    Outcome outcome;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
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

        const Outcome run = runProgrammer({"--port", sim.linkPath(), "--program", file});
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
        const Outcome run =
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
        const Outcome same = runProgrammer({"--verify", file}, {"PROGRAMMER_COM1=" + sim.linkPath()});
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
        const Outcome differing = runProgrammer({"--port", sim.linkPath(), "--verify", otherFile});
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

        const Outcome run = runProgrammer({"--port", sim.linkPath(), "--read", out});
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
        const Outcome run = runProgrammer({"--port", sim.linkPath(), "--read", out});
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
    }
    void wrongCommandLines()
    {
        QFETCH(QStringList, arguments);
        Simulator sim;
        QVERIFY(sim.start());
        const Outcome run = runProgrammer(arguments, {"PROGRAMMER_COM1=" + sim.linkPath()});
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
        const Outcome version = runProgrammer({"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out,
                 QFileInfo(PROGRAMMER_PATH).fileName().toLatin1() + ' ' + WHIRLAN_VERSION + '\n');
        const Outcome help = runProgrammer({"--help", "--port", "x"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("--version"));
        QVERIFY(help.out.contains("[FILE]"));
    }

    void helpAndPortList()
    {
        const Outcome help = runProgrammer({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char* documented : {"--port N|DEVICE", "--program FILE", "--verify FILE", "--read OUT",
                                       "--list-ports", "Exit status", "PROGRAMMER_COM"})
            QVERIFY2(help.out.contains(documented), documented);

        const Outcome list = runProgrammer({"--list-ports"}, {"PROGRAMMER_COM2=/tmp/display-com2"});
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

    void missingImageFileFailsAfterDetection()
    {
        Simulator sim;
        QVERIFY(sim.start());
        const Outcome run =
            runProgrammer({"--port", sim.linkPath(), "--program", sim.filePath("nothing.bin")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.endsWith("whirlan-programmer: " + sim.filePath("nothing.bin").toLocal8Bit() +
                                 ": 2No such file or directory\n"));
        QCOMPARE(sim.received(), QByteArray(16, '\0'));
    }
};

WHIRLAN_TEST_MAIN(ProgrammerCommandLineTest)
#include "tst_programmer_commandline.moc"
