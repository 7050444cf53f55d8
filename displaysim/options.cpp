// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaysim/options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace whirlan::displaysim {

namespace {

// The longest --delay.
constexpr long kLongestDelayMs = 60000;
// A line speed outside this range is a typing error. At the slowest a byte
// takes 33 ms, well inside the time a message may pause.
constexpr long kSlowestBaud = 300;
// At this speed the 10 bits of a byte take 2.5 microseconds. Both ends of the range are themselves
// accepted.
constexpr long kFastestBaud = 4000000;

// The limits 60000, 300 and 4000000 stand in this text as plain digits, so a change to one of the
// constants above has to be repeated here.
const char kHelp[] =
    "Usage: whirlan-displaysim --link PATH [options]\n"
    "\n"
    "Simulates the display's electronics on a pseudo-terminal. PATH becomes a\n"
    "symbolic link to the terminal's device; the path is printed on its own line\n"
    "once the device is ready. Point the programmer at it with\n"
    "PROGRAMMER_COM1=PATH. The simulator runs until SIGINT or SIGTERM, also while\n"
    "nobody reads its replies, and then removes the link it made.\n"
    "PATH may name nothing yet or a symbolic link, which is replaced; anything\n"
    "else there (a file, a folder) is left alone and the simulator does not start.\n"
    "Its own files are opened without waiting, before the line exists: a folder,\n"
    "a device or a FIFO for --load or --dump, or a FIFO nobody reads for --record,\n"
    "is refused with the reason and the simulator does not start.\n"
    "\n"
    "Device model: a 3072-byte memory (0xFF at start). A probe 00 00 00 00 is\n"
    "answered \"R\"; a write block 01 HI LO + 32 bytes stores the bytes at address\n"
    "HI*256+LO and is answered \"W\"; a read message 02 HI LO 00 is answered with the\n"
    "stored byte. Malformed messages get no reply.\n"
    "\n"
    "Options:\n"
    "  --link PATH          symbolic link to make for the terminal (required)\n"
    "  --dump FILE          write the memory to FILE when the simulator ends and\n"
    "                       after every read of the last address (3071), that is\n"
    "                       after each complete verify pass; a symbolic link\n"
    "                       stays and the file it names gets the memory\n"
    "  --load FILE          fill the memory from FILE at start (missing bytes 0xFF)\n"
    "  --record FILE        append every byte received to FILE, as it arrives; a\n"
    "                       FIFO is taken when a reader holds it open, and one that\n"
    "                       falls behind never holds up the line\n"
    "  --baud N             bytes take the time they need on a line of N bits per\n"
    "                       second (300 to 4000000), 10 bits a byte: a message is\n"
    "                       answered, and a reply delivered, only once all its\n"
    "                       bytes have passed the line (19200: the display's own)\n"
    "  --verbose            log every message on standard error\n"
    "  -h, --help           show this text\n"
    "  --version            show the version\n"
    "\n"
    "Faults (N, ADDR and MS are decimal numbers):\n"
    "  --silent             never answer anything\n"
    "  --probes N           answer only the first N probes, then ignore probes\n"
    "  --refuse-block ADDR  store nothing and answer nothing for the write block\n"
    "                       at address ADDR\n"
    "  --wrong-byte ADDR    answer a read of address ADDR with the complement of\n"
    "                       the stored byte\n"
    "  --cr                 add a carriage return (0x0D) to every reply\n"
    "  --delay MS           send every reply MS milliseconds (0 to 60000) after its message\n"
    "  --drop-after N       answer N messages; when message N+1 arrives, hang up\n"
    "                       the line (close the terminal) and end\n";

// A number of the command line: decimal digits only, as the help says, so a
// leading zero is no octal prefix ("010" is ten) and "0x10" is no number.
bool parseNumber(const char* text, long& value)
{
    // An empty argument would pass the digit loop without a single test, and strtol would turn it
    // into 0.
    if (*text == '\0')
        return false;
    // This also refuses what strtol would accept, a leading space or a sign, so "-5" fails here
    // and no result is ever negative.
    for (const char* c = text; *c != '\0'; ++c)
        if (*c < '0' || *c > '9')
            return false;
    // strtol reports a number too large for a long only through errno and leaves errno alone on
    // success, so an older error must be cleared first.
    errno = 0;
    const long v = std::strtol(text, nullptr, 10);
    if (errno != 0)
        return false;
    // Written only on success; after a failure the caller's variable keeps what it held.
    value = v;
    return true;
}

// Returns nothing when the command line is unusable (after saying why), or
// when it asked only for --help or --version (helpShown is then set).
}  // namespace

