// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial/udevserialmonitor.h"

#include <QSocketNotifier>

#include <libudev.h>

namespace whirlan::platform {

UdevSerialMonitor::UdevSerialMonitor(QObject* parent) : SerialDeviceMonitor(parent)
{
}

UdevSerialMonitor::~UdevSerialMonitor()
{
    m_notifier.reset();
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevSerialMonitor::connectToUdev()
{
    m_udev = udev_new();
    if (!m_udev)
        return false;
    // With the udev daemon running, its events come after the device node has
    // its links and permissions; without it (a container, a minimal system)
    // only the kernel's own events come, and the kernel made the node already.
    udev_queue* queue = udev_queue_new(m_udev);
    const bool daemonRuns = queue && udev_queue_get_udev_is_active(queue) == 1;
    if (queue)
        udev_queue_unref(queue);
    m_monitor = udev_monitor_new_from_netlink(m_udev, daemonRuns ? "udev" : "kernel");
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        udev_unref(m_udev);
        m_udev = nullptr;
        return false;
    }
    m_notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UdevSerialMonitor::eventsArrived);
    return true;
}

bool UdevSerialMonitor::start()
{
    if (!m_monitor && !connectToUdev())
        return false;
    m_notifier->setEnabled(true);
    return true;
}

void UdevSerialMonitor::stop()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
}

void UdevSerialMonitor::eventsArrived()
{
    // An adapter brings a burst of events; one look at the list covers them.
    while (udev_device* device = udev_monitor_receive_device(m_monitor))
        udev_device_unref(device);
    emit devicesChanged();
}

}  // namespace whirlan::platform
