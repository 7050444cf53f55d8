// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace whirlan::platform {

// Runs the work once, after the widget's first frame is painted: queued
// behind the paint, so that the frame reaches the screen first. For what a
// window's first frame does not need (its icon, a walk through the system's
// devices), so that it opens as quickly as a bare window.
void afterFirstFrame(QWidget& widget, std::function<void()> work);

}  // namespace whirlan::platform
