// SPDX-License-Identifier: GPL-3.0-or-later
// The programming run against a scripted device: the reply rules that a real
// device seldom shows.

#include "programmer/core/link.h"
#include "programmer/core/serialchannel.h"
#include "tests/support/linkfixture.h"
#include "tests/support/testmain.h"

#include <QSignalSpy>
#include <QThread>

using whirlan::programmer::DeviceLink;
using whirlan::programmer::MemoryImage;
using whirlan::programmer::PortStage;

Q_DECLARE_METATYPE(whirlan::programmer::PortStage)

class ProgrammerLinkTest : public QObject {
    Q_OBJECT
private slots:
    // "R" and "W" count only when they come alone; a read is judged by its
    // first byte, whatever follows, and 0x00 is a value like any other.
    void replyRules_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QString>("message");
        QTest::newRow("probe answered R CR") << '\0' << QByteArray("\r") << "No answer from device";
        QTest::newRow("block answered W CR") << '\x01' << QByteArray("\r") << "Write error, adress:  0";
        QTest::newRow("block answered WW") << '\x01' << QByteArray("W") << "Write error, adress:  0";
        QTest::newRow("read answered with more bytes")
            << '\x02' << QByteArray("\x55\r\n", 3) << "Memory succesfull compared";
    }
    void replyRules()
    {
        QFETCH(char, kind);
        QFETCH(QByteArray, suffix);
        QFETCH(QString, message);
        LinkFixture f;
        f.display.shape = [&](char k, int, QByteArray reply) { return k == kind ? reply + suffix : reply; };
        f.run(QByteArray(3072, '\0'));
        QCOMPARE(f.told, QStringList{message});
        QVERIFY(!f.channel.isOpen());
    }

    // A device that answers each read with a fixed byte: every address whose
    // file byte differs is a mismatch, and the first one is reported.
    void firstDifferingByteIsReported()
    {
        LinkFixture f;
        QByteArray image(3072, '\0');
        image[1234] = '\x01';
        f.display.shape = [](char k, int, QByteArray reply) {
            return k == '\x02' ? QByteArray(1, '\0') : reply;
        };
        f.run(image);
        QCOMPARE(f.told, QStringList{"Read error, adress:  1234"});
        QCOMPARE(f.channel.written.size(), 4 + 96 + 1235);
    }

    void silentReadIsAReadError()
    {
        LinkFixture f;
        f.display.shape = [](char k, int address, QByteArray reply) {
            return k == '\x02' && address == 7 ? QByteArray() : reply;
        };
        f.run(QByteArray(3072, '\x10'));
        QCOMPARE(f.told, QStringList{"Read error, adress:  7"});
    }

    // A machine that holds the program up past a reply time (here half a
    // second without its event loop, right after a read went out) has likely
    // held up the other end of the line too: the reply that comes 350 ms
    // after its message, once the program runs again, still counts, and the
    // run succeeds. A reply that never comes still ends the run
    // (silentReadIsAReadError).
    void heldUpMachineGivesTheReplyAnotherReplyTime()
    {
        LinkFixture f;
        const std::function<std::optional<FakeChannel::Reply>(const QByteArray&)> healthy = f.channel.device;
        f.channel.device = [&](const QByteArray& m) -> std::optional<FakeChannel::Reply> {
            std::optional<FakeChannel::Reply> reply = healthy(m);
            if (reply && m.size() == 4 && m[0] == '\x02' && m[2] == '\x05') {
                QTimer::singleShot(0, [] { QThread::msleep(500); });
                reply->delayMs = 350;
            }
            return reply;
        };
        QCOMPARE(int(f.run(QByteArray(3072, '\x21'))), int(DeviceLink::Result::Succeeded));
        QCOMPARE(f.told, QStringList{"Memory succesfull compared"});
    }

    // A broken line must be reported as the port's failure at once, not
    // after a time-out as a read error.
    void brokenLineEndsTheRunWithThePortFailure()
    {
        LinkFixture f;
        f.display.shape = [&f](char k, int address, QByteArray reply) {
            if (k == '\x02' && address == 10) {
                QTimer::singleShot(0, &f.channel, [&f] { f.channel.breakLine({9, "Resource unavailable"}); });
                return QByteArray();
            }
            return reply;
        };
        f.run(QByteArray(3072, '\x33'));
        QCOMPARE(f.told, QStringList{"9Resource unavailable"});
        QCOMPARE(f.concerns, QList<DeviceLink::Concern>{DeviceLink::Concern::Port});
        QVERIFY(f.link.portFailure());
        QCOMPARE(f.link.portFailure()->text(), QString("9Resource unavailable"));
        QVERIFY(!f.channel.isOpen());
        QCOMPARE(f.channel.written.size(), 4 + 96 + 11);
        QVERIFY(!f.link.isRunning());
    }

    // Nothing may start a second run on the open port, whatever calls in
    // while the first one waits.
    void secondRunDoesNotStartDuringARun()
    {
        LinkFixture f;
        QList<DeviceLink::Result> refused;
        QObject::connect(&f.link, &DeviceLink::statusTextSet, [&](const QString& s) {
            if (s == "Device connected") {
                refused << f.link.program("fake", imageOf(QByteArray(3072, '\x42')));
                MemoryImage memory{};
                refused << f.link.read("fake", memory);
            }
        });
        f.run(QByteArray(3072, '\x42'));
        QCOMPARE(refused,
                 (QList<DeviceLink::Result>{DeviceLink::Result::Failed, DeviceLink::Result::Failed}));
        QCOMPARE(f.channel.opens, 1);
        QCOMPARE(f.told, QStringList{"Memory succesfull compared"});
    }

    // Each probe waits for its own "R": the replies are counted, and all four
    // probes go out although the first was already answered.
    void everyProbeWaitsForItsOwnReply()
    {
        LinkFixture f;
        int probesAnswered = 0;
        f.display.shape = [&](char k, int, QByteArray reply) {
            if (k == '\0')
                ++probesAnswered;
            return reply;
        };
        QObject::connect(&f.link, &DeviceLink::statusTextSet, [&](const QString& s) {
            if (s == "Device connected") {
                QCOMPARE(f.channel.written.size(), 4);
                QCOMPARE(probesAnswered, 4);
                QCOMPARE(f.link.replyText(), QByteArray("R"));
            }
        });
        f.run(QByteArray(3072, '\x42'));
        QCOMPARE(f.told, QStringList{"Memory succesfull compared"});
    }

    // An "R" that comes after its probe's time-out counts for the probe that
    // waits then: here the first probe's reply is held back until the fourth
    // probe has gone out (each wait before it ran to its time-out), so it
    // arrives during the fourth wait and the device counts as present. The
    // line, not a clock, decides when it arrives, so a loaded machine cannot
    // move it into another probe's wait. The blocks get no "W".
    void lateProbeReplyCountsForTheWaitingProbe()
    {
        LinkFixture f;
        int probes = 0;
        f.channel.device = [&probes](const QByteArray& m) -> std::optional<FakeChannel::Reply> {
            if (m == QByteArray(4, '\0') && ++probes == DeviceLink::kProbeCount)
                return FakeChannel::Reply{"R", 0};
            return std::nullopt;
        };
        f.run(QByteArray(3072, '\x42'));
        QCOMPARE(probes, 4);
        QCOMPARE(f.statuses,
                 (QStringList{"Device detection", "Device connected", "Writing memory, please wait."}));
        QCOMPARE(f.told, QStringList{"Write error, adress:  0"});
    }

    // Every way a run ends tells its message in the phase it ended in, with
    // the port still open; the one exit then closes it.
    void everyEndTellsWithThePortOpen_data()
    {
        QTest::addColumn<char>("unanswered");  // the message kind left silent; x: none
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("concern");
        const int detecting = int(DeviceLink::Phase::Detecting);
        const int writing = int(DeviceLink::Phase::Writing);
        const int verifying = int(DeviceLink::Phase::Verifying);
        const int device = int(DeviceLink::Concern::Device);
        QTest::newRow("no answer") << '\0' << "No answer from device" << detecting << device;
        QTest::newRow("write error") << '\x01' << "Write error, adress:  0" << writing << device;
        QTest::newRow("read error") << '\x02' << "Read error, adress:  0" << verifying << device;
        QTest::newRow("compared") << 'x' << "Memory succesfull compared" << verifying
                                  << int(DeviceLink::Concern::Result);
    }
    void everyEndTellsWithThePortOpen()
    {
        QFETCH(char, unanswered);
        QFETCH(QString, message);
        QFETCH(int, phase);
        QFETCH(int, concern);
        LinkFixture f;
        f.display.shape = [&](char k, int, QByteArray reply) {
            return k == unanswered ? QByteArray() : reply;
        };
        QList<bool> portOpenAtMessage;
        QList<int> phaseAtMessage;
        f.onTold = [&] {
            portOpenAtMessage << f.channel.isOpen();
            phaseAtMessage << int(f.link.phase());
        };
        f.run(QByteArray(3072, '\x5A'));

        QCOMPARE(f.told, QStringList{message});
        QCOMPARE(f.concerns, QList<DeviceLink::Concern>{DeviceLink::Concern(concern)});
        QCOMPARE(portOpenAtMessage, QList<bool>{true});
        QCOMPARE(phaseAtMessage, QList<int>{phase});
        QVERIFY(!f.channel.isOpen());
        QCOMPARE(f.link.phase(), DeviceLink::Phase::Idle);
        QVERIFY(!f.link.portFailure());
    }

    // A check and a read are the run without its writing phase: the probes,
    // then every address read in turn, and nothing else on the line.
    void checkAndReadWriteNothing_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::addColumn<int>("differingAddress");  // -1: the file holds what the display holds
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<int>("result");
        const int succeeded = int(DeviceLink::Result::Succeeded);
        QTest::newRow("check, same") << false << -1 << QStringList{"Memory succesfull compared"}
                                     << QStringList{"Device detection", "Device connected",
                                                    "Checking memory, please wait.", "Memory checked"}
                                     << succeeded;
        QTest::newRow("check, last byte differs")
            << false << 3071 << QStringList{"Read error, adress:  3071"}
            << QStringList{"Device detection", "Device connected", "Checking memory, please wait."}
            << int(DeviceLink::Result::Failed);
        // The read says nothing on success; the caller saves what it got.
        QTest::newRow("read") << true << -1 << QStringList{}
                              << QStringList{"Device detection", "Device connected",
                                             "Reading memory, please wait.", "Memory read"}
                              << succeeded;
    }
    void checkAndReadWriteNothing()
    {
        QFETCH(bool, reading);
        QFETCH(int, differingAddress);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, statuses);
        QFETCH(int, result);
        LinkFixture f;
        QByteArray image(3072, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 13);
        std::copy(image.begin(), image.end(), f.display.memory.begin());
        if (differingAddress >= 0)
            image[differingAddress] = char(~image[differingAddress]);
        QSignalSpy values(&f.link, &DeviceLink::progressValueSet);
        QSignalSpy maximum(&f.link, &DeviceLink::progressMaximumSet);

        MemoryImage memory{};
        const DeviceLink::Result got =
            reading ? f.link.read("fake", memory) : f.link.verify("fake", imageOf(image));
        QCOMPARE(int(got), result);
        QCOMPARE(f.told, messages);
        QCOMPARE(f.statuses, statuses);
        QCOMPARE(maximum.size(), 1);
        QCOMPARE(maximum.at(0).at(0).toInt(), 3071);
        const int reads = differingAddress >= 0 ? differingAddress + 1 : 3072;
        QCOMPARE(values.size(), reads - (differingAddress >= 0 ? 1 : 0));
        QCOMPARE(f.channel.written.size(), 4 + reads);
        for (int address = 0; address < reads; ++address)
            QCOMPARE(
                f.channel.written.at(4 + address),
                QByteArray("\x02", 1).append(char(address / 256)).append(char(address % 256)).append('\0'));
        if (reading)
            QVERIFY(std::equal(memory.begin(), memory.end(), f.display.memory.begin(),
                               [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
        QVERIFY(!f.channel.isOpen());
    }

    // The caller learns how the run ended, which a script's exit status and
    // a read's save hang on; abandoning is silent, a failure has said why.
    void resultTellsHowTheRunEnded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<char>("unanswered");  // x: none
        QTest::addColumn<bool>("abandonAtFirstRead");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        const int failed = int(DeviceLink::Result::Failed);
        const int abandoned = int(DeviceLink::Result::Abandoned);
        QTest::newRow("program") << "program" << 'x' << false << int(DeviceLink::Result::Succeeded)
                                 << QStringList{"Memory succesfull compared"};
        QTest::newRow("program, no answer")
            << "program" << '\0' << false << failed << QStringList{"No answer from device"};
        QTest::newRow("program, refused block")
            << "program" << '\x01' << false << failed << QStringList{"Write error, adress:  0"};
        QTest::newRow("program, abandoned") << "program" << 'x' << true << abandoned << QStringList{};
        QTest::newRow("check, abandoned") << "check" << 'x' << true << abandoned << QStringList{};
        QTest::newRow("read, byte without reply")
            << "read" << '\x02' << false << failed << QStringList{"Read error, adress:  0"};
        QTest::newRow("read, abandoned") << "read" << 'x' << true << abandoned << QStringList{};
    }
    void resultTellsHowTheRunEnded()
    {
        QFETCH(QString, kind);
        QFETCH(char, unanswered);
        QFETCH(bool, abandonAtFirstRead);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        LinkFixture f;
        f.display.shape = [&](char k, int, QByteArray reply) {
            if (k == '\x02' && abandonAtFirstRead)
                f.link.abandon();
            return k == unanswered ? QByteArray() : reply;
        };
        const MemoryImage image{};
        MemoryImage memory{};
        const DeviceLink::Result got = kind == "read"      ? f.link.read("fake", memory)
                                       : kind == "program" ? f.link.program("fake", image)
                                                           : f.link.verify("fake", image);
        QCOMPARE(int(got), result);
        QCOMPARE(f.told, messages);
        QVERIFY(!f.channel.isOpen());
    }

    // Each status belongs to its phase, and the run reports its start and its
    // end once each.
    void phasesFollowTheRun()
    {
        LinkFixture f;
        QList<int> phaseAtStatus;
        QObject::connect(&f.link, &DeviceLink::statusTextSet,
                         [&](const QString&) { phaseAtStatus << int(f.link.phase()); });
        QList<QPair<bool, int>> runningChanges;
        QObject::connect(&f.link, &DeviceLink::runningChanged,
                         [&](bool running) { runningChanges << qMakePair(running, int(f.link.phase())); });
        f.run(QByteArray(3072, '\x42'));

        const int detecting = int(DeviceLink::Phase::Detecting);
        const int writing = int(DeviceLink::Phase::Writing);
        const int verifying = int(DeviceLink::Phase::Verifying);
        QCOMPARE(phaseAtStatus, (QList<int>{detecting, detecting, writing, writing, verifying, verifying}));
        QCOMPARE(runningChanges,
                 (QList<QPair<bool, int>>{{true, detecting}, {false, int(DeviceLink::Phase::Idle)}}));
    }

    void signedPositionForm_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("3071") << 3071 << " 3071";
        QTest::newRow("negative") << -5 << "-5";
    }
    void signedPositionForm()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(DeviceLink::signedPosition(value), text);
    }

    // The port's number stays in front; the description says what happened
    // where the system's wording would not, and stays the system's elsewhere.
    void portFailuresSayWhatHappened_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("portText");
        QTest::addColumn<PortStage>("stage");
        QTest::addColumn<bool>("mayUseDevice");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hung-up terminal") << int(QSerialPort::ReadError) << "Inappropriate ioctl for device"
                                          << PortStage::Open << true << "5The device closed the line";
        QTest::newRow("unplugged adapter") << int(QSerialPort::ResourceError) << "Input/output error"
                                           << PortStage::Open << true << "6The device closed the line";
        QTest::newRow("write on a closed line") << int(QSerialPort::WriteError) << "Input/output error"
                                                << PortStage::Open << true << "4The device closed the line";
        QTest::newRow("held by another program")
            << int(QSerialPort::PermissionError) << "Permission error while locking the device"
            << PortStage::Opening << true << "2The port is in use by another program";
        QTest::newRow("opened for itself by another program")
            << int(QSerialPort::PermissionError) << "Device or resource busy" << PortStage::Opening << true
            << "2The port is in use by another program";
        QTest::newRow("no right to the device") << int(QSerialPort::PermissionError) << "Permission denied"
                                                << PortStage::Opening << false << "2Permission denied";
        QTest::newRow("no such device")
            << int(QSerialPort::DeviceNotFoundError) << "No such file or directory" << PortStage::Opening
            << true << "1No such file or directory";
    }
    void portFailuresSayWhatHappened()
    {
        QFETCH(int, error);
        QFETCH(QString, portText);
        QFETCH(PortStage, stage);
        QFETCH(bool, mayUseDevice);
        QFETCH(QString, shown);
        QCOMPARE(whirlan::programmer::describePortFailure(QSerialPort::SerialPortError(error), portText,
                                                          stage, mayUseDevice)
                     .text(),
                 shown);
    }
};

WHIRLAN_TEST_MAIN(ProgrammerLinkTest)
#include "tst_programmer_link.moc"
