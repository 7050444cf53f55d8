// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/serial/serialdevicemonitor.h"
#include "platform/serial/serialportname.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace whirlan::platform {

// The loader's port numbers 1..count and the devices they stand for, kept up
// to date while adapters are plugged in and pulled out. While it watches, it
// asks the system again when the monitor tells of a change, and every second
// where there is no monitor (no udev) or it cannot start.
class SerialPortList : public QObject {
    Q_OBJECT
public:
    // Tests fake the system's answer; the default asks the system.
    using DeviceLister = std::function<SerialDevices()>;
    static constexpr int kPollMs = 1000;

    explicit SerialPortList(int count, DeviceLister listDevices = {},
                            std::unique_ptr<SerialDeviceMonitor> monitor = systemSerialDeviceMonitor(),
                            QObject* parent = nullptr);

    int count() const { return static_cast<int>(m_ports.size()); }
    // portNumber counts from 1.
    const SerialPortChoice& port(int portNumber) const
    {
        return m_ports[static_cast<std::size_t>(portNumber - 1)];
    }
    // After a change: the port that now stands for the device portNumber stood
    // for before it, or portNumber itself when that device is gone.
    int portFollowing(int portNumber) const;

    // Asks the system now; emits changed() when any port's device or
    // description is different.
    void refresh();
    void setWatching(bool watching);
    bool isWatching() const { return m_watching; }
    // Whether watching means asking the system every kPollMs.
    bool isPolling() const { return m_poll.isActive(); }

signals:
    void changed();

private:
    std::vector<SerialPortChoice> choices() const;

    DeviceLister m_listDevices;
    std::unique_ptr<SerialDeviceMonitor> m_monitor;
    std::vector<SerialPortChoice> m_ports;
    std::vector<SerialPortChoice> m_before;
    QTimer m_poll;
    bool m_watching = false;
};

}  // namespace whirlan::platform