// Walks the arguments once from left to right and stops at the first one it cannot use, so only
// one error is reported. An option given twice keeps its last value: "--delay 5 --delay 9" leaves
// 9. The caller tells a wrong command line from a request for help by helpShown, as both return
// nothing.
std::optional<Options> parseOptions(int argc, char** argv, bool& helpShown)
{
    Options options;
    // Cleared before anything can fail, so a true left over in the caller's variable cannot make
    // an error look like a request for help.
    helpShown = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like: "--link --dump" makes "--dump" the
        // link's path. It moves the loop's own index, so the loop does not read the value again as
        // an option. When the option comes last, the index and out stay as they were.
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "whirlan-displaysim: %s needs a value\n", arg.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Chains the two steps, fetching the argument and reading it as a number, and each prints
        // its own message, so a caller only has to return. out is set only when both succeed.
        // "--probes 0" therefore gives an optional that holds 0, which differs from the empty one
        // of an option not given.
        auto number = [&](std::optional<long>& out) {
            const char* text = nullptr;
            long v = 0;
            if (!value(text))
                return false;
            if (!parseNumber(text, v)) {
                std::fprintf(stderr, "whirlan-displaysim: %s needs a decimal number, not '%s'\n", arg.c_str(),
                             text);
                return false;
            }
            out = v;
            return true;
        };
        const char* text = nullptr;
        // Acts at once: arguments after it are not looked at, while an error before it has already
        // ended the parse. It also returns ahead of the check for --link, so --help works alone.
        if (arg == "-h" || arg == "--help") {
            std::fputs(kHelp, stdout);
            helpShown = true;
            return std::nullopt;
        } else if (arg == "--version") {
            std::printf("whirlan-displaysim %s\n", WHIRLAN_VERSION);
            helpShown = true;
            return std::nullopt;
        } else if (arg == "--link") {
            if (!value(text))
                return std::nullopt;
            options.linkPath = text;
        } else if (arg == "--dump") {
            if (!value(text))
                return std::nullopt;
            options.dumpPath = text;
        } else if (arg == "--load") {
            if (!value(text))
                return std::nullopt;
            options.loadPath = text;
        } else if (arg == "--record") {
            if (!value(text))
                return std::nullopt;
            options.recordPath = text;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--silent") {
            options.silent = true;
        } else if (arg == "--probes") {
            if (!number(options.probesAnswered))
                return std::nullopt;
        } else if (arg == "--refuse-block") {
            if (!number(options.refusedBlock))
                return std::nullopt;
        } else if (arg == "--wrong-byte") {
            if (!number(options.wrongByte))
                return std::nullopt;
        } else if (arg == "--cr") {
            options.carriageReturn = true;
        } else if (arg == "--delay") {
            // Read into a local first, so the range is tested before options changes. Both 0 and
            // 60000 pass; 60001 does not.
            std::optional<long> delay;
            if (!number(delay))
                return std::nullopt;
            // Past a minute the reply is as good as never: --silent says that.
            if (*delay < 0 || *delay > kLongestDelayMs) {
                std::fprintf(stderr, "whirlan-displaysim: --delay takes 0 to %ld milliseconds\n",
                             kLongestDelayMs);
                return std::nullopt;
            }
            options.delayMs = *delay;
        } else if (arg == "--baud") {
            std::optional<long> baud;
            if (!number(baud))
                return std::nullopt;
            // A typed 0 is refused here, so the default 0, a line on which bytes take no time,
            // comes only from leaving the option out.
            if (*baud < kSlowestBaud || *baud > kFastestBaud) {
                std::fprintf(stderr, "whirlan-displaysim: --baud takes %ld to %ld bits per second\n",
                             kSlowestBaud, kFastestBaud);
                return std::nullopt;
            }
            options.baud = *baud;
        } else if (arg == "--drop-after") {
            if (!number(options.dropAfter))
                return std::nullopt;
        } else {
            // Names are compared whole, so "--baud=9600" and a bare file name both end here; a
            // value must be an argument of its own.
            std::fprintf(stderr, "whirlan-displaysim: unknown option '%s' (see --help)\n", arg.c_str());
            return std::nullopt;
        }
    }
    // Tested after the loop because --link may stand anywhere among the options. An empty path
    // given to --link is refused in the same way as a missing one.
    if (options.linkPath.empty()) {
        std::fprintf(stderr, "whirlan-displaysim: --link PATH is required (see --help)\n");
        return std::nullopt;
    }
    return options;
}

}  // namespace whirlan::displaysim
