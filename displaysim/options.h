// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace whirlan::displaysim {

// What the command line asks of the simulator.
struct Options {
    std::string linkPath;
    std::string dumpPath;
    std::string loadPath;
    std::string recordPath;
    bool silent = false;
    std::optional<long> probesAnswered;
    std::optional<long> refusedBlock;
    std::optional<long> wrongByte;
    bool carriageReturn = false;
    long delayMs = 0;
    long baud = 0;  // 0: bytes take no time on the line
    std::optional<long> dropAfter;
    bool verbose = false;
};

// Returns nothing when the command line is unusable (after saying why), or
// when it asked only for --help or --version (helpShown is then set).
std::optional<Options> parseOptions(int argc, char** argv, bool& helpShown);

}  // namespace whirlan::displaysim
