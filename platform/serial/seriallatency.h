// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSerialPort>

#include <optional>
#include <utility>

namespace whirlan::platform {

// What QSerialPort::handle() gives: a descriptor on Linux, a HANDLE on
// Windows (Qt keeps the type's own name private there).
using SerialPortHandle = decltype(std::declval<QSerialPort&>().handle());

// The low-latency mode of an open serial port. A USB adapter holds a lone
// received byte for its latency timer (16 ms on common chips) before passing
// it on, which for a link of one-byte replies costs more than the bytes
// themselves; in low-latency mode the driver passes it on within a
// millisecond. Ports without the mode (a pseudo-terminal, a plain UART,
// systems other than Linux) are left exactly as they are.
class SerialLatency {
public:
    SerialLatency() = default;
    SerialLatency(const SerialLatency&) = delete;
    SerialLatency& operator=(const SerialLatency&) = delete;

    // Asks the driver of the open port behind handle for low latency; false
    // when the port has no such mode, which is no failure.
    bool requestLow(SerialPortHandle handle);
    // Puts back the mode the port had before requestLow; call it while the
    // port is still open. Does nothing when requestLow changed nothing.
    void restore();

    ~SerialLatency() { restore(); }

    // Whether the open port behind handle is in low-latency mode; nothing when
    // it has no such mode.
    static std::optional<bool> isLow(SerialPortHandle handle);

    // Puts every port that this process put into low-latency mode, and has
    // not yet restored, back at once: for the last words of a program that a
    // second stop signal ends, so only async-signal-safe calls. (A killed
    // program, SIGKILL, leaves the port in low-latency mode: nothing runs then.)
    static void restoreAllNow();

private:
    SerialPortHandle m_handle{};
    bool m_changed = false;
    // This object's entry among the ports restoreAllNow puts back; -1 for none.
    int m_slot = -1;
};

}  // namespace whirlan::platform
