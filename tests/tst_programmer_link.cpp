// The programming run against a scripted device: the reply rules that a real
// device seldom shows.

#include "tests/programmer/fakechannel.h"
#include "programmer/link.h"
#include "programmer/serialchannel.h"
#include "platform/scripteddialogs.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QTemporaryDir>

using programmer::DeviceLink;
using programmer::PortStage;

// QTest::addColumn<PortStage>() and QFETCH carry the value in a QVariant, which needs the type
// known to Qt's meta-type system. The macro has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(programmer::PortStage)

namespace {

// Member order matters: link is built from references to channel and dialogs, so both are declared
// before it and outlive it when the fixture is torn down in reverse order.
struct LinkFixture {
    LinkFixture()
    {
        // Whatever the link writes to the channel goes to the display model, and what that returns
        // becomes the device's reply. The lambda holds this, so a fixture must stay where it was
        // built and not be copied or moved.
        channel.device = [this](const QByteArray& m) { return display(m); };
        QObject::connect(&link, &DeviceLink::statusTextSet, [this](const QString& s) { statuses << s; });
    }
    // The tests check results straight after this call, so they rely on programChip() returning
    // only once the run has ended. If the image can't be written, QVERIFY leaves this helper
    // before the link is started.
    void run(const QByteArray& image)
    {
        QVERIFY(writeBytes(dir.filePath("image.bin"), image));
        link.programChip("fake", dir.filePath("image.bin"));
    }

    QTemporaryDir dir;
    FakeDisplay display;
    FakeChannel channel;
    platform::ScriptedDialogs dialogs;
    DeviceLink link{channel, dialogs};
    QStringList statuses;
};

}  // namespace

