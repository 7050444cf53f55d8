// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/eventwait.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

void processPendingEventsOnce()
{
    QCoreApplication::processEvents();
}

void processEventsUntil(const std::function<bool()>& condition)
{
    // Tested before the first wait, then only after events were processed: a change that brings no
    // event can go unnoticed.
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace platform
