// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

namespace whirlan::convert {

// Exit statuses of whirlan-convert.
inline constexpr int kAllConverted = 0;
inline constexpr int kSomeFailed = 1;
inline constexpr int kUsageError = 2;

// Runs "whirlan-convert SUBCOMMAND ..." (arguments[0] is the program): the
// result lines and help go to `out`, usage errors and the closing count to
// `err`. Returns the exit status. Needs the application object, for the
// program folder and the palette.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace whirlan::convert
