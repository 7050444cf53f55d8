// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial/seriallatency.h"

#ifdef __linux__
#include <array>
#include <atomic>
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace whirlan::platform {

#ifdef __linux__

namespace {

bool readSettings(SerialPortHandle handle, serial_struct& settings)
{
    return handle >= 0 && ::ioctl(handle, TIOCGSERIAL, &settings) == 0;
}

// The ports in low-latency mode by this process, with the settings they go
// back to, for restoreAllNow inside a signal handler: fixed slots, no locks,
// one per link that runs at once.
struct ChangedPort {
    std::atomic<bool> taken{false};
    std::atomic<int> fd{-1};
    serial_struct before{};
};
std::array<ChangedPort, 64> g_changedPorts;

int remember(int fd, const serial_struct& before)
{
    for (std::size_t slot = 0; slot < g_changedPorts.size(); ++slot) {
        ChangedPort& port = g_changedPorts[slot];
        bool expected = false;
        if (!port.taken.compare_exchange_strong(expected, true))
            continue;
        port.before = before;
        port.fd.store(fd, std::memory_order_release);
        return static_cast<int>(slot);
    }
    return -1;
}

void forget(int slot)
{
    if (slot < 0)
        return;
    ChangedPort& port = g_changedPorts[static_cast<std::size_t>(slot)];
    port.fd.store(-1, std::memory_order_release);
    port.taken.store(false, std::memory_order_release);
}

}  // namespace

// The serial driver's low-latency flag; USB adapter drivers turn it into their
// shortest latency timer. Only that flag changes: the rest of the driver's
// settings go back exactly as they were read, which an unprivileged user may do.
bool SerialLatency::requestLow(SerialPortHandle handle)
{
    restore();
    serial_struct settings{};
    if (!readSettings(handle, settings))
        return false;
    if (settings.flags & ASYNC_LOW_LATENCY)
        return true;
    const serial_struct before = settings;
    settings.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(handle, TIOCSSERIAL, &settings) != 0)
        return false;
    m_handle = handle;
    m_changed = true;
    m_slot = remember(static_cast<int>(handle), before);
    return true;
}

void SerialLatency::restore()
{
    if (!m_changed)
        return;
    m_changed = false;
    forget(m_slot);
    m_slot = -1;
    serial_struct settings{};
    // A port that broke meanwhile (an adapter pulled out) has nothing to restore.
    if (!readSettings(m_handle, settings))
        return;
    settings.flags &= ~ASYNC_LOW_LATENCY;
    ::ioctl(m_handle, TIOCSSERIAL, &settings);
}

void SerialLatency::restoreAllNow()
{
    for (ChangedPort& port : g_changedPorts) {
        const int fd = port.fd.exchange(-1, std::memory_order_acq_rel);
        if (fd >= 0)
            ::ioctl(fd, TIOCSSERIAL, &port.before);
    }
}

std::optional<bool> SerialLatency::isLow(SerialPortHandle handle)
{
    serial_struct settings{};
    if (!readSettings(handle, settings))
        return std::nullopt;
    return (settings.flags & ASYNC_LOW_LATENCY) != 0;
}

#else

bool SerialLatency::requestLow(SerialPortHandle)
{
    return false;
}

void SerialLatency::restore()
{
}

std::optional<bool> SerialLatency::isLow(SerialPortHandle)
{
    return std::nullopt;
}

void SerialLatency::restoreAllNow()
{
}

#endif

}  // namespace whirlan::platform
