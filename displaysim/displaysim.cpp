// SPDX-License-Identifier: GPL-3.0-or-later
// displaysim: a stand-in for the display's electronics on a pseudo-terminal.
//
// It keeps a 3072-byte memory and answers the three messages of the link:
// a probe (00 00 00 00) with "R", a write block (01 hi lo + 32 bytes) with "W"
// after storing the bytes, a read message (02 hi lo 00) with the stored byte.
// Anything else is dropped without a reply. Switches inject the faults a real
// line or device shows, so the programmer can be tried against each of them.

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pty.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMemorySize = 3072;
constexpr int kBlockSize = 32;
constexpr std::size_t kProbeLength = 4;
constexpr std::size_t kWriteLength = 3 + kBlockSize;
constexpr std::size_t kReadLength = 4;
constexpr std::uint8_t kProbe = 0x00;
constexpr std::uint8_t kWriteBlock = 0x01;
constexpr std::uint8_t kReadByte = 0x02;
// The programmer writes each message in one piece, so a message that stays
// incomplete this long is a broken one; dropping it keeps the next message
// from being read out of step.
constexpr int kIncompleteMessageMs = 100;
constexpr long kLongestDelayMs = 60000;
// A line speed outside this range is a typing error. At the slowest a byte
// takes 33 ms, well inside the time a message may pause.
constexpr long kSlowestBaud = 300;
constexpr long kFastestBaud = 4000000;
// Start bit, 8 data bits, stop bit.
constexpr long kBitsPerByte = 10;
// On a timed line a wake-up comes this much early and the rest is waited out
// on the clock: a sleeping wake-up is late by tens of microseconds, twice per
// exchange, which over a run's 3172 exchanges would be a noticeable share.
constexpr std::chrono::microseconds kTimedLineSpin{100};

using Clock = std::chrono::steady_clock;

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
    "                       after each complete verify pass\n"
    "  --load FILE          fill the memory from FILE at start (missing bytes 0xFF)\n"
    "  --record FILE        append every byte received to FILE, as it arrives\n"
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

volatile std::sig_atomic_t g_stopSignal = 0;

void onStopSignal(int signalNumber)
{
    g_stopSignal = signalNumber;
}

// A number of the command line: decimal digits only, as the help says, so a
// leading zero is no octal prefix ("010" is ten) and "0x10" is no number.
bool parseNumber(const char* text, long& value)
{
    if (*text == '\0')
        return false;
    for (const char* c = text; *c != '\0'; ++c)
        if (*c < '0' || *c > '9')
            return false;
    errno = 0;
    const long v = std::strtol(text, nullptr, 10);
    if (errno != 0)
        return false;
    value = v;
    return true;
}

// Returns nothing when the command line is unusable (after saying why), or
// when it asked only for --help or --version (helpShown is then set).
std::optional<Options> parseOptions(int argc, char** argv, bool& helpShown)
{
    Options options;
    helpShown = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "displaysim: %s needs a value\n", arg.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto number = [&](std::optional<long>& out) {
            const char* text = nullptr;
            long v = 0;
            if (!value(text))
                return false;
            if (!parseNumber(text, v)) {
                std::fprintf(stderr, "displaysim: %s needs a decimal number, not '%s'\n", arg.c_str(), text);
                return false;
            }
            out = v;
            return true;
        };
        const char* text = nullptr;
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
            std::optional<long> delay;
            if (!number(delay))
                return std::nullopt;
            // Past a minute the reply is as good as never: --silent says that.
            if (*delay < 0 || *delay > kLongestDelayMs) {
                std::fprintf(stderr, "displaysim: --delay takes 0 to %ld milliseconds\n", kLongestDelayMs);
                return std::nullopt;
            }
            options.delayMs = *delay;
        } else if (arg == "--baud") {
            std::optional<long> baud;
            if (!number(baud))
                return std::nullopt;
            if (*baud < kSlowestBaud || *baud > kFastestBaud) {
                std::fprintf(stderr, "displaysim: --baud takes %ld to %ld bits per second\n", kSlowestBaud,
                             kFastestBaud);
                return std::nullopt;
            }
            options.baud = *baud;
        } else if (arg == "--drop-after") {
            if (!number(options.dropAfter))
                return std::nullopt;
        } else {
            std::fprintf(stderr, "displaysim: unknown option '%s' (see --help)\n", arg.c_str());
            return std::nullopt;
        }
    }
    if (options.linkPath.empty()) {
        std::fprintf(stderr, "displaysim: --link PATH is required (see --help)\n");
        return std::nullopt;
    }
    return options;
}

