// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

#include <functional>

namespace whirlan::platform {

// Lets the window system handle what is pending, once (e.g. so that a changed
// mouse pointer shows before a long computation).
void processPendingEventsOnce();

// Processes window events until the condition holds. It sleeps while no event
// is pending, so a wait for a slow peer costs no processor time.
void processEventsUntil(const std::function<bool()>& condition);

// The timer type for a time-out that must never end early: a QTimer of the
// default coarse type may fire up to 5 % early on Linux.
Qt::TimerType neverEarlyTimerType();

}  // namespace whirlan::platform
