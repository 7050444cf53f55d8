// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/serial/seriallatency.h"
#include "programmer/core/bytechannel.h"

#include <QSerialPort>

namespace whirlan::programmer {

// Whether a port failure came while opening the port or on the open line.
enum class PortStage { Opening, Open };

// A port failure as the user reads it: the port's error number followed by
// what happened. Qt's own text is kept where it says that; where it names a
// system call's result instead (a hung-up terminal reads as "Inappropriate
// ioctl for device", a port that another program holds as a locking error),
// the description says what the user needs to know. mayUseDevice: the device
// can be read and written as far as its permissions go, so a permission
// failure comes from another program holding it.
platform::Failure describePortFailure(QSerialPort::SerialPortError error, const QString& portText,
                                      PortStage stage, bool mayUseDevice);

// The serial port to the display: 19200 baud, 8 data bits, no parity, one stop
// bit, no flow control; bytes pass unchanged both ways. While it is open the
// port is in low-latency mode where the driver has one.
class SerialChannel final : public ByteChannel {
    Q_OBJECT
public:
    explicit SerialChannel(QObject* parent = nullptr);
    // A port still open goes back to the mode it had.
    ~SerialChannel() override { close(); }

    std::optional<platform::Failure> open(const QString& deviceName) override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override { return m_port.readAll(); }

    QSerialPort& port() { return m_port; }

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    platform::SerialLatency m_latency;
    bool m_reporting = false;
};

}  // namespace whirlan::programmer
