// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: the real programmer window against the display simulator on a
// pseudo-terminal, port 1 pointed at it through PROGRAMMER_COM1.

#include "tests/support/filebytes.h"
#include "tests/support/filedrops.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/simulator.h"
#include "tests/support/testmain.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QStringList kAllStatuses{"Device detection",
                               "Device connected",
                               "Writing memory, please wait.",
                               "Memory writed",
                               "Checking memory, please wait.",
                               "Memory checked"};

// The bytes a complete run puts on the line for an image.
QByteArray completeRunTraffic(const QByteArray& image)
{
    QByteArray traffic(16, '\0');
    for (int address = 0; address < 3072; address += 32) {
        traffic.append('\x01').append(char(address / 256)).append(char(address % 256));
        traffic.append(image.mid(address, 32));
    }
    for (int address = 0; address < 3072; ++address)
        traffic.append('\x02').append(char(address / 256)).append(char(address % 256)).append('\0');
    return traffic;
}

}  // namespace

class ProgrammerRunTest : public QObject {
    Q_OBJECT
private slots:
    void init() { qunsetenv("PROGRAMMER_COM2"); }

    void completeRunWritesAndChecksTheImage()
    {
        DisplayOnPortOne display;
        QVERIFY(display.start());
        Simulator& sim = display.sim;
        const QByteArray image = patternImage(3072);

        LoaderWindowFixture f;
        f.loadFile(display.image);
        QSignalSpy values(&f.window.link(), &whirlan::programmer::DeviceLink::progressValueSet);
        f.programChip();

        QCOMPARE(f.dialogs.messageTexts(), QStringList{"Memory succesfull compared"});
        QCOMPARE(f.dialogs.messages.front().title, QString());  // the program's own title
        QCOMPARE(f.statuses, kAllStatuses);
        QCOMPARE(f.child<QLabel>("Label1")->text(), QString("Memory checked"));
        QCOMPARE(f.progressBar()->value(), 3071);
        QCOMPARE(f.progressBar()->maximum(), 3071);
        QCOMPARE(values.size(), 96 + 3072);
        QCOMPARE(values.at(95).at(0).toInt(), 95);
        QVERIFY(!f.portIsOpen());
        QCOMPARE(openDescriptorsOn(display.image), 0);

        const QByteArray received = sim.received();
        QCOMPARE(received.left(16), QByteArray(16, '\0'));
        QCOMPARE(received.mid(16 + 95 * 35, 3), QByteArray("\x01\x0B\xE0", 3));
        QCOMPARE(received.right(4), QByteArray("\x02\x0B\xFF\x00", 4));
        QCOMPARE(received, completeRunTraffic(image));
        QCOMPARE(sim.stopAndDump(), image);
    }

    // What a complete run left (its "Memory checked", a full bar) is gone
    // when the next run starts; a run that fails says so in the status and
    // keeps the bar where it stopped.
    void laterFailedRunShowsItsFailure()
    {
        LoaderWindowFixture f;
        {
            DisplayOnPortOne display;
            QVERIFY(display.start());
            f.loadFile(display.image);
            f.programChip();
            QCOMPARE(f.progressBar()->value(), 3071);
            QCOMPARE(f.child<QLabel>("Label1")->text(), QString("Memory checked"));

            Simulator refusing;
            QVERIFY(refusing.start({"--refuse-block", "0"}));
            refusing.becomePortOne();
            QStringList labelAtStart;
            QList<int> barAtStart;
            QObject::connect(&f.window.link(), &whirlan::programmer::DeviceLink::runningChanged,
                             [&](bool running) {
                                 if (running) {
                                     labelAtStart << f.child<QLabel>("Label1")->text();
                                     barAtStart << f.progressBar()->value();
                                 }
                             });
            f.programChip();
            QCOMPARE(labelAtStart, QStringList{QString()});
            QCOMPARE(barAtStart, QList<int>{0});
        }
        QCOMPARE(f.dialogs.messageTexts().last(), QString("Write error, adress:  0"));
        QCOMPARE(f.child<QLabel>("Label1")->text(), QString("Write error, adress:  0"));
        QCOMPARE(f.progressBar()->maximum(), 95);
        QCOMPARE(f.progressBar()->value(), 0);
    }

    void faultEndsWithItsMessage_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("statusCount");
        QTest::addColumn<int>("progressValue");
        QTest::addColumn<int>("progressMaximum");