class ProgrammerLinkTest : public QObject {
    Q_OBJECT
private slots:
    // "R" and "W" count only when they come alone; a read is judged by its
    // first byte, whatever follows, and 0x00 is a value like any other.
    void replyRules_data()
    {
        // kind selects the message whose reply is altered: 0x00 a probe, 0x01 a block write, 0x02
        // a read. suffix is appended to the display's regular reply, so the first byte stays
        // correct and only the length changes.
        QTest::addColumn<char>("kind");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QString>("message");
        QTest::newRow("probe answered R CR") << '\0' << QByteArray("\r") << "No answer from device";
        // Two spaces precede the number: one after the colon, and one in the place of a sign, as
        // signedPosition() gives " 0" for zero.
        QTest::newRow("block answered W CR") << '\x01' << QByteArray("\r") << "Write error, adress:  0";
        QTest::newRow("block answered WW") << '\x01' << QByteArray("W") << "Write error, adress:  0";
        // The image is all zeros, so the reply to a read becomes 00 55 0D 0A. Only the leading 00
        // is compared with the file, and the run passes to the end.
        QTest::newRow("read answered with more bytes")
            << '\x02' << QByteArray("\x55\r\n", 3) << "Memory succesfull compared";
    }
    void replyRules()
    {
        QFETCH(char, kind);
        QFETCH(QByteArray, suffix);
        QFETCH(QString, message);
        LinkFixture f;
        // shape gets the message kind, its address and the regular reply, and returns what the
        // link will receive. It captures locals by reference, which holds because the run is over
        // before they go out of scope.
        f.display.shape = [&](char k, int, QByteArray reply) { return k == kind ? reply + suffix : reply; };
        f.run(QByteArray(3072, '\0'));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{message});
        QVERIFY(!f.channel.isOpen());
    }

    // A device that answers each read with a fixed byte: every address whose
    // file byte differs is a mismatch, and the first one is reported.
    void firstDifferingByteIsReported()
    {
        LinkFixture f;
        QByteArray image(3072, '\0');
        image[1234] = '\x01';
        // Reads are answered with 0x00 whatever was written. The image holds 0x00 everywhere
        // except at 1234, so that is the one address where file and device disagree.
        f.display.shape = [](char k, int, QByteArray reply) {
            return k == '\x02' ? QByteArray(1, '\0') : reply;
        };
        f.run(image);
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"Read error, adress:  1234"});
        // Four probes, 96 block writes for the 3072 bytes (32 bytes each), then reads of addresses
        // 0 to 1234, which makes 1235. The run stops at the mismatch, so address 1235 is never
        // asked for.
        QCOMPARE(f.channel.written.size(), 4 + 96 + 1235);
    }

    void silentReadIsAReadError()
    {
        LinkFixture f;
        // An empty reply stands for silence. Addresses 0 to 6 are answered as usual, so the
        // message must name 7, in the same words as for a differing byte.
        f.display.shape = [](char k, int address, QByteArray reply) {
            return k == '\x02' && address == 7 ? QByteArray() : reply;
        };
        f.run(QByteArray(3072, '\x10'));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"Read error, adress:  7"});
    }

    // A broken line must be reported as the port's failure at once, not
    // after a time-out as a read error.
    void brokenLineEndsTheRunWithThePortFailure()
    {
        LinkFixture f;
        f.display.shape = [&f](char k, int address, QByteArray reply) {
            if (k == '\x02' && address == 10) {
                // The zero timer breaks the line from the event loop, after this function has
                // returned its empty reply, so the failure arrives while the link is waiting. With
                // the channel as context object, the call is dropped if the channel is gone.
                QTimer::singleShot(0, &f.channel, [&f] { f.channel.breakLine({9, "Resource unavailable"}); });
                return QByteArray();
            }
            return reply;
        };
        f.run(QByteArray(3072, '\x33'));
        // A single box with the port's number joined to its text; a read error for address 10 on
        // top of it would make the list longer and fail here.
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"9Resource unavailable"});
        QVERIFY(!f.channel.isOpen());
        // The reads cover addresses 0 to 10, eleven in all; nothing is written after the line
        // broke.
        QCOMPARE(f.channel.written.size(), 4 + 96 + 11);
        QVERIFY(!f.link.isRunning());
    }

    // Nothing may start a second run on the open port, whatever calls in
    // while the first one waits.
    void secondRunDoesNotStartDuringARun()
    {
        LinkFixture f;
        // The slot runs inside the first run's own signal, so programChip() is re-entered while
        // the port is open. The inner call must return without effect: a second run would show up
        // as another open or another message box.
        QObject::connect(&f.link, &DeviceLink::statusTextSet, [&f](const QString& s) {
            if (s == "Device connected")
                f.link.programChip("fake", f.dir.filePath("image.bin"));
        });
        f.run(QByteArray(3072, '\x42'));
        QCOMPARE(f.channel.opens, 1);
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"Memory succesfull compared"});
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
            // This status comes after the last probe and before the first block, so exactly four
            // messages have been written at this moment.
            if (s == "Device connected") {
                QCOMPARE(f.channel.written.size(), 4);
                QCOMPARE(probesAnswered, 4);
                // The reply text holds the last answer alone. If answers piled up across probes,
                // it would read "RRRR" here.
                QCOMPARE(f.link.replyText(), QByteArray("R"));
            }
        });
        f.run(QByteArray(3072, '\x42'));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"Memory succesfull compared"});
    }

    // Every way a run ends shows its box in the phase it ended in, with the
    // port (and the file, once opened) still open; the one exit then closes both.
    void everyEndClosesPortAndFileAfterItsBox_data()
    {
        QTest::addColumn<char>("unanswered");  // the message kind left silent; x: none
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("phase");
        // Counts the descriptors open on the image while the box is up. It is 0 when detection
        // fails, because the file is opened only after the device has answered, and 1 in the later
        // phases.
        QTest::addColumn<int>("fileDescriptorsAtBox");
        const int detecting = int(DeviceLink::Phase::Detecting);
        const int writing = int(DeviceLink::Phase::Writing);
        const int verifying = int(DeviceLink::Phase::Verifying);
        QTest::newRow("no answer") << '\0' << true << "No answer from device" << detecting << 0;
        // The device answers here, so the missing file is noticed in the writing phase and not
        // before the probes.
        QTest::newRow("missing file") << 'x' << false << "2No such file or directory" << writing << 0;
        QTest::newRow("write error") << '\x01' << true << "Write error, adress:  0" << writing << 1;
        QTest::newRow("read error") << '\x02' << true << "Read error, adress:  0" << verifying << 1;
        QTest::newRow("compared") << 'x' << true << "Memory succesfull compared" << verifying << 1;
    }
    void everyEndClosesPortAndFileAfterItsBox()
    {
        QFETCH(char, unanswered);
        QFETCH(bool, fileExists);
        QFETCH(QString, message);
        QFETCH(int, phase);
        QFETCH(int, fileDescriptorsAtBox);
        LinkFixture f;
        f.display.shape = [&](char k, int, QByteArray reply) {
            return k == unanswered ? QByteArray() : reply;
        };
        const QString file = f.dir.filePath("image.bin");
        if (fileExists)
            QVERIFY(writeBytes(file, QByteArray(3072, '\x5A')));
        // Lists instead of single values, so that comparing with a one-element list also proves
        // that one box was shown and no more.
        QList<bool> portOpenAtBox;
        QList<int> phaseAtBox;
        QList<int> descriptorsAtBox;
        // Called while the box is being shown, which is the only chance to see port, phase and
        // file before the run's exit resets them.
        f.dialogs.onMessage = [&](const platform::ScriptedDialogs::Message&) {
            portOpenAtBox << f.channel.isOpen();
            phaseAtBox << int(f.link.phase());
            descriptorsAtBox << openDescriptorsOn(file);
        };
        // Started directly and not through run(), which would create the image and spoil the
        // missing-file row.
        f.link.programChip("fake", file);

        QCOMPARE(f.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(portOpenAtBox, QList<bool>{true});
        QCOMPARE(phaseAtBox, QList<int>{phase});
        if (fileExists)
            QCOMPARE(descriptorsAtBox, QList<int>{fileDescriptorsAtBox});
        QVERIFY(!f.channel.isOpen());
        QCOMPARE(openDescriptorsOn(file), 0);
        QCOMPARE(f.link.phase(), DeviceLink::Phase::Idle);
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
        // Two statuses in each of the three phases, in order. The extra parentheses keep the
        // preprocessor from splitting the macro argument at the commas inside the braces.
        QCOMPARE(phaseAtStatus, (QList<int>{detecting, detecting, writing, writing, verifying, verifying}));
        // The phase is already Detecting when the start is signalled and already Idle when the end
        // is, so a listener that reads phase() in its slot sees the new state both times.
        QCOMPARE(runningChanges,
                 (QList<QPair<bool, int>>{{true, detecting}, {false, int(DeviceLink::Phase::Idle)}}));
    }

    // A value of zero or more gets a space where the minus sign would stand; 3071 is the last
    // address of a 3072-byte image.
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
        // With the port already open, read, resource and write errors all become the same
        // sentence. Only the number in front, the value of the error code, still tells them apart.
        QTest::newRow("hung-up terminal") << int(QSerialPort::ReadError) << "Inappropriate ioctl for device"
                                          << PortStage::Open << true << "5The device closed the line";
        QTest::newRow("unplugged adapter") << int(QSerialPort::ResourceError) << "Input/output error"
                                           << PortStage::Open << true << "6The device closed the line";
        QTest::newRow("write on a closed line") << int(QSerialPort::WriteError) << "Input/output error"
                                                << PortStage::Open << true << "4The device closed the line";
        QTest::newRow("held by another program")
            << int(QSerialPort::PermissionError) << "Permission error while locking the device"
            << PortStage::Opening << true << "2The port is in use by another program";
        // The system's wording differs from the row above but the result is the same: a permission
        // error while opening, with the right to use the device, means that someone else holds it.
        QTest::newRow("opened for itself by another program")
            << int(QSerialPort::PermissionError) << "Device or resource busy" << PortStage::Opening << true
            << "2The port is in use by another program";
        // The same error code without the right to the device keeps the system's text, so
        // mayUseDevice is what separates a busy port from a forbidden one.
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
        QCOMPARE(programmer::describePortFailure(QSerialPort::SerialPortError(error), portText, stage,
                                                 mayUseDevice)
                     .text(),
                 shown);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its generated moc code is included at the end,
// where the full class definition is already known.
WHIRLAN_TEST_MAIN(ProgrammerLinkTest)
#include "tst_programmer_link.moc"
