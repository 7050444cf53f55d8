// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/serial/serialdevicemonitor.h"

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace whirlan::platform {

// Serial devices as udev announces them: the kernel's tty events arrive on a
// socket that the event loop watches, so an idle window makes no system call
// and a plugged adapter shows at once.
class UdevSerialMonitor final : public SerialDeviceMonitor {
    Q_OBJECT
public:
    explicit UdevSerialMonitor(QObject* parent = nullptr);
    ~UdevSerialMonitor() override;

    bool start() override;
    void stop() override;

private:
    bool connectToUdev();
    void eventsArrived();

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace whirlan::platform
