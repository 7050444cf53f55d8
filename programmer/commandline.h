// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace whirlan::programmer {

// The exit status of a command-line run.
enum class ExitStatus { Success = 0, Failure = 1, Usage = 2, Interrupted = 130 };

// `programmer` with arguments (the program's name first, as Qt gives them):
// programs, checks or reads the display without a window, on the same run and
// with the same texts as the window. Needs a QCoreApplication and no display.
ExitStatus runCommandLine(const QStringList& arguments);

}  // namespace whirlan::programmer
