// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaysim/serve.h"

#include "displaysim/linetiming.h"
#include "displaysim/stopsignals.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace whirlan::displaysim {

namespace {

// The programmer writes each message in one piece, so a message that stays
// incomplete this long is a broken one; dropping it keeps the next message
// from being read out of step.
constexpr int kIncompleteMessageMs = 100;
// On a timed line a wake-up comes this much early and the rest is waited out
// on the clock: a sleeping wake-up is late by tens of microseconds, twice per
// exchange, which over a run's 3172 exchanges would be a noticeable share.
constexpr std::chrono::microseconds kTimedLineSpin{100};

struct PendingReply {
    Clock::time_point due;
    std::vector<std::uint8_t> bytes;
    std::size_t sent = 0;  // what a full line took of it so far
};

}  // namespace

int serve(const Line& line, Device& device, Recording& recording, long delayMs, long baud)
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
    while (lineUp && !stopRequested()) {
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
                    std::fprintf(stderr, "whirlan-displaysim: write: %s\n", std::strerror(errno));
                    return 1;
                }
                lineFull = true;
                break;
            }
            r.sent += static_cast<std::size_t>(n);
            if (r.sent == r.bytes.size())
                replies.pop_front();
        }
        if (replies.empty())
            device.repliesSent();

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
        pollfd fds[2] = {{line.master, static_cast<short>(POLLIN | (lineFull ? POLLOUT : 0)), 0},
                         {recording.waitingDescriptor(), POLLOUT, 0}};
        const nfds_t watched = fds[1].fd >= 0 ? 2 : 1;
        // The stop signals are held back from the last look at them until
        // inside ppoll, so one that comes just before the wait is not lost.
        sigset_t waitMask;
        ::sigprocmask(SIG_BLOCK, &stopSignals(), &waitMask);
        if (stopRequested()) {
            ::sigprocmask(SIG_SETMASK, &waitMask, nullptr);
            break;
        }
        const int ready = ::ppoll(fds, watched, wake ? &wait : nullptr, &waitMask);
        const int pollError = errno;
        ::sigprocmask(SIG_SETMASK, &waitMask, nullptr);
        if (ready < 0) {
            if (pollError == EINTR)
                continue;
            std::fprintf(stderr, "whirlan-displaysim: poll: %s\n", std::strerror(pollError));
            return 1;
        }
        if (watched == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP)))
            recording.writeWaiting();
        const pollfd& pfd = fds[0];
        if (ready == 0 || !(pfd.revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        std::uint8_t buffer[512];
        const ssize_t n = ::read(line.master, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            std::fprintf(stderr, "whirlan-displaysim: read: %s\n", std::strerror(errno));
            return 1;
        }
        const Clock::time_point now = Clock::now();
        recording.append(buffer, static_cast<std::size_t>(n));
        for (ssize_t k = 0; lineUp && k < n; ++k) {
            handledAt = lastInput = timing.received(now);
            lineUp = device.receive(&buffer[k], 1, queueReply);
        }
    }
    return 0;
}

}  // namespace whirlan::displaysim
