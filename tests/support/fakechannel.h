// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programmer/core/bytechannel.h"

#include <QList>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <utility>

// A line with a scripted device behind it. Replies come back through the event
// loop, as a port's notifications do, never inside write().
class FakeChannel final : public whirlan::programmer::ByteChannel {
public:
    struct Reply {
        QByteArray bytes;
        int delayMs = 0;
    };
    // What the device answers to one message; nothing for silence.
    std::function<std::optional<Reply>(const QByteArray& message)> device;

    QList<QByteArray> written;
    int opens = 0;

    std::optional<whirlan::platform::Failure> open(const QString&) override
    {
        ++opens;
        m_open = true;
        return std::nullopt;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void write(const QByteArray& bytes) override
    {
        written.append(bytes);
        if (!device)
            return;
        if (std::optional<Reply> reply = device(bytes)) {
            QTimer::singleShot(reply->delayMs, this, [this, b = reply->bytes] {
                if (!m_open)
                    return;
                m_inbox += b;
                emit dataReceived();
            });
        }
    }
    QByteArray readAll() override { return std::exchange(m_inbox, QByteArray()); }

    void breakLine(const whirlan::platform::Failure& failure) { emit lineFailed(failure); }

private:
    bool m_open = false;
    QByteArray m_inbox;
};

// A well-behaved display: "R" to probes, "W" after storing a block, the stored
// byte to a read, each reply passed through `shape` first.
struct FakeDisplay {
    std::array<char, 3072> memory{};
    std::function<QByteArray(char kind, int address, QByteArray reply)> shape;

    std::optional<FakeChannel::Reply> operator()(const QByteArray& m)
    {
        const int address =
            m.size() >= 3 ? (static_cast<unsigned char>(m[1]) << 8) | static_cast<unsigned char>(m[2]) : 0;
        QByteArray reply;
        if (m == QByteArray(4, '\0')) {
            reply = "R";
        } else if (m.size() == 35 && m[0] == '\x01') {
            std::copy(m.begin() + 3, m.end(), memory.begin() + address);
            reply = "W";
        } else if (m.size() == 4 && m[0] == '\x02') {
            reply = QByteArray(1, memory[static_cast<std::size_t>(address)]);
        } else {
            return std::nullopt;
        }
        if (shape)
            reply = shape(m[0], address, reply);
        if (reply.isNull())
            return std::nullopt;
        return FakeChannel::Reply{reply, 0};
    }
};
