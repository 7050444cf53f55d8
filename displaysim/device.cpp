// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaysim/device.h"

#include "displaysim/stopsignals.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace whirlan::displaysim {

// Cuts a stream of bytes into messages and acts on them against the memory. receive() feeds
// m_pending, parse() waits until the length set by the first byte is there, handle() carries the
// message out and send() passes the answer to the caller's Reply. The end of a verify pass is only
// noted in handle(); the caller has to call repliesSent() for the callback to run. The options are
// kept by reference and must outlive the device.
Device::Device(const Options& options, std::function<void()> passEnded)
    : m_options(options), m_passEnded(std::move(passEnded))
{
    m_memory.fill(0xFF);
}

bool Device::logging() const
{
    // Once a stop signal came, the log says nothing more: a write to a full
    // terminal or pipe would wait again, after the signal that ended the
    // first wait, and hold the simulator where it can no longer be stopped.
    return m_options.verbose && !stopRequested();
}

bool Device::receive(const std::uint8_t* data, std::size_t size, const Reply& reply)
{
    // Parsing after each byte keeps m_pending to one message at most, however the input was split
    // or joined. On false the rest of `data` is left untaken.
    for (std::size_t i = 0; i < size; ++i) {
        m_pending.push_back(data[i]);
        if (!parse(reply))
            return false;
    }
    return true;
}

void Device::repliesSent()
{
    if (m_passEndPending && m_passEnded) {
        // Cleared first, so a callback that gets back here does not start another.
        m_passEndPending = false;
        m_passEnded();
    }
}

void Device::dropIncompleteMessage()
{
    if (logging())
        std::fprintf(stderr, "whirlan-displaysim: dropped %zu bytes of an incomplete message\n",
                     m_pending.size());
    m_pending.clear();
}

bool Device::parse(const Reply& reply)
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
        // Only this byte goes, and the next one is taken as a kind: FF 00 00 00 00 still counts as
        // a probe.
        reject("unknown message kind");
        return true;
    }
    if (m_pending.size() < length)
        return true;
    std::vector<std::uint8_t> message(std::move(m_pending));
    // A moved-from vector has no guaranteed content, and the next message must start from an empty
    // one.
    m_pending.clear();

    ++m_messages;
    // With dropAfter 2, messages 1 and 2 are handled and the third ends the line unhandled.
    // Malformed messages of full length count too.
    if (m_options.dropAfter && m_messages > *m_options.dropAfter) {
        if (logging())
            std::fprintf(stderr, "whirlan-displaysim: dropping the line at message %ld\n", m_messages);
        return false;
    }
    handle(message, reply);
    return true;
}

void Device::handle(const std::vector<std::uint8_t>& message, const Reply& reply)
{
    // High byte first: 0B E0 is 11 * 256 + 224 = 3040, the last address where a 32-byte block
    // still fits.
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
        // Only the reply is inverted, the memory keeps its byte: a stored 0F is answered F0.
        if (m_options.wrongByte && address == *m_options.wrongByte)
            value = static_cast<std::uint8_t>(~value);
        send(reply, value);
        // Set even when `silent` held the reply back.
        if (address == kMemorySize - 1)
            m_passEndPending = true;
        return;
    }
    default:
        return;
    }
}

void Device::send(const Reply& reply, std::uint8_t value)
{
    if (m_options.silent)
        return;
    std::vector<std::uint8_t> bytes{value};
    if (m_options.carriageReturn)
        bytes.push_back('\r');
    reply(std::move(bytes));
}

void Device::reject(const char* why)
{
    if (logging())
        std::fprintf(stderr, "whirlan-displaysim: %s, %zu bytes ignored\n", why, m_pending.size());
    m_pending.clear();
}

template <typename... Args> void Device::log(const char* format, Args... args)
{
    if (!logging())
        return;
    // One write for the line, so a stop signal that ends it ends the line.
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    std::fprintf(stderr, "whirlan-displaysim: %s\n", text);
}

}  // namespace whirlan::displaysim
