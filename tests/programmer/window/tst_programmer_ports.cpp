// SPDX-License-Identifier: GPL-3.0-or-later
// The devices behind the loader's port numbers, as the list shows and follows
// them, and the low-latency mode of an opened port.

#include "platform/serial/seriallatency.h"
#include "platform/serial/serialportlist.h"
#include "programmer/core/serialchannel.h"
#include "tests/support/filebytes.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#ifndef _WIN32
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// "usb:/dev/ttyUSB0" is a USB adapter, "/dev/ttyS0" a plain port.
whirlan::platform::SerialDevices devicesFrom(const QStringList& names)
{
    whirlan::platform::SerialDevices devices;
    for (const QString& name : names) {
        const bool usb = name.startsWith("usb:");
        devices.push_back(whirlan::platform::SerialDevice{usb ? name.mid(4) : name, {}, {}, {}, usb});
    }
    return devices;
}

#ifndef _WIN32
bool sameTerminalSettings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc) &&
           cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

const QStringList kPlainFallback{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3", "/dev/ttyS4",
                                 "/dev/ttyS5", "/dev/ttyS6", "/dev/ttyS7", "/dev/ttyS8", "/dev/ttyS9"};
// What port 1 opens when the system reports nothing, and the name of an adapter.
const QString kFirstPlainPort = "/dev/ttyS0";
const QString kAdapter = "/dev/ttyUSB0";
#else
const QStringList kComPorts{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "COM10"};
const QString kFirstPlainPort = "COM1";
const QString kAdapter = "COM1";
#endif

}  // namespace

class ProgrammerPortsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (int n = 1; n <= 10; ++n)
            qunsetenv(("PROGRAMMER_COM" + QByteArray::number(n)).constData());
    }

    void portsStandForTheReportedDevices_data()
    {
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("expected");

#ifdef _WIN32
        // Port n is COMn, whatever the system reports, unless the environment
        // says otherwise.
        QTest::newRow("nothing reported") << QStringList{} << QStringList{} << kComPorts;
        QTest::newRow("the reported ports play no part")
            << QStringList{"usb:COM7", "COM1", "usb:COM3"} << QStringList{} << kComPorts;
        QTest::newRow("the environment wins")
            << QStringList{"usb:COM3"} << QStringList{"1=COM3", "10=\\\\.\\COM12"}
            << QStringList{"COM3", "COM2", "COM3", "COM4", "COM5",
                           "COM6", "COM7", "COM8", "COM9", "\\\\.\\COM12"};
#else
        QTest::newRow("nothing reported") << QStringList{} << QStringList{} << kPlainFallback;
        const QStringList ordered =
            QStringList{"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyS0"} +
            kPlainFallback.mid(4);
        QTest::newRow("USB first, numbers as numbers, fallback beyond")
            << QStringList{"/dev/ttyS0", "usb:/dev/ttyUSB10", "usb:/dev/ttyUSB2", "usb:/dev/ttyACM0"}
            << QStringList{} << ordered;
        QTest::newRow("the system's own order plays no part")
            << QStringList{"usb:/dev/ttyUSB2", "usb:/dev/ttyACM0", "/dev/ttyS0", "usb:/dev/ttyUSB10"}
            << QStringList{} << ordered;
        QTest::newRow("the environment wins")
            << QStringList{"usb:/dev/ttyUSB0", "usb:/dev/ttyUSB1"}
            << QStringList{"1=/tmp/display-com1", "3=/dev/ttyUSB0", "10=/dev/ttyACM5"}
            << QStringList{"/tmp/display-com1", "/dev/ttyUSB1", "/dev/ttyUSB0", "/dev/ttyS3", "/dev/ttyS4",
                           "/dev/ttyS5",        "/dev/ttyS6",   "/dev/ttyS7",   "/dev/ttyS8", "/dev/ttyACM5"};
#endif
    }
    void portsStandForTheReportedDevices()
    {
        QFETCH(QStringList, reported);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, expected);
        for (const QString& setting : environment) {
            const QStringList parts = setting.split('=');
            qputenv(("PROGRAMMER_COM" + parts[0]).toLatin1().constData(), parts[1].toLocal8Bit());
        }
        LoaderWindowFixture f(devicesFrom(reported));
        QStringList devices;
        for (int n = 1; n <= 10; ++n)
            devices << f.window.ports().port(n).device;
        QCOMPARE(devices, expected);
        // The list's texts are the design's whatever the devices.
        QCOMPARE(f.portList()->item(0)->text(), QString("COM  1"));
        QCOMPARE(f.portList()->item(9)->text(), QString("COM  10"));
    }

    void toolTipSaysWhatTheSystemSays_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("expected");
