// SPDX-License-Identifier: GPL-3.0-or-later
// One complete programming run (4 probes, 96 blocks, 3072 reads) of the real
// link code against the display simulator, next to a minimal blocking client
// that sends the same messages over the same kind of pseudo-terminal. Also the
// processor time the link uses while it waits through a silent detection.

#include "programmer/cli/parallelrun.h"
#include "programmer/core/link.h"
#include "programmer/core/serialchannel.h"
#include "tests/support/simulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// An odd number of rounds gives median() a true middle value: the fourth of seven here, the second
// of three on the slow line.
constexpr int kRounds = 7;
// A run on a 19200-baud line takes ten seconds.
constexpr int kLineRounds = 3;
// 3172 exchanges, each a message answered by one byte. The 96 blocks carry 32 bytes each, which
// makes the 3072 bytes that are then read back singly. The count only divides the overhead in the
// report, so it has to follow the loops of blockingRun.
constexpr int kExchanges = 4 + 96 + 3072;
constexpr int kDisplays = 4;
// Bytes on the line in one complete run, both ways.
constexpr int kLineBytes = 4 * (4 + 1) + 96 * (35 + 1) + 3072 * (4 + 1);

// Processor time of all threads of this process together, so work the link does on another thread
// counts too. Only the difference of two calls means anything.
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Takes its own copy, so sorting leaves the caller's rounds in order. The list must not be empty;
// for an even count the upper of the two middle values is returned.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Sends one message and waits up to 300 ms for a one-byte reply.
bool exchange(int fd, const unsigned char* message, std::size_t size, unsigned char& reply)
{
    // A partial write counts as a failed exchange, since the rest is not sent again.
    if (::write(fd, message, size) != static_cast<ssize_t>(size))
        return false;
    // Waiting in poll keeps the read from blocking for ever on a device that does not answer. A
    // timeout gives 0 and an error -1, and both end the exchange as failed.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 300) <= 0)
        return false;
    return ::read(fd, &reply, 1) == 1;
}

