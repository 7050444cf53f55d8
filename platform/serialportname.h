#pragma once

#include <QString>

namespace platform {

// The device that port number n (1..10) of the loader opens: the one named by
// the environment variable PROGRAMMER_COM<n> when it is set (a USB adapter, the
// display simulator), else COM<n> on Windows and /dev/ttyS<n-1> elsewhere.
QString serialDeviceName(int portNumber);

}  // namespace platform
