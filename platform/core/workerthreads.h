// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::platform {

// Readies the process for worker threads that use Qt and end before the
// program does. Call it first in main, before any thread starts.
void prepareWorkerThreads();

}  // namespace whirlan::platform
