// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial/seriallatency.h"

#ifdef __linux__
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
    settings.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(handle, TIOCSSERIAL, &settings) != 0)
        return false;
    m_handle = handle;
    m_changed = true;
    return true;
}

void SerialLatency::restore()
{
    if (!m_changed)
        return;
    m_changed = false;
    serial_struct settings{};
    // A port that broke meanwhile (an adapter pulled out) has nothing to restore.
    if (!readSettings(m_handle, settings))
        return;
    settings.flags &= ~ASYNC_LOW_LATENCY;
    ::ioctl(m_handle, TIOCSSERIAL, &settings);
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

#endif

}  // namespace whirlan::platform
