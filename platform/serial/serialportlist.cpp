// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial/serialportlist.h"

namespace whirlan::platform {

SerialPortList::SerialPortList(int count, DeviceLister listDevices,
                               std::unique_ptr<SerialDeviceMonitor> monitor, QObject* parent)
    : QObject(parent), m_listDevices(listDevices ? std::move(listDevices) : systemSerialDevices),
      m_monitor(std::move(monitor)), m_ports(static_cast<std::size_t>(count))
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &SerialPortList::refresh);
    if (m_monitor)
        connect(m_monitor.get(), &SerialDeviceMonitor::devicesChanged, this, &SerialPortList::refresh);
    m_ports = choices();
    // Equal lists make portFollowing give back every number unchanged until the first change.
    m_before = m_ports;
}

std::vector<SerialPortChoice> SerialPortList::choices() const
{
    SerialDevices devices = m_listDevices();
    // A lister passed in may answer in any order, while serialPortChoice picks by position.
    sortSerialDevices(devices);
    std::vector<SerialPortChoice> ports;
    // count() is the size of m_ports, so the constructor sizes that list before it first calls
    // this.
    for (int n = 1; n <= count(); ++n)
        ports.push_back(serialPortChoice(n, devices));
    return ports;
}

void SerialPortList::refresh()
{
    std::vector<SerialPortChoice> now = choices();
    if (now == m_ports)
        return;
    // Both lists are in place before changed() goes out, so its receivers can already call
    // portFollowing. Only one change is remembered: a second refresh that finds a difference
    // overwrites m_before.
    m_before = std::exchange(m_ports, std::move(now));
    emit changed();
}

int SerialPortList::portFollowing(int portNumber) const
{
    if (portNumber < 1 || portNumber > count())
        return portNumber;
    const QString& device = m_before[static_cast<std::size_t>(portNumber - 1)].device;
    if (port(portNumber).device == device)
        return portNumber;
    // With ttyUSB0 and ttyUSB1 as ports 1 and 2, pulling out ttyUSB0 moves ttyUSB1 to port 1, so 2
    // gives 1. Where two ports name the same device, the lowest number wins.
    for (int n = 1; n <= count(); ++n)
        if (port(n).device == device)
            return n;
    return portNumber;
}

void SerialPortList::setWatching(bool watching)
{
    m_watching = watching;
    if (!watching) {
        m_poll.stop();
        if (m_monitor)
            m_monitor->stop();
        return;
    }
    if (m_monitor && m_monitor->start())
        return;
    // A monitor that cannot start now will not later either.
    m_monitor.reset();
    m_poll.start();
}

}  // namespace whirlan::platform
