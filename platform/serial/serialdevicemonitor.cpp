// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial/serialdevicemonitor.h"

#ifdef WHIRLAN_HAVE_UDEV
#include "platform/serial/udevserialmonitor.h"
#endif

namespace whirlan::platform {

// A build without WHIRLAN_HAVE_UDEV gets nullptr, which SerialPortList takes as its cue to poll
// every kPollMs while watching.
std::unique_ptr<SerialDeviceMonitor> systemSerialDeviceMonitor()
{
#ifdef WHIRLAN_HAVE_UDEV
    return std::make_unique<UdevSerialMonitor>();
#else
    return nullptr;
#endif
}

}  // namespace whirlan::platform
