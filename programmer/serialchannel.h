#pragma once

#include "programmer/bytechannel.h"
#include "platform/seriallatency.h"

#include <QSerialPort>

namespace programmer {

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

}  // namespace programmer
