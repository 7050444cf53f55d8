// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace whirlan::convert {

// Runs "whirlan-convert SUBCOMMAND ..." (arguments[0] is the program): the
// result lines and help go to standard output (the result lines to standard
// error when standard output takes an output's bytes), usage errors and the
// closing count to standard error. Returns the exit status: 0 when every
// input was converted, 1 when any failed, 2 for a usage error. Needs the
// application object, for the program folder and the palette.
int runCommandLine(const QStringList& arguments);

}  // namespace whirlan::convert
