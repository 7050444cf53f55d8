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

}  // namespace whirlan::platform