class Device {
public:
    explicit Device(const Options& options) : m_options(options) { m_memory.fill(0xFF); }

    bool load(const std::string& path)
    {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f)
            return false;
        const std::size_t n = std::fread(m_memory.data(), 1, m_memory.size(), f);
        std::fclose(f);
        std::fill(m_memory.begin() + static_cast<long>(n), m_memory.end(), std::uint8_t(0xFF));
        return true;
    }

    // Written to a temporary file first, so a reader never sees half a dump.
    void dump() const
    {
        if (m_options.dumpPath.empty())
            return;
        const std::string temporary = m_options.dumpPath + ".part";
        std::FILE* f = std::fopen(temporary.c_str(), "wb");
        if (!f) {
            std::fprintf(stderr, "displaysim: cannot write %s: %s\n", temporary.c_str(),
                         std::strerror(errno));
            return;
        }
        const bool ok = std::fwrite(m_memory.data(), 1, m_memory.size(), f) == m_memory.size();
        if (std::fclose(f) != 0 || !ok || std::rename(temporary.c_str(), m_options.dumpPath.c_str()) != 0)
            std::fprintf(stderr, "displaysim: cannot write %s\n", m_options.dumpPath.c_str());
    }

    // Takes received bytes; complete messages produce replies through `reply`.
    // Returns false once the line is to be dropped.
    template <typename ReplyFn> bool receive(const std::uint8_t* data, std::size_t size, ReplyFn&& reply)
    {
        for (std::size_t i = 0; i < size; ++i) {
            m_pending.push_back(data[i]);
            if (!parse(reply))
                return false;
        }
        return true;
    }

    bool hasIncompleteMessage() const { return !m_pending.empty(); }
    void dropIncompleteMessage()
    {
        if (m_options.verbose)
            std::fprintf(stderr, "displaysim: dropped %zu bytes of an incomplete message\n",
                         m_pending.size());
        m_pending.clear();
    }

private:
    template <typename ReplyFn> bool parse(ReplyFn&& reply)
    {
        const std::uint8_t kind = m_pending.front();
        std::size_t length = 0;
        switch (kind) {
        case kProbe:
            length = kProbeLength;
            break;
        case kWriteBlock:
            length = kWriteLength;
            break;
        case kReadByte:
            length = kReadLength;
            break;
        default:
            reject("unknown message kind");
            return true;
        }
        if (m_pending.size() < length)
            return true;
        std::vector<std::uint8_t> message(std::move(m_pending));
        m_pending.clear();

        ++m_messages;
        if (m_options.dropAfter && m_messages > *m_options.dropAfter) {
            if (m_options.verbose)
                std::fprintf(stderr, "displaysim: dropping the line at message %ld\n", m_messages);
            return false;
        }
        handle(message, reply);
        return true;
    }

    template <typename ReplyFn> void handle(const std::vector<std::uint8_t>& message, ReplyFn&& reply)
    {
        const long address = message[0] == kProbe ? 0 : message[1] * 256L + message[2];
        switch (message[0]) {
        case kProbe: {
            if (std::any_of(message.begin(), message.end(), [](std::uint8_t b) { return b != 0; })) {
                reject("malformed probe");
                return;
            }
            ++m_probes;
            log("probe %ld", m_probes);
            if (m_options.probesAnswered && m_probes > *m_options.probesAnswered)
                return;
            send(reply, 'R');
            return;
        }
        case kWriteBlock: {
            if (address + kBlockSize > kMemorySize) {
                reject("write block beyond the memory");
                return;
            }
            log("write block %ld", address);
            if (m_options.refusedBlock && address == *m_options.refusedBlock)
                return;
            std::copy(message.begin() + 3, message.end(), m_memory.begin() + address);
            send(reply, 'W');
            return;
        }
        case kReadByte: {
            if (address >= kMemorySize || message[3] != 0) {
                reject("malformed read message");
                return;
            }
            std::uint8_t value = m_memory[static_cast<std::size_t>(address)];
            if (m_options.wrongByte && address == *m_options.wrongByte)
                value = static_cast<std::uint8_t>(~value);
            send(reply, value);
            if (address == kMemorySize - 1)
                dump();
            return;
        }
        default:
            return;
        }
    }

    template <typename ReplyFn> void send(ReplyFn&& reply, std::uint8_t value)
    {
        if (m_options.silent)
            return;
        std::vector<std::uint8_t> bytes{value};
        if (m_options.carriageReturn)
            bytes.push_back('\r');
        reply(std::move(bytes));
    }

    void reject(const char* why)
    {
        if (m_options.verbose)
            std::fprintf(stderr, "displaysim: %s, %zu bytes ignored\n", why, m_pending.size());
        m_pending.clear();
    }

    template <typename... Args> void log(const char* format, Args... args)
    {
        if (!m_options.verbose)
            return;
        std::fprintf(stderr, "displaysim: ");
        std::fprintf(stderr, format, args...);
        std::fputc('\n', stderr);
    }

    const Options& m_options;
    std::array<std::uint8_t, kMemorySize> m_memory{};
    std::vector<std::uint8_t> m_pending;
    long m_messages = 0;
    long m_probes = 0;
};

