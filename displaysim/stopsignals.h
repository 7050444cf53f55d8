// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>

namespace whirlan::displaysim {

// SIGINT and SIGTERM end the simulator in every state: their handler only
// notes the signal, and no call restarts after it, so whatever waits (a
// write to a full terminal, the wait for the line) returns and the
// simulator winds down, closing its line and dumping its memory.
void catchStopSignals();
bool stopRequested();
// The two signals, for a wait that must not miss one that comes just before it.
const sigset_t& stopSignals();

}  // namespace whirlan::displaysim
