// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::platform {

// The exit statuses of the command-line programs, one vocabulary for all of
// them. A run ended by a signal exits as a shell reports a program that the
// signal killed (128 + its number), so scripts read both alike, while the run
// still closes its port and its files on the way out.
enum class ExitStatus {
    Success = 0,
    Failure = 1,        // the work failed: a device, a port or a file (the message says which)
    Usage = 2,          // a wrong command line
    HangUp = 129,       // SIGHUP: the terminal or the session went away
    Interrupted = 130,  // SIGINT: Ctrl+C
    BrokenPipe = 141,   // SIGPIPE: the reader of an output went away
    Terminated = 143,   // SIGTERM
};

constexpr int exitCode(ExitStatus status)
{
    return static_cast<int>(status);
}

// The status of a run that the stop signal `signalNumber` ended.
constexpr ExitStatus exitStatusForSignal(int signalNumber)
{
    return static_cast<ExitStatus>(128 + signalNumber);
}

}  // namespace whirlan::platform
