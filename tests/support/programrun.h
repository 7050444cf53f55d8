// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>

// What a program started from a test gave once it ended, for the tests that
// run the command-line programs as a script does.
struct ProgramRun {
    // -1 when the program did not end by itself in time or ended by a signal.
    int exitCode = -1;
    bool crashed = false;   // ended by a signal
    bool finished = false;  // ended in time
    QByteArray out;         // standard output, byte for byte
    QByteArray err;         // standard error, byte for byte
};

// Waits until a started program ends (killing it after timeoutMs) and
// collects its exit and all it printed.
inline ProgramRun finishedRun(QProcess& process, int timeoutMs = 120000)
{
    ProgramRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    if (run.finished && !run.crashed)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
