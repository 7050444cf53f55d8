// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/exitstatus.h"

#include <QString>
#include <QStringList>

namespace whirlan::programmer {

// How the program starts, as its arguments say: the window, with the memory
// image it was given (a file manager's "Open with", `whirlan-programmer
// FILE.BIN`) or none; or the command line, whenever any option is given.
struct StartRequest {
    bool window = false;
    // The window's memory image; empty for none.
    QString memoryFile;
};

// Decides between window and command line without an application object.
// arguments as the system gives them, the program's name first.
StartRequest startRequestFor(const QStringList& arguments);

// The loader without a window (the program's name first, as the system gives
// the arguments): programs, checks or reads the display on the same run and
// with the same texts as the window, or prints its help, version or ports.
// Needs a QCoreApplication and no display.
platform::ExitStatus runCommandLine(const QStringList& arguments);

}  // namespace whirlan::programmer
