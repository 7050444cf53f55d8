// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/eventwait.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace whirlan::platform {

void processPendingEventsOnce()
{
    QCoreApplication::processEvents();
}

void processEventsUntil(const std::function<bool()>& condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

Qt::TimerType neverEarlyTimerType()
{
#ifdef _WIN32
    // Coarse timers on Windows are only ever late, by their small coalescing
    // tolerance, and tick in the thread's own message queue. Precise ones
    // tick on a multimedia timer thread, whose wake-up of an event loop that
    // waits for more events Wine loses: a missing reply would be waited for
    // for ever.
    return Qt::CoarseTimer;
#else
    return Qt::PreciseTimer;
#endif
}

}  // namespace whirlan::platform
