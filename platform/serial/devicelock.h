// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/serial/seriallatency.h"

namespace whirlan::platform {

// Takes the open device behind handle for this process alone, on the device
// itself: a second program that opens it under any name is refused, also when
// it runs as root (whom the terminal's own exclusive mode lets through). The
// lock goes with the handle, however the program ends. False when another
// process holds it; true where the system has no such lock.
bool lockSerialDevice(SerialPortHandle handle);

}  // namespace whirlan::platform
