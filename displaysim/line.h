// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace whirlan::displaysim {

// The simulator's end of the line: the master side of a pseudo-terminal in raw
// mode, with the slave side kept open as well, and the link made to it.
struct Line {
    int master = -1;
    int slave = -1;
    dev_t linkDevice = 0;
    ino_t linkInode = 0;
};

// Opens the terminal, links linkPath to its device and prints the path once
// the line is ready for the programmer. The link path may name nothing yet or
// a symbolic link (one left by an earlier run, or one the user points
// elsewhere), which is replaced; anything else there belongs to the user and
// is never removed.
std::optional<Line> openLine(const std::string& linkPath);

// Closing the master hangs up the line for whoever holds the other end. The
// link goes only while it is still the one this simulator made.
void closeLine(const Line& line, const std::string& linkPath);

}  // namespace whirlan::displaysim
