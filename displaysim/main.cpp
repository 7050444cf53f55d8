// SPDX-License-Identifier: GPL-3.0-or-later
// whirlan-displaysim: a stand-in for the display's electronics on a
// pseudo-terminal, so the programmer can be tried without hardware and
// against each fault a real line or device shows. Plain POSIX, no Qt, and no
// code shared with the loader: options, the device model, the line and its
// timing, the memory's files and the stop signals each in a file of their own.

#include "displaysim/device.h"
#include "displaysim/line.h"
#include "displaysim/memoryfile.h"
#include "displaysim/options.h"
#include "displaysim/recording.h"
#include "displaysim/serve.h"
#include "displaysim/stopsignals.h"

#include <optional>
#ifdef __linux__
#include <sys/prctl.h>
#endif

using namespace whirlan::displaysim;

namespace {

int run(const Options& options)
{
    Device device(options, [&options, &device] {
        if (!options.dumpPath.empty())
            dumpMemory(options.dumpPath, device.memory());
    });
    if (!options.loadPath.empty() && !loadMemory(options.loadPath, device.memory()))
        return 1;
    // Refused before the line exists, as a file that cannot be read is.
    if (!options.dumpPath.empty() && !canDumpAt(options.dumpPath))
        return 1;
    Recording recording;
    if (!options.recordPath.empty() && !recording.open(options.recordPath))
        return 1;

    const std::optional<Line> line = openLine(options.linkPath);
    if (!line)
        return 1;
    const int status = serve(*line, device, recording, options.delayMs, options.baud);
    closeLine(*line, options.linkPath);
    if (!options.dumpPath.empty())
        dumpMemory(options.dumpPath, device.memory());
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    bool helpShown = false;
    const std::optional<Options> options = parseOptions(argc, argv, helpShown);
    if (!options)
        return helpShown ? 0 : 2;
    catchStopSignals();
#ifdef __linux__
    // A byte at 19200 baud takes 0.52 ms: the default 50 us slack on every
    // wake-up would add up to a noticeable share of a run.
    if (options->baud > 0)
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    return run(*options);
}
