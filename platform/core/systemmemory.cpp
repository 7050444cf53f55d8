// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/systemmemory.h"

#include <QFile>

#include <limits>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace whirlan::platform {

// Tries the platform's sources in order and returns the first usable answer; a source that fails
// falls through to the next, down to the fixed figure.
std::int64_t availableMemory()
{
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status))
        return std::int64_t(status.ullAvailPhys);
#else
    QFile info(QStringLiteral("/proc/meminfo"));
    if (info.open(QIODevice::ReadOnly)) {
        // A blank line still holds its newline, so an empty result ends the loop only at the end
        // or on a read error.
        for (QByteArray line = info.readLine(); !line.isEmpty(); line = info.readLine()) {
            if (line.startsWith("MemAvailable:")) {
                bool ok = false;
                // "MemAvailable:   2048 kB" gives 2048, returned as 2097152 bytes.
                const std::int64_t kilobytes = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
                if (ok)
                    return kilobytes * 1024;
            }
        }
    }
#ifdef _SC_AVPHYS_PAGES
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return std::int64_t(pages) * pageSize;
#endif
#endif
    // Half the maximum, so adding as much again cannot overflow.
    return std::numeric_limits<std::int64_t>::max() / 2;
}

}  // namespace whirlan::platform
