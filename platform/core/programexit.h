// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::platform {

// Ends a command-line program whose work is done and whose output is
// written, without tearing down what it built: the buffers each worker kept,
// Qt's application (whose end reads the whole font configuration of the
// system) and every static object. The system takes the memory back in one
// go, in a fraction of the time. Standard output and error are flushed
// first. Returns where the program has to end the usual way: in a sanitized
// build (its leak check runs at the usual end) and on Windows (the console
// gets its code page back at the usual end).
void endWithoutTeardown(int status);

}  // namespace whirlan::platform
