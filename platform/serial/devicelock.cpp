// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial/devicelock.h"

#ifndef _WIN32
#include <cerrno>
#include <sys/file.h>
#endif

namespace whirlan::platform {

bool lockSerialDevice(SerialPortHandle handle)
{
#ifndef _WIN32
    int result = 0;
    do
        result = ::flock(handle, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno != EWOULDBLOCK;
#else
    // A COM port opens for one program at a time anyway.
    Q_UNUSED(handle);
    return true;
#endif
}

}  // namespace whirlan::platform