struct PendingReply {
    Clock::time_point due;
    std::vector<std::uint8_t> bytes;
    std::size_t sent = 0;  // what a full line took of it so far
};

// The time bytes need on a serial line, each direction on its own wire: a byte
// that comes while the wire is busy waits for the ones before it. Without a
// line speed bytes take no time.
class LineTiming {
public:
    explicit LineTiming(long baud)
        : m_byteTime(baud > 0 ? std::chrono::nanoseconds(kBitsPerByte * 1000000000LL / baud)
                              : Clock::duration::zero())
    {
    }

    // When a byte that arrived at `now` is through.
    Clock::time_point received(Clock::time_point now)
    {
        m_inFree = std::max(m_inFree, now) + m_byteTime;
        return m_inFree;
    }
    // When a reply of `size` bytes that is ready at `ready` is delivered.
    Clock::time_point sent(Clock::time_point ready, std::size_t size)
    {
        m_outFree = std::max(m_outFree, ready) + m_byteTime * static_cast<long>(size);
        return m_outFree;
    }

private:
    Clock::duration m_byteTime;
    Clock::time_point m_inFree{};
    Clock::time_point m_outFree{};
};

// The simulator's end of the line: the master side of a pseudo-terminal in raw
// mode, with the slave side kept open as well, and the link made to it.
struct Line {
    int master = -1;
    int slave = -1;
    dev_t linkDevice = 0;
    ino_t linkInode = 0;
};

