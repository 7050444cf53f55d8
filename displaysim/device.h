// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "displaysim/options.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The display's electronics as the link sees them. The simulator keeps its
// own copy of the protocol's constants on purpose: an independent device
// catches mistakes that code shared with the loader would repeat.
namespace whirlan::displaysim {

constexpr int kMemorySize = 3072;
constexpr int kBlockSize = 32;
constexpr std::size_t kProbeLength = 4;
constexpr std::size_t kWriteLength = 3 + kBlockSize;
constexpr std::size_t kReadLength = 4;
constexpr std::uint8_t kProbe = 0x00;
constexpr std::uint8_t kWriteBlock = 0x01;
constexpr std::uint8_t kReadByte = 0x02;

using Memory = std::array<std::uint8_t, kMemorySize>;
using Reply = std::function<void(std::vector<std::uint8_t> bytes)>;

// A 3072-byte memory that answers the three messages of the link: a probe
// (00 00 00 00) with "R", a write block (01 hi lo + 32 bytes) with "W" after
// storing the bytes, a read message (02 hi lo 00) with the stored byte.
// Anything else is dropped without a reply. The options inject the faults a
// real device shows.
class Device {
public:
    // passEnded runs after every read of the last address, that is after
    // each complete verify pass, once that read's reply is out on the line
    // (repliesSent()).
    Device(const Options& options, std::function<void()> passEnded);

    Memory& memory() { return m_memory; }
    const Memory& memory() const { return m_memory; }

    // Takes received bytes; complete messages produce replies through
    // `reply`. Returns false once the line is to be dropped.
    bool receive(const std::uint8_t* data, std::size_t size, const Reply& reply);

    bool hasIncompleteMessage() const { return !m_pending.empty(); }
    // Every reply so far has gone out on the line: a pass that ended may now
    // be seen to. Its dump takes file calls that a loaded machine can stretch
    // past the loader's reply time, so the last reply never waits for it.
    void repliesSent();
    void dropIncompleteMessage();

private:
    bool logging() const;
    bool parse(const Reply& reply);
    void handle(const std::vector<std::uint8_t>& message, const Reply& reply);
    void send(const Reply& reply, std::uint8_t value);
    void reject(const char* why);
    template <typename... Args> void log(const char* format, Args... args);

    const Options& m_options;
    std::function<void()> m_passEnded;
    Memory m_memory{};
    std::vector<std::uint8_t> m_pending;
    long m_messages = 0;
    bool m_passEndPending = false;
    long m_probes = 0;
};

}  // namespace whirlan::displaysim