// The same run as the link's, written the plainest blocking way.
double blockingRun(const QString& device, const QByteArray& image)
{
    // Started before the port is opened, because the link's measured time also covers everything
    // program() does with the device path it is given.
    QElapsedTimer clock;
    clock.start();
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1;
    // Raw mode is needed because the messages are binary. In the usual line mode the terminal
    // would hold input back until a newline and could translate or swallow bytes that happen to be
    // control characters.
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    cfsetispeed(&t, B19200);
    cfsetospeed(&t, B19200);
    tcsetattr(fd, TCSANOW, &t);
    bool ok = true;
    unsigned char reply = 0;
    const unsigned char probe[4] = {0, 0, 0, 0};
    // With ok last in the condition, all four probes are sent even after one has failed, and a
    // failure still sticks. The two loops below stop at their first failure instead.
    for (int i = 0; i < 4; ++i)
        ok = exchange(fd, probe, 4, reply) && reply == 'R' && ok;
    // The address goes out high byte first: block 25 starts at 800, sent as 3 and 32. The last
    // block starts at 3040, so the image must hold the full 3072 bytes.
    for (int address = 0; ok && address < 3072; address += 32) {
        unsigned char block[35] = {1, static_cast<unsigned char>(address / 256),
                                   static_cast<unsigned char>(address % 256)};
        std::copy(image.begin() + address, image.begin() + address + 32, block + 3);
        ok = exchange(fd, block, 35, reply) && reply == 'W';
    }
    // Reads every byte back and compares it with the image. The cast matters where char is signed:
    // a stored 0xF9 would otherwise be -7 and never equal the reply 249.
    for (int address = 0; ok && address < 3072; ++address) {
        const unsigned char read[4] = {2, static_cast<unsigned char>(address / 256),
                                       static_cast<unsigned char>(address % 256), 0};
        ok = exchange(fd, read, 4, reply) && reply == static_cast<unsigned char>(image[address]);
    }
    ::close(fd);
    // A negative value marks failure, which no elapsed time can be; the callers test for it before
    // they keep a round.
    return ok ? double(clock.nsecsElapsed()) * 1e-9 : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QByteArray image(3072, '\0');
    // Neighbouring bytes differ by 7, and i / 256 sets the pages apart: 7 * 256 is a multiple of
    // 256, so without it address 256 would hold 0 like address 0. With it, it holds 1, and a
    // mistaken high address byte shows up in the read-back.
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);

    whirlan::programmer::MemoryImage memoryImage{};
    std::copy(image.begin(), image.end(), memoryImage.begin());
    // Declared before the link that is built on it, so it is destroyed after it.
    whirlan::programmer::SerialChannel channel;
    whirlan::programmer::DeviceLink deviceLink(channel);
    QStringList told;
    // Connected without a context object, the lambda runs directly in the call that emits the
    // signal.
    QObject::connect(
        &deviceLink, &whirlan::programmer::DeviceLink::told,
        [&told](whirlan::programmer::DeviceLink::Concern, const QString& text) { told << text; });

    std::vector<double> linkTimes;
    std::vector<double> blockingTimes;
    {
        Simulator sim(Simulator::Recording::Off);
        if (!sim.start())
            return 1;
        const QString link = sim.linkPath();
        for (int round = 0; round < kRounds; ++round) {
            told.clear();
            QElapsedTimer clock;
            clock.start();
            deviceLink.program(link, memoryImage);
            linkTimes.push_back(double(clock.nsecsElapsed()) * 1e-9);
            // The run passes only if this was the single message, letter for letter; an extra
            // message fails it as well. That is why told is cleared before each round.
            if (told != QStringList{"Memory succesfull compared"}) {
                std::fprintf(stderr, "bench_link: the run failed: %s\n", qPrintable(told.join(", ")));
                return 1;
            }
            // Both clients take turns on the same simulator within a round, so a change in the
            // machine's load during the bench touches both sets of times.
            const double blocking = blockingRun(link, image);
            if (blocking < 0) {
                std::fprintf(stderr, "bench_link: the blocking client failed\n");
                return 1;
            }
            blockingTimes.push_back(blocking);
        }
    }
    const double linkMedian = median(linkTimes);
    const double blockingMedian = median(blockingTimes);

    // The same run on a simulated 19200-baud line, where the bytes themselves
    // take kLineBytes * 10 / 19200 seconds: what is left is the link's own share.
    std::vector<double> lineLinkTimes;
    std::vector<double> lineBlockingTimes;
    {
        Simulator sim(Simulator::Recording::Off);
        if (!sim.start({"--baud", "19200"}))
            return 1;
        for (int round = 0; round < kLineRounds; ++round) {
            told.clear();
            QElapsedTimer clock;
            clock.start();
            deviceLink.program(sim.linkPath(), memoryImage);
            lineLinkTimes.push_back(double(clock.nsecsElapsed()) * 1e-9);
            if (told != QStringList{"Memory succesfull compared"}) {
                std::fprintf(stderr, "bench_link: the run at 19200 baud failed: %s\n",
                             qPrintable(told.join(", ")));
                return 1;
            }
            const double blocking = blockingRun(sim.linkPath(), image);
            if (blocking < 0) {
                std::fprintf(stderr, "bench_link: the blocking client failed at 19200 baud\n");
                return 1;
            }
            lineBlockingTimes.push_back(blocking);
        }
    }
    // 20 bytes for the probes, 3456 for the blocks and 15360 for the reads make 18836 bytes, or
    // about 9.81 s at ten bits each.
    const double lineLimit = kLineBytes * 10.0 / 19200.0;
    const double lineLinkMedian = median(lineLinkTimes);

    double waitWall = 0;
    double waitProcessor = 0;
    {
        Simulator silent(Simulator::Recording::Off);
        if (!silent.start({"--silent"}))
            return 1;
        // What the link says in the silent run is not checked but printed in the report, so told
        // must stay untouched from here on.
        told.clear();
        QElapsedTimer clock;
        const double before = processSeconds();
        clock.start();
        deviceLink.program(silent.linkPath(), memoryImage);
        waitWall = double(clock.nsecsElapsed()) * 1e-9;
        waitProcessor = processSeconds() - before;
    }

    // Several displays at once on simulated 19200-baud lines, each run on a
    // link and thread of its own (the command line's --port A --port B ...),
    // against one display alone.
    double oneDisplay = 0;
    double fourDisplays = 0;
    {
        // Held by pointer, so the simulators stay where they are while the vector grows. All four
        // are running before the first measurement, and the single run uses just the first.
        std::vector<std::unique_ptr<Simulator>> sims;
        for (int i = 0; i < kDisplays; ++i) {
            sims.push_back(std::make_unique<Simulator>(Simulator::Recording::Off));
            if (!sims.back()->start({"--baud", "19200"}))
                return 1;
        }
        // Returns the seconds for the first so many displays, or -1 if one of them did not
        // succeed. The temporary ParallelRun is destroyed at the end of its statement, so its
        // set-up and tear-down are timed too; the results are then read from runs.
        auto programAtOnce = [&](int displays) -> double {
            std::vector<whirlan::programmer::PortRun> runs(static_cast<std::size_t>(displays));
            for (int i = 0; i < displays; ++i)
                runs[static_cast<std::size_t>(i)].device = sims[static_cast<std::size_t>(i)]->linkPath();
            QElapsedTimer clock;
            clock.start();
            whirlan::programmer::ParallelRun(runs, memoryImage, false).run();
            const double seconds = double(clock.nsecsElapsed()) * 1e-9;
            for (const auto& run : runs)
                if (run.result != whirlan::programmer::DeviceLink::Result::Succeeded)
                    return -1;
            return seconds;
        };
        oneDisplay = programAtOnce(1);
        fourDisplays = programAtOnce(kDisplays);
        if (oneDisplay < 0 || fourDisplays < 0) {
            std::fprintf(stderr, "bench_link: a parallel run failed\n");
            return 1;
        }
    }

    std::printf("complete run, %d exchanges, median of %d rounds:\n", kExchanges, kRounds);
    std::printf("  programmer link code     %8.3f s\n", linkMedian);
    std::printf("  blocking read/write      %8.3f s\n", blockingMedian);
    std::printf("  ratio                    %8.2f   (target at most 1.5)\n", linkMedian / blockingMedian);
    // The extra time spread over the exchanges, in microseconds: 0.0317 s more in a run is about
    // 10 us each. It is negative when the link is the faster one.
    std::printf("  overhead per exchange    %8.1f us\n", (linkMedian - blockingMedian) / kExchanges * 1e6);
    std::printf("  on a real 19200-baud line%8.3f s  (%d bytes, 10 bits each)\n", lineLimit, kLineBytes);
    std::printf(
        "complete run on a simulated 19200-baud line (displaysim --baud 19200), median of %d rounds:\n",
        kLineRounds);
    std::printf("  programmer link code     %8.3f s\n", lineLinkMedian);
    std::printf("  blocking read/write      %8.3f s\n", median(lineBlockingTimes));
    std::printf("  the bytes alone          %8.3f s\n", lineLimit);
    // A ratio of 1.03 leaves about 0.29 s above the 9.81 s of the bytes, some 93 us for each
    // exchange.
    std::printf("  link against the limit   %8.3f    (target at most 1.03)\n", lineLinkMedian / lineLimit);
    // What the terminal and the simulator cost any client on this machine.
    std::printf("  blocking against it      %8.3f\n", median(lineBlockingTimes) / lineLimit);
    std::printf("detection against a silent device (%s):\n", qPrintable(told.join(", ")));
    std::printf("  wall time                %8.3f s\n", waitWall);
    std::printf("  processor time           %8.4f s = %.2f %% of the wall time (target at most 5 %%)\n",
                waitProcessor, waitProcessor / waitWall * 100.0);
    std::printf("%d displays programmed at once on simulated 19200-baud lines:\n", kDisplays);
    std::printf("  one display              %8.3f s\n", oneDisplay);
    // Runs that do not hold each other up give a ratio near 1; one after another they would give
    // about 4.
    std::printf("  %d displays at once       %8.3f s = %.3f x one (target at most 1.1)\n", kDisplays,
                fourDisplays, fourDisplays / oneDisplay);
    return 0;
}
