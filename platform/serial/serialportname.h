// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace whirlan::platform {

// A serial device as the system reports it.
struct SerialDevice {
    // What opens it: "/dev/ttyUSB0" (on Windows "COM3").
    QString name;
    QString description;
    QString manufacturer;
    QString serialNumber;
    bool usb = false;
};
using SerialDevices = std::vector<SerialDevice>;

// The order port numbers follow: USB adapters first, then the others, each
// group by name with numbers compared as numbers (ttyUSB2 before ttyUSB10), so
// the same adapters give the same numbers whatever order the system lists them in.
void sortSerialDevices(SerialDevices& devices);

// The serial devices the system reports now, in port order.
SerialDevices systemSerialDevices();

// The device a port name opens. A path (a name with a slash, relative to the
// working folder or absolute) is followed through its symbolic links to the
// device itself, so that every name of one device (a link, /dev/serial/by-id/...,
// /dev/pts/N) opens, and locks, that one device; a bare name is left to the
// system (ttyUSB0, COM3).
QString serialDevicePath(const QString& portName);

// The loader's port numbers run from 1 to this, in its window's list and on
// its command line alike.
inline constexpr int kPortCount = 10;

// What port number n (1..10) of the loader stands for.
struct SerialPortChoice {
    QString device;
    // The device and what the system says about it, one line each.
    QString toolTip;

    bool operator==(const SerialPortChoice& other) const
    {
        return device == other.device && toolTip == other.toolTip;
    }
    bool operator!=(const SerialPortChoice& other) const { return !(*this == other); }
};

// Port n opens the device named by the environment variable PROGRAMMER_COM<n>
// when it is set (a USB adapter, the display simulator); else COM<n> on
// Windows; elsewhere the n-th of the reported devices (in port order), and
// /dev/ttyS<n-1> beyond them.
SerialPortChoice serialPortChoice(int portNumber, const SerialDevices& reported);

// The text of port n's item in the port list: "COM ", then the number with a
// space in front for its sign, so "COM  1" to "COM  10".
QString serialPortCaption(int portNumber);

}  // namespace whirlan::platform