#ifdef _WIN32
        QTest::newRow("an adapter") << 1 << QString()
                                    << "COM1\nUSB Serial Port\nFTDI\nserial number A50285BI";
        QTest::newRow("a port the system says nothing about") << 2 << QString() << "COM2";
        QTest::newRow("a port the system does not report")
            << 3 << QString() << "COM3\nnot reported by the system";
        QTest::newRow("set to a reported port")
            << 4 << "COM1"
            << "COM1\nUSB Serial Port\nFTDI\nserial number A50285BI\nset by PROGRAMMER_COM4";
#else
        QTest::newRow("an adapter") << 1 << QString()
                                    << "/dev/ttyUSB0\nFT232R USB UART\nFTDI\nserial number A50285BI";
        QTest::newRow("a port the system says nothing about") << 2 << QString() << "/dev/ttyS0";
        QTest::newRow("beyond the devices") << 3 << QString() << "/dev/ttyS2\nnot reported by the system";
        QTest::newRow("set to an unknown device")
            << 4 << "/tmp/display-com4"
            << "/tmp/display-com4\nnot reported by the system\nset by PROGRAMMER_COM4";
        QTest::newRow("set to a reported device") << 5 << "/dev/ttyUSB0"
                                                  << "/dev/ttyUSB0\nFT232R USB UART\nFTDI\nserial number "
                                                     "A50285BI\nset by PROGRAMMER_COM5";
#endif
    }
    void toolTipSaysWhatTheSystemSays()
    {
        QFETCH(int, port);
        QFETCH(QString, variable);
        QFETCH(QString, expected);
        if (!variable.isEmpty())
            qputenv(("PROGRAMMER_COM" + QByteArray::number(port)).constData(), variable.toLocal8Bit());
#ifdef _WIN32
        LoaderWindowFixture f({{"COM1", "USB Serial Port", "FTDI", "A50285BI", true},
                               { "COM2",
                                 {},
                                 {},
                                 {},
                                 false }});
#else
        LoaderWindowFixture f({{"/dev/ttyS0", {}, {}, {}, false},
                               {"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI", true}});
#endif
        QCOMPARE(f.portList()->item(port - 1)->toolTip(), expected);
    }

#ifndef _WIN32
    // Links and a port list that reorders itself as adapters come and go
    // are Linux's; on Windows port n stays COMn.

    // A name given through a link (/dev/serial/by-id/...) finds what the
    // system says about the device it leads to.
    void toolTipSeesThroughALink()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("ttyUSB7"), {}));
        QVERIFY(QFile::link(dir.filePath("ttyUSB7"), dir.filePath("by-id")));
        qputenv("PROGRAMMER_COM2", dir.filePath("by-id").toLocal8Bit());
        LoaderWindowFixture f(
            {{ QFileInfo(dir.filePath("ttyUSB7")).canonicalFilePath(),
               "CP2102",
               {},
               {},
               true }});
        QCOMPARE(f.portList()->item(1)->toolTip(),
                 dir.filePath("by-id") + "\nCP2102\nset by PROGRAMMER_COM2");
    }

    // Adapters come and go: the tooltips follow, the selection stays with the
    // chosen device while it is there and on its number when it is gone.
    void hotPlugKeepsTheSelection()
    {
        LoaderWindowFixture f(devicesFrom({"usb:/dev/ttyUSB0", "usb:/dev/ttyUSB1"}));
        QListWidget* list = f.portList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(int(f.window.selectedPort()), 2);

        f.devices = devicesFrom({"usb:/dev/ttyUSB1"});  // ttyUSB0 pulled out
        f.monitor->announce();
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(int(f.window.selectedPort()), 1);
        QCOMPARE(list->item(0)->toolTip(), QString("/dev/ttyUSB1"));
        QCOMPARE(list->item(1)->toolTip(), QString("/dev/ttyS1\nnot reported by the system"));

        f.devices = devicesFrom({"usb:/dev/ttyUSB1", "usb:/dev/ttyACM0"});  // one that sorts first
        f.monitor->announce();
        QCOMPARE(int(f.window.selectedPort()), 2);
        QCOMPARE(list->item(0)->toolTip(), QString("/dev/ttyACM0"));

        f.devices = devicesFrom({"usb:/dev/ttyACM0"});  // the chosen one pulled out
        f.monitor->announce();
        QCOMPARE(int(f.window.selectedPort()), 2);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->item(1)->toolTip(), QString("/dev/ttyS1\nnot reported by the system"));
        for (int row = 0; row < 10; ++row)
            QCOMPARE(list->item(row)->text(), QStringLiteral("COM  ") + QString::number(row + 1));
    }

