// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/serial/serialdevicemonitor.h"

#include <QMetaObject>

#include <utility>

// The system's announcements of plugged and pulled adapters, made by the test
// with announce(). One that cannot start stands for a system without udev.
class FakeSerialMonitor : public whirlan::platform::SerialDeviceMonitor {
public:
    explicit FakeSerialMonitor(bool starts = true) : m_starts(starts) {}

    bool start() override
    {
        m_watching = m_starts;
        // Like a socket, the monitor keeps what came while nobody listened.
        if (m_watching && std::exchange(m_pending, false))
            QMetaObject::invokeMethod(this, &FakeSerialMonitor::devicesChanged, Qt::QueuedConnection);
        return m_starts;
    }
    void stop() override { m_watching = false; }

    void announce()
    {
        if (m_watching)
            emit devicesChanged();
        else
            m_pending = true;
    }
    bool isWatching() const { return m_watching; }

private:
    bool m_starts;
    bool m_watching = false;
    bool m_pending = false;
};
