// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial/serialportname.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>

#include <algorithm>
#include <tuple>

namespace whirlan::platform {

namespace {

// "/dev/ttyUSB10" as ("/dev/ttyUSB", 10): the trailing number counts as a number.
std::tuple<QString, qulonglong, QString> nameOrder(const QString& name)
{
    // Walks back over the trailing digits, so that digits ends as the length of the text before
    // them: for "/dev/ttyUSB10" it goes from 13 to 11, which leaves "10" as the number.
    int digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit())
        --digits;
    // The whole name comes last to settle ties: "ttyS1" and "ttyS01" agree in text and number. A
    // name without trailing digits counts as number 0, since converting the empty rest gives 0.
    return {name.left(digits), name.mid(digits).toULongLong(), name};
}

// The reported device that a name given by the user stands for, also through
// a link such as /dev/serial/by-id/...
const SerialDevice* reportedDevice(const QString& name, const SerialDevices& reported)
{
    // Empty when nothing exists under that name; the loop then compares by name alone.
    const QString canonical = QFileInfo(name).canonicalFilePath();
    for (const SerialDevice& device : reported)
        if (device.name == name || (!canonical.isEmpty() && device.name == canonical))
            return &device;
    // Null is an ordinary answer, which toolTipFor words as a device the system did not report. A
    // pointer found above points into the caller's list and lasts only as long as that list stays
    // unchanged.
    return nullptr;
}

QString toolTipFor(const QString& device, const SerialDevice* known, const QString& origin)
{
    QStringList lines{device};
    if (known) {
        // Empty texts and those equal to a line already there are skipped, so a description that
        // equals the manufacturer shows once.
        for (const QString& said : {known->description, known->manufacturer})
            if (!said.isEmpty() && !lines.contains(said))
                lines << said;
        if (!known->serialNumber.isEmpty())
            lines << QCoreApplication::translate("whirlan::platform::SerialPortName", "serial number %1")
                         .arg(known->serialNumber);
    } else {
        lines << QCoreApplication::translate("whirlan::platform::SerialPortName",
                                             "not reported by the system");
    }
    if (!origin.isEmpty())
        lines << origin;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void sortSerialDevices(SerialDevices& devices)
{
    std::stable_sort(devices.begin(), devices.end(), [](const SerialDevice& a, const SerialDevice& b) {
        if (a.usb != b.usb)
            return a.usb;
        // The text before the number decides first, so ttyACM5 comes before ttyUSB0 despite its
        // higher number.
        return nameOrder(a.name) < nameOrder(b.name);
    });
}

SerialDevices systemSerialDevices()
{
    SerialDevices devices;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
#ifdef _WIN32
        const QString name = info.portName();
#else
        // The full path, so that reportedDevice can match it against the canonical path of a link.
        const QString name = info.systemLocation();
#endif
        // Only USB devices carry a vendor identifier.
        devices.push_back(SerialDevice{name, info.description(), info.manufacturer(), info.serialNumber(),
                                       info.hasVendorIdentifier()});
    }
    // serialPortChoice picks by position in this list, so the order must be settled before it is
    // handed out.
    sortSerialDevices(devices);
    return devices;
}

QString serialDevicePath(const QString& portName)
{
    if (!portName.contains(QLatin1Char('/')))
        return portName;
    const QFileInfo info(portName);
    const QString device = info.canonicalFilePath();
    // A name that leads nowhere stays as it was given, made absolute, so the
    // failure to open it names the right place.
    return device.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : device;
}

QString serialPortCaption(int portNumber)
{
    // A negative number's minus sign takes the place of the space: 3 gives "COM  3", -1 gives "COM
    // -1".
    return QStringLiteral("COM ") + (portNumber < 0 ? QString() : QStringLiteral(" ")) +
           QString::number(portNumber);
}

SerialPortChoice serialPortChoice(int portNumber, const SerialDevices& reported)
{
    const QByteArray variable = "PROGRAMMER_COM" + QByteArray::number(portNumber);
    // A variable that is set but empty reads the same as one that is unset, and the choice falls
    // through to the system's devices.
    const QString chosen = qEnvironmentVariable(variable.constData());
    if (!chosen.isEmpty())
        return {chosen,
                toolTipFor(chosen, reportedDevice(chosen, reported),
                           QCoreApplication::translate("whirlan::platform::SerialPortName", "set by %1")
                               .arg(QString::fromLatin1(variable)))};
#ifdef _WIN32
    const QString device = QStringLiteral("COM") + QString::number(portNumber);
    return {device, toolTipFor(device, reportedDevice(device, reported), QString())};
#else
    // The lower bound keeps 0 and negative numbers from becoming an index. With two devices
    // reported, ports 1 and 2 take entries 0 and 1, and port 3 falls through to /dev/ttyS2.
    if (portNumber >= 1 && portNumber <= static_cast<int>(reported.size())) {
        const SerialDevice& device = reported[static_cast<std::size_t>(portNumber - 1)];
        return {device.name, toolTipFor(device.name, &device, QString())};
    }
    const QString device = QStringLiteral("/dev/ttyS") + QString::number(portNumber - 1);
    return {device, toolTipFor(device, reportedDevice(device, reported), QString())};
#endif
}

}  // namespace whirlan::platform