#endif

    // Nobody has to ask: the window looks again by itself, at once when the
    // system tells of the change, and every second where udev is missing.
    void listNoticesAnAdapterByItself_data()
    {
        QTest::addColumn<bool>("udev");
        QTest::newRow("udev tells") << true;
        QTest::newRow("no udev: the list polls") << false;
    }
    void listNoticesAnAdapterByItself()
    {
        QFETCH(bool, udev);
        LoaderWindowFixture f({}, udev);
        QCOMPARE(f.window.ports().isPolling(), !udev);
        QCOMPARE(f.portList()->item(0)->toolTip(), kFirstPlainPort + "\nnot reported by the system");
        f.devices = devicesFrom({"usb:" + kAdapter});
        if (udev) {
            QVERIFY(f.monitor->isWatching());
            const int listed = f.devicesListed;
            f.monitor->announce();
            QCOMPARE(f.devicesListed, listed + 1);
            QCOMPARE(f.portList()->item(0)->toolTip(), kAdapter);
        } else {
            QVERIFY(QTest::qWaitFor([&] { return f.portList()->item(0)->toolTip() == kAdapter; },
                                    3 * whirlan::platform::SerialPortList::kPollMs));
        }
    }

    // The system's own monitor hears the kernel's tty events, also those that
    // came while it was stopped. Needs a writable /sys (root): a "change"
    // written to a tty's uevent file makes such an event.
    void systemMonitorHearsTheKernel()
    {
        const std::unique_ptr<whirlan::platform::SerialDeviceMonitor> monitor =
            whirlan::platform::systemSerialDeviceMonitor();
        if (!monitor)
            QSKIP("no udev on this system");
        QVERIFY(monitor->start());
        QSignalSpy told(monitor.get(), &whirlan::platform::SerialDeviceMonitor::devicesChanged);
        const auto makeEvent = [] {
            const QStringList ttys = QDir("/sys/class/tty").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString& tty : ttys) {
                QFile uevent("/sys/class/tty/" + tty + "/uevent");
                if (uevent.open(QIODevice::WriteOnly) && uevent.write("change\n") == 7)
                    return true;
            }
            return false;
        };
        if (!makeEvent())
            QSKIP("cannot make a tty event here (needs a writable /sys)");
        QVERIFY(told.wait(5000));

        monitor->stop();
        told.clear();
        QVERIFY(makeEvent());
        QVERIFY(monitor->start());
        QVERIFY(told.wait(5000));
    }

#ifndef _WIN32
    // A pseudo-terminal has no low-latency mode: the request says so, and the
    // terminal is exactly as it was after the port was opened and closed.
    void lowLatencyRequestLeavesAPseudoTerminalAsItWas()
    {
        int master = -1;
        int slave = -1;
        char name[256] = {};
        QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        termios before{};
        QCOMPARE(::tcgetattr(slave, &before), 0);

        whirlan::platform::SerialLatency latency;
        QCOMPARE(whirlan::platform::SerialLatency::isLow(slave), std::optional<bool>());
        QVERIFY(!latency.requestLow(slave));
        latency.restore();
        termios after{};
        QCOMPARE(::tcgetattr(slave, &after), 0);
        QVERIFY(sameTerminalSettings(before, after));

        whirlan::programmer::SerialChannel channel;
        QCOMPARE(channel.open(QString::fromLocal8Bit(name)), std::nullopt);
        QCOMPARE(channel.port().baudRate(), 19200);
        channel.write(QByteArray(4, '\0'));
        char received[4] = {1, 1, 1, 1};
        pollfd p{master, POLLIN, 0};
        QCOMPARE(::poll(&p, 1, 5000), 1);
        QCOMPARE(::read(master, received, 4), ssize_t(4));
        QCOMPARE(QByteArray(received, 4), QByteArray(4, '\0'));
        channel.close();
        QCOMPARE(::tcgetattr(slave, &after), 0);
        QVERIFY(sameTerminalSettings(before, after));
        ::close(slave);
        ::close(master);
    }
#endif

    // On a port that has the mode (a USB adapter, a plain UART), it is on while
    // the channel holds the port and as before once it let go. Needs such a
    // port: WHIRLAN_TEST_SERIAL_DEVICE=/dev/ttyUSB0.
    void lowLatencyWhileTheChannelHoldsARealPort()
    {
        const QString device = qEnvironmentVariable("WHIRLAN_TEST_SERIAL_DEVICE");
        if (device.isEmpty())
            QSKIP("no serial port to try (set WHIRLAN_TEST_SERIAL_DEVICE)");
        QSerialPort plain(device);
        QVERIFY2(plain.open(QIODevice::ReadWrite), qPrintable(plain.errorString()));
        const std::optional<bool> before = whirlan::platform::SerialLatency::isLow(plain.handle());
        plain.close();
        if (!before)
            QSKIP("this port has no low-latency mode");

        whirlan::programmer::SerialChannel channel;
        const std::optional<whirlan::platform::Failure> failure = channel.open(device);
        QVERIFY2(!failure, qPrintable(failure ? failure->text() : QString()));
        QCOMPARE(whirlan::platform::SerialLatency::isLow(channel.port().handle()), std::optional<bool>(true));
        channel.close();
        QVERIFY(plain.open(QIODevice::ReadWrite));
        QCOMPARE(whirlan::platform::SerialLatency::isLow(plain.handle()), before);
    }
};

WHIRLAN_TEST_MAIN(ProgrammerPortsTest)
#include "tst_programmer_ports.moc"