        QTest::newRow("silent device") << QStringList{"--silent"} << "No answer from device" << 1 << 0 << 100;
        QTest::newRow("three probes answered")
            << QStringList{"--probes", "3"} << "No answer from device" << 1 << 0 << 100;
        QTest::newRow("trailing carriage return")
            << QStringList{"--cr"} << "No answer from device" << 1 << 0 << 100;
        QTest::newRow("first block refused")
            << QStringList{"--refuse-block", "0"} << "Write error, adress:  0" << 3 << 0 << 95;
        QTest::newRow("block at 96 refused")
            << QStringList{"--refuse-block", "96"} << "Write error, adress:  96" << 3 << 2 << 95;
        QTest::newRow("wrong last byte")
            << QStringList{"--wrong-byte", "3071"} << "Read error, adress:  3071" << 5 << 3070 << 3071;
        QTest::newRow("wrong first byte")
            << QStringList{"--wrong-byte", "0"} << "Read error, adress:  0" << 5 << 95 << 3071;
        // The simulator's numbers are decimal, leading zeros and all.
        QTest::newRow("wrong byte 010 is at ten")
            << QStringList{"--wrong-byte", "010"} << "Read error, adress:  10" << 5 << 9 << 3071;
        QTest::newRow("block 096 is at ninety-six")
            << QStringList{"--refuse-block", "096"} << "Write error, adress:  96" << 3 << 2 << 95;
    }
    void faultEndsWithItsMessage()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, message);
        QFETCH(int, statusCount);
        QFETCH(int, progressValue);
        QFETCH(int, progressMaximum);

        DisplayOnPortOne display;
        QVERIFY(display.start(switches));

        // A run that ends at the detection waits out the probe never answered
        // rightly: the design's wait keeps that short, and a late reply
        // cannot change how it ends.
        const bool endsAtDetection = message == "No answer from device";
        LoaderWindowFixture f({}, true,
                              endsAtDetection ? whirlan::programmer::DeviceLink::kReplyTimeMs
                                              : LoaderWindowFixture::kReplyTimeMs);
        f.loadFile(display.image);
        f.programChip();

        QCOMPARE(f.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(f.statuses, kAllStatuses.mid(0, statusCount));
        QCOMPARE(f.child<QLabel>("Label1")->text(), message);
        QCOMPARE(f.progressBar()->value(), progressValue);
        QCOMPARE(f.progressBar()->maximum(), progressMaximum);
        QVERIFY(!f.portIsOpen());
        QCOMPARE(openDescriptorsOn(display.image), 0);
        // Probes are never cut short, not even by a device that stays silent.
        QCOMPARE(display.sim.received().left(16), QByteArray(16, '\0'));
        QVERIFY(f.button("Command1")->isEnabled());
        QVERIFY(f.button("Command2")->isEnabled());
        QVERIFY(f.portList()->isEnabled());
    }

    // A line that drops is the port's failure, reported as such, not a
    // time-out, and the description says what happened.
    void droppedLineIsReportedAsAPortFailure()
    {
        DisplayOnPortOne display;
        QVERIFY(display.start({"--drop-after", "200"}));

        LoaderWindowFixture f;
        f.loadFile(display.image);
        f.programChip();

        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        // A hung-up terminal reads as end of file (a read error) or as a
        // vanished device (a resource error), depending on the system.
        const QString text = f.dialogs.messages.front().text;
        const QRegularExpressionMatch m = QRegularExpression("^(\\d+)(\\D.*)$").match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const int number = m.captured(1).toInt();
        QVERIFY2(number == QSerialPort::ReadError || number == QSerialPort::ResourceError, qPrintable(text));
        QCOMPARE(m.captured(2), QString("The device closed the line"));
        QCOMPARE(f.statuses, kAllStatuses.mid(0, 5));
        QCOMPARE(f.child<QLabel>("Label1")->text(),
                 "COM 1 (" + display.sim.linkPath() + "): the device closed the line");
        // 200 messages answered: 4 probes, 96 blocks, reads 0 to 99.
        QCOMPARE(f.progressBar()->value(), 99);
        QVERIFY(!f.portIsOpen());
        QCOMPARE(openDescriptorsOn(display.image), 0);
        QVERIFY(f.window.isVisible());
    }

    // A file of another length is programmed all the same, after the warning
    // the command line gives too.
    void imageFileSizes_data()
    {
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<QString>("warning");
        const QString shorter = "image.bin holds %1 bytes, not the 3072 of a memory image; the missing bytes "
                                "count as 0xFF (all LEDs dark).";
        QTest::newRow("short file: the rest dark") << 1000 << shorter.arg(1000);
        QTest::newRow("long file: the first 3072 bytes")
            << 4000
            << "image.bin is longer than the 3072 bytes of a memory image; only its first 3072 bytes are "
               "used.";
        QTest::newRow("empty file") << 0 << shorter.arg(0);
    }
    void imageFileSizes()
    {
        QFETCH(int, fileSize);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        // The device starts all zero, so a byte that was never written shows.
        QVERIFY(writeBytes(dir.filePath("zero.bin"), QByteArray(3072, '\0')));
        Simulator sim;
        QVERIFY(sim.start({"--load", dir.filePath("zero.bin")}));
        sim.becomePortOne();
        const QByteArray bytes = patternImage(fileSize);
        QVERIFY(writeBytes(dir.filePath("image.bin"), bytes));

        LoaderWindowFixture f;
        f.loadFile(dir.filePath("image.bin"));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{warning});
        f.programChip();

        QCOMPARE(f.dialogs.messageTexts(), (QStringList{warning, "Memory succesfull compared"}));
        QByteArray expected = bytes.left(3072);
        expected.append(QByteArray(3072 - expected.size(), '\xFF'));
        QCOMPARE(sim.stopAndDump(), expected);
    }

    // The image is read before the port opens: a file that cannot be read
    // leaves the display untouched, without a detection first.
    void missingFileFailsBeforeThePortOpens()
    {
        Simulator sim;
        QVERIFY(sim.start());
        sim.becomePortOne();

        LoaderWindowFixture f;
        f.loadFile(sim.filePath("nothing.bin"));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"2No such file or directory"});  // the preview
        f.programChip();

        QCOMPARE(f.dialogs.messageTexts().size(), 2);
        QCOMPARE(f.dialogs.messageTexts().last(), QString("2No such file or directory"));
        QCOMPARE(f.child<QLabel>("Label1")->text(), QString("2No such file or directory"));
        QVERIFY(f.statuses.isEmpty());
        QCOMPARE(sim.received(), QByteArray());
        QVERIFY(!f.portIsOpen());
        QVERIFY(f.button("Command1")->isEnabled());
    }

    // Without PROGRAMMER_COM1, "COM  1" opens the first device the system
    // reports; here the simulator's terminal stands in for an adapter.
    void firstPortOpensTheFirstReportedDevice()
    {
        Simulator sim;
        QVERIFY(sim.start());
        qunsetenv("PROGRAMMER_COM1");
        const QString file = sim.filePath("image.bin");
        QVERIFY(writeBytes(file, patternImage(3072)));

        LoaderWindowFixture f({{sim.linkPath(), "display simulator", {}, {}, true}});
        f.loadFile(file);
        f.programChip();
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"Memory succesfull compared"});
        QCOMPARE(sim.stopAndDump(), patternImage(3072));
    }

    void portThatCannotBeOpened()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("image.bin"), patternImage(3072)));
        qputenv("PROGRAMMER_COM2", dir.filePath("no-such-port").toLocal8Bit());

        LoaderWindowFixture f;
        f.loadFile(dir.filePath("image.bin"));
        f.portList()->setCurrentRow(1);
        f.programChip();

        // The box keeps the port's own report; the status names the port.
        QCOMPARE(f.dialogs.messageTexts(),
                 QStringList{QString::number(int(QSerialPort::DeviceNotFoundError)) +
                             "No such file or directory"});
        QCOMPARE(f.child<QLabel>("Label1")->text(),
                 "COM 2 (" + dir.filePath("no-such-port") + "): no such port");
        QVERIFY(f.statuses.isEmpty());
        QCOMPARE(openDescriptorsOn(dir.filePath("image.bin")), 0);
        QVERIFY(f.button("Command1")->isEnabled());
    }

    // A status with a word wider than its line (a device of a very long
    // name) is in the status's tooltip whole; the next status that fits
    // gives the label its own tooltip back. The label keeps its place.
    void statusTooLongForItsLineIsInItsTooltip()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("image.bin"), patternImage(3072)));
        const QString longDevice = dir.filePath(QString(80, 'x'));
        qputenv("PROGRAMMER_COM2", longDevice.toLocal8Bit());
        LoaderWindowFixture f;
        auto* status = f.child<QLabel>("Label1");
        const QString ownTip = status->toolTip();
        const QRect place = status->geometry();
        f.loadFile(dir.filePath("image.bin"));
        f.portList()->setCurrentRow(1);
        f.programChip();
        QCOMPARE(status->toolTip(), "COM 2 (" + longDevice + "): no such port");
        QCOMPARE(status->pos(), place.topLeft());
        QCOMPARE(status->width(), place.width());

        qputenv("PROGRAMMER_COM2", "/gone");
        f.programChip();
        qunsetenv("PROGRAMMER_COM2");
        QCOMPARE(status->text(), QString("COM 2 (/gone): no such port"));
        QCOMPARE(status->toolTip(), ownTip);
        QCOMPARE(status->geometry(), place);
    }

    // A second loader on the port of a run under way is told that another
    // program holds it; the run goes on undisturbed and, once it has ended,
    // the second loader gets the port.
    void portHeldByAnotherLoader()
    {
        DisplayOnPortOne display;
        QVERIFY(display.start());

        LoaderWindowFixture first;
        LoaderWindowFixture second;
        first.loadFile(display.image);
        second.loadFile(display.image);
        QObject::connect(&first.window.link(), &whirlan::programmer::DeviceLink::statusTextSet,
                         [&](const QString& s) {
                             if (s == "Writing memory, please wait.")
                                 second.programChip();
                         });
        first.programChip();

        QCOMPARE(second.dialogs.messageTexts(),
                 QStringList{QString::number(int(QSerialPort::PermissionError)) +
                             "The port is in use by another program"});
        QVERIFY(second.statuses.isEmpty());
        QCOMPARE(second.child<QLabel>("Label1")->text(),
                 "COM 1 (" + display.sim.linkPath() + "): the port is in use by another program");
        QVERIFY(second.button("Command1")->isEnabled());
        QCOMPARE(first.dialogs.messageTexts(), QStringList{"Memory succesfull compared"});

        second.programChip();
        QCOMPARE(second.dialogs.messageTexts().last(), QString("Memory succesfull compared"));
        QCOMPARE(display.sim.stopAndDump(), patternImage(3072));
    }

    // During a run the window stays live, but nothing can start a second run
    // or change the port or file under it.
    void controlsAreBlockedDuringARun()
    {
        DisplayOnPortOne display;
        QVERIFY(display.start());
        Simulator& sim = display.sim;

        LoaderWindowFixture f;
        f.loadFile(display.image);
        QList<bool> enabledDuringRun;
        QObject::connect(
            &f.window.link(), &whirlan::programmer::DeviceLink::statusTextSet, [&](const QString& s) {
                if (s == "Checking memory, please wait.")
                    enabledDuringRun << f.button("Command1")->isEnabled() << f.button("Command2")->isEnabled()
                                     << f.portList()->isEnabled() << f.window.ports().isWatching()
                                     << f.monitor->isWatching()
                                     << f.window.findChild<QAction*>("mnuLoad")->isEnabled();
            });
        // Nor is a dropped memory image taken: the window asks its link.
        QVERIFY(writeBytes(sim.filePath("other.bin"), QByteArray(3072, '\0')));
        bool dropEntered = true;
        QObject::connect(&f.window.link(), &whirlan::programmer::DeviceLink::statusTextSet,
                         [&](const QString& s) {
                             if (s == "Memory writed")
                                 dropEntered = dropFile(&f.window, sim.filePath("other.bin")).entered;
                         });
        f.programChip();
        // Nor does the port list ask the system for adapters, which would delay replies.
        QCOMPARE(enabledDuringRun, (QList<bool>{false, false, false, false, false, false}));
        QVERIFY(!dropEntered);
        QCOMPARE(f.window.memoryFileName(), sim.filePath("image.bin"));
        QVERIFY(f.window.ports().isWatching());
        QVERIFY(f.monitor->isWatching());
        QVERIFY(f.button("Command1")->isEnabled());
        QVERIFY(f.button("Command2")->isEnabled());
        QVERIFY(f.portList()->isEnabled());
        QVERIFY(!f.button("Command3")->isEnabled());
        QVERIFY(f.window.findChild<QAction*>("mnuLoad")->isEnabled());
    }

    // Broken messages get no reply and do not upset the simulator: the next
    // good message is answered, and only it.
    void simulatorIgnoresMalformedMessages()
    {
        Simulator sim;
        QVERIFY(sim.start());
        QSerialPort port(sim.linkPath());
        port.setBaudRate(QSerialPort::Baud19200);
        QVERIFY(port.open(QIODevice::ReadWrite));
        QByteArray garbage("\x07", 1);
        garbage += QByteArray("\x00\x01\x00\x00", 4);                       // probe with a non-zero byte
        garbage += QByteArray("\x02\x0C\x00\x00", 4);                       // read beyond the memory
        garbage += QByteArray("\x02\x00\x00\x05", 4);                       // read with a bad last byte
        garbage += QByteArray("\x01\x0B\xF0", 3) + QByteArray(32, '\x11');  // block beyond the memory
        port.write(garbage + QByteArray(4, '\0'));
        QByteArray replies;
        QVERIFY(QTest::qWaitFor([&] {
            replies += port.readAll();
            return !replies.isEmpty();
        }));
        QCOMPARE(replies, QByteArray("R"));
        QVERIFY(!sim.hasEnded());
        port.close();
        QCOMPARE(sim.stopAndDump(), QByteArray(3072, '\xFF'));
    }

    // On a timed line a reply comes only once the message's bytes and its own
    // have passed: at 1200 baud a byte takes 8.33 ms, so a probe's "R" comes
    // after five of them, and a second probe sent with the first waits for it
    // on the line (eight bytes in, then its "R" out).
    void simulatorTakesTheLineTime()
    {
        Simulator sim;
        QVERIFY(sim.start({"--baud", "1200"}));
        QSerialPort port(sim.linkPath());
        QVERIFY(port.open(QIODevice::ReadWrite));
        QElapsedTimer clock;
        clock.start();
        port.write(QByteArray(8, '\0'));
        QByteArray replies;
        QList<double> arrivalsMs;
        QVERIFY(QTest::qWaitFor([&] {
            for (char c : port.readAll()) {
                replies += c;
                arrivalsMs << double(clock.nsecsElapsed()) / 1e6;
            }
            return replies.size() >= 2;
        }));
        QCOMPARE(replies, QByteArray("RR"));
        QVERIFY2(arrivalsMs[0] >= 5 * 8.333, qPrintable(QString::number(arrivalsMs[0])));
        QVERIFY2(arrivalsMs[1] >= 9 * 8.333, qPrintable(QString::number(arrivalsMs[1])));
    }

    void simulatorRefusesBadSwitches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("delay beyond a minute") << QStringList{"--delay", "99999999999999"};
        QTest::newRow("negative delay") << QStringList{"--delay", "-5"};
        QTest::newRow("unknown switch") << QStringList{"--colour"};
        QTest::newRow("hexadecimal number") << QStringList{"--wrong-byte", "0x10"};
        QTest::newRow("number with a sign") << QStringList{"--probes", "+3"};
        QTest::newRow("line slower than 300 baud") << QStringList{"--baud", "299"};
        QTest::newRow("line faster than 4000000 baud") << QStringList{"--baud", "4000001"};
        QTest::newRow("line speed missing") << QStringList{"--baud"};
    }
    void simulatorRefusesBadSwitches()
    {
        QFETCH(QStringList, arguments);
        Simulator sim;
        QVERIFY(!sim.start(arguments));
        const std::optional<int> exitCode = sim.waitForExit();
        QVERIFY(exitCode);
        QVERIFY(*exitCode != 0);
        QVERIFY(!sim.errorOutput().isEmpty());
        QVERIFY(!QFileInfo::exists(sim.linkPath()));
    }

    void closingTheWindowDuringARunEndsTheProgram()
    {
        DisplayOnPortOne display;
        QVERIFY(display.start());

        LoaderWindowFixture f;
        f.loadFile(display.image);
        QObject::connect(&f.window.link(), &whirlan::programmer::DeviceLink::statusTextSet,
                         [&](const QString& s) {
                             // Closed by the user while the run waits for a block's "W".
                             if (s == "Writing memory, please wait.")
                                 QTimer::singleShot(0, &f.window, &QWidget::close);
                         });
        f.programChip();

        QCOMPARE(f.programEnds, 1);
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.statuses, kAllStatuses.mid(0, 3));
        QVERIFY(!f.portIsOpen());
        QCOMPARE(openDescriptorsOn(display.image), 0);
        QVERIFY(!f.window.previewWindow().isVisible());
        QVERIFY(display.sim.received().size() < 16 + 3 * 35);
    }
};

WHIRLAN_TEST_MAIN(ProgrammerRunTest)
#include "tst_programmer_run.moc"