// The link path may name nothing yet or a symbolic link (one left by an
// earlier run, or one the user points elsewhere), which is replaced. Anything
// else there belongs to the user and is never removed.
bool linkPathIsFree(const std::string& linkPath)
{
    struct stat status {};
    if (::lstat(linkPath.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        std::fprintf(stderr, "displaysim: cannot use %s: %s\n", linkPath.c_str(), std::strerror(errno));
        return false;
    }
    if (S_ISLNK(status.st_mode))
        return true;
    std::fprintf(stderr,
                 "displaysim: %s exists and is not a symbolic link; it is left as it is (choose another "
                 "--link PATH)\n",
                 linkPath.c_str());
    return false;
}

// Makes linkPath a symbolic link to target: made under a name of its own
// beside it, then renamed over the path, so the path never names anything
// but a link.
bool makeLink(const char* target, const std::string& linkPath, Line& line)
{
    const std::string fresh = linkPath + ".displaysim-" + std::to_string(::getpid());
    if (::symlink(target, fresh.c_str()) != 0) {
        std::fprintf(stderr, "displaysim: cannot link %s to %s: %s\n", linkPath.c_str(), target,
                     std::strerror(errno));
        return false;
    }
    // Looked at again just before: the path may have changed since the start.
    if (!linkPathIsFree(linkPath)) {
        ::unlink(fresh.c_str());
        return false;
    }
    struct stat status {};
    if (::lstat(fresh.c_str(), &status) != 0 || ::rename(fresh.c_str(), linkPath.c_str()) != 0) {
        std::fprintf(stderr, "displaysim: cannot link %s to %s: %s\n", linkPath.c_str(), target,
                     std::strerror(errno));
        ::unlink(fresh.c_str());
        return false;
    }
    line.linkDevice = status.st_dev;
    line.linkInode = status.st_ino;
    return true;
}

// Opens the terminal, links linkPath to its device and prints the path once
// the line is ready for the programmer.
std::optional<Line> openLine(const std::string& linkPath)
{
    if (!linkPathIsFree(linkPath))
        return std::nullopt;
    Line line;
    char slaveName[256] = {};
    if (::openpty(&line.master, &line.slave, slaveName, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "displaysim: openpty: %s\n", std::strerror(errno));
        return std::nullopt;
    }
    // Raw mode, so every byte value passes unchanged. Our own slave descriptor
    // stays open: without it the master reports a hang-up every time the
    // programmer closes the port between runs.
    termios raw{};
    ::tcgetattr(line.slave, &raw);
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B19200);
    ::cfsetospeed(&raw, B19200);
    ::tcsetattr(line.slave, TCSANOW, &raw);
    ::fcntl(line.master, F_SETFD, FD_CLOEXEC);
    ::fcntl(line.slave, F_SETFD, FD_CLOEXEC);
    // Replies wait in our own queue when a client does not read them, so the
    // simulator never sits in a write that no stop signal can end.
    ::fcntl(line.master, F_SETFL, ::fcntl(line.master, F_GETFL) | O_NONBLOCK);

    if (!makeLink(slaveName, linkPath, line)) {
        ::close(line.master);
        ::close(line.slave);
        return std::nullopt;
    }
    std::printf("%s\n", linkPath.c_str());
    std::fflush(stdout);
    return line;
}

