// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

namespace whirlan::platform {

// Tells when serial devices may have come or gone, so that the port list asks
// the system again only then instead of every second.
class SerialDeviceMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts (or resumes) watching. False when this system cannot tell: the
    // list then polls.
    virtual bool start() = 0;
    // Changes that happen meanwhile are told once watching resumes.
    virtual void stop() = 0;

signals:
    void devicesChanged();
};

// The system's monitor (udev on Linux), or nullptr where there is none.
// Making it costs nothing: it reaches the system only when started.
std::unique_ptr<SerialDeviceMonitor> systemSerialDeviceMonitor();

}  // namespace whirlan::platform
