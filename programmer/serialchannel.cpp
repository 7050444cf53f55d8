#include "programmer/serialchannel.h"

namespace programmer {

SerialChannel::SerialChannel(QObject* parent) : ByteChannel(parent), m_port(this)
{
    m_port.setObjectName(QStringLiteral("MSComm1"));
    connect(&m_port, &QSerialPort::readyRead, this, &SerialChannel::dataReceived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialChannel::onError);
}

std::optional<platform::Failure> SerialChannel::open(const QString& deviceName)
{
    close();
    m_port.setPortName(deviceName);
    m_port.setBaudRate(QSerialPort::Baud19200);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        platform::Failure failure{static_cast<int>(m_port.error()), m_port.errorString()};
        m_port.clearError();
        return failure;
    }
    // Each exchange waits for a one-byte reply, which an adapter would
    // otherwise hold back for its latency timer.
    m_latency.requestLow(m_port.handle());
    // Whatever the line held before this run is not a reply to it.
    m_port.clear(QSerialPort::AllDirections);
    m_reporting = true;
    return std::nullopt;
}

void SerialChannel::close()
{
    m_reporting = false;
    if (m_port.isOpen()) {
        m_latency.restore();
        m_port.close();
    }
    m_port.clearError();
}

void SerialChannel::write(const QByteArray& bytes)
{
    m_port.write(bytes);
    // Out at once rather than at the next turn of the event loop, so the reply
    // time runs from the moment the bytes leave.
    m_port.flush();
}

void SerialChannel::onError(QSerialPort::SerialPortError error)
{
    // A time-out only concerns the blocking waitFor calls, which are not used.
    if (!m_reporting || error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    // One report per break: the port keeps failing until it is closed.
    m_reporting = false;
    emit lineFailed(platform::Failure{static_cast<int>(error), m_port.errorString()});
}

}  // namespace programmer