// Closing the master hangs up the line for whoever holds the other end. The
// link goes only while it is still the one this simulator made.
void closeLine(const Line& line, const std::string& linkPath)
{
    ::close(line.master);
    ::close(line.slave);
    struct stat status {};
    if (::lstat(linkPath.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
        status.st_dev == line.linkDevice && status.st_ino == line.linkInode)
        ::unlink(linkPath.c_str());
    else
        std::fprintf(stderr, "displaysim: %s is no longer the link it made; it is left as it is\n",
                     linkPath.c_str());
}

// Answers messages until a stop signal, a broken line or the planned drop.
// Returns the exit status: 0, or 1 when the line failed.
int serve(const Line& line, Device& device, std::FILE* record, long delayMs, long baud,
          const sigset_t& waitMask)
{
    LineTiming timing(baud);
    std::deque<PendingReply> replies;
    // When the byte that completed the message being handled is through the
    // line: its reply counts from there. The device itself takes the bytes as
    // they come, so a timed line costs one wake-up per exchange, not two.
    Clock::time_point handledAt = Clock::now();
    auto queueReply = [&](std::vector<std::uint8_t> bytes) {
        const Clock::time_point due =
            timing.sent(handledAt + std::chrono::milliseconds(delayMs), bytes.size());
        replies.push_back(PendingReply{due, std::move(bytes)});
    };

    Clock::time_point lastInput = Clock::now();
    bool lineUp = true;
    while (lineUp && g_stopSignal == 0) {
        // Replies go out in order, each when due, as far as the line takes
        // them; a client that does not read fills it up.
        bool lineFull = false;
        while (!lineFull && !replies.empty() && replies.front().due <= Clock::now()) {
            PendingReply& r = replies.front();
            const ssize_t n = ::write(line.master, r.bytes.data() + r.sent, r.bytes.size() - r.sent);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    std::fprintf(stderr, "displaysim: write: %s\n", std::strerror(errno));
                    return 1;
                }
                lineFull = true;
                break;
            }
            r.sent += static_cast<std::size_t>(n);
            if (r.sent == r.bytes.size())
                replies.pop_front();
        }

        // Sleep until the next thing falls due, or input comes.
        std::optional<Clock::time_point> wake;
        auto wakeBy = [&wake](Clock::time_point t) {
            if (!wake || t < *wake)
                wake = t;
        };
        // A full line wakes the wait below when it takes bytes again.
        if (!replies.empty() && !lineFull)
            wakeBy(replies.front().due);
        if (device.hasIncompleteMessage()) {
            const Clock::time_point giveUp = lastInput + std::chrono::milliseconds(kIncompleteMessageMs);
            if (giveUp <= Clock::now())
                device.dropIncompleteMessage();
            else
                wakeBy(giveUp);
        }
        if (baud > 0 && wake && *wake - Clock::now() <= kTimedLineSpin) {
            while (Clock::now() < *wake) {
            }
            continue;
        }
        timespec wait{};
        if (wake) {
            const Clock::duration early = baud > 0 ? kTimedLineSpin : Clock::duration::zero();
            // Something that fell due meanwhile is seen to at once.
            const auto left = std::max<std::chrono::nanoseconds>(
                std::chrono::nanoseconds::zero(),
                std::chrono::duration_cast<std::chrono::nanoseconds>(*wake - early - Clock::now()));
            wait.tv_sec = static_cast<time_t>(left.count() / 1000000000);
            wait.tv_nsec = static_cast<long>(left.count() % 1000000000);
        }
        pollfd pfd{line.master, static_cast<short>(POLLIN | (lineFull ? POLLOUT : 0)), 0};
        // The stop signals are blocked everywhere but inside ppoll, so one that
        // comes between the loop test and the wait is not lost.
        const int ready = ::ppoll(&pfd, 1, wake ? &wait : nullptr, &waitMask);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "displaysim: poll: %s\n", std::strerror(errno));
            return 1;
        }
        if (ready == 0 || !(pfd.revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        std::uint8_t buffer[512];
        const ssize_t n = ::read(line.master, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            std::fprintf(stderr, "displaysim: read: %s\n", std::strerror(errno));
            return 1;
        }
        const Clock::time_point now = Clock::now();
        if (record) {
            std::fwrite(buffer, 1, static_cast<std::size_t>(n), record);
            std::fflush(record);
        }
        for (ssize_t k = 0; lineUp && k < n; ++k) {
            handledAt = lastInput = timing.received(now);
            lineUp = device.receive(&buffer[k], 1, queueReply);
        }
    }
    return 0;
}

int run(const Options& options, const sigset_t& waitMask)
{
    Device device(options);
    if (!options.loadPath.empty() && !device.load(options.loadPath)) {
        std::fprintf(stderr, "displaysim: cannot read %s: %s\n", options.loadPath.c_str(),
                     std::strerror(errno));
        return 1;
    }

    std::FILE* record = nullptr;
    if (!options.recordPath.empty()) {
        record = std::fopen(options.recordPath.c_str(), "ab");
        if (!record) {
            std::fprintf(stderr, "displaysim: cannot write %s: %s\n", options.recordPath.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    const std::optional<Line> line = openLine(options.linkPath);
    if (!line) {
        if (record)
            std::fclose(record);
        return 1;
    }
    const int status = serve(*line, device, record, options.delayMs, options.baud, waitMask);
    closeLine(*line, options.linkPath);
    device.dump();
    if (record)
        std::fclose(record);
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    bool helpShown = false;
    const std::optional<Options> options = parseOptions(argc, argv, helpShown);
    if (!options)
        return helpShown ? 0 : 2;

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigset_t waitMask;
    ::sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);

    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
#ifdef __linux__
    // A byte at 19200 baud takes 0.52 ms: the default 50 us slack on every
    // wake-up would add up to a noticeable share of a run.
    if (options->baud > 0)
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif

    return run(*options, waitMask);
}
