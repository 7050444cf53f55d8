// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/core/serialchannel.h"

#include "platform/serial/devicelock.h"
#include "platform/serial/serialportname.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace whirlan::programmer {

platform::Failure describePortFailure(QSerialPort::SerialPortError error, const QString& portText,
                                      PortStage stage, bool mayUseDevice)
{
    QString description = portText;
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        // On a line that was working, these are the other end going away.
        if (stage == PortStage::Open)
            description = QCoreApplication::translate("whirlan::programmer::SerialChannel",
                                                      "The device closed the line");
        break;
    case QSerialPort::PermissionError:
        // The port's lock file, or a device that its holder opened for itself.
        if (stage == PortStage::Opening && mayUseDevice)
            description = QCoreApplication::translate("whirlan::programmer::SerialChannel",
                                                      "The port is in use by another program");
        break;
    default:
        break;
    }
    return platform::Failure{static_cast<int>(error), description};
}

SerialChannel::SerialChannel(QObject* parent) : ByteChannel(parent), m_port(this)
{
    m_port.setObjectName(QStringLiteral("MSComm1"));
    connect(&m_port, &QSerialPort::readyRead, this, &SerialChannel::dataReceived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialChannel::onError);
}

std::optional<platform::Failure> SerialChannel::open(const QString& deviceName)
{
    close();
    // The device itself, whatever name it was given by: a relative path
    // works, and every name of one device takes one lock.
    const QString device = platform::serialDevicePath(deviceName);
    m_port.setPortName(device);
    m_port.setBaudRate(QSerialPort::Baud19200);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        // A port that is no file (COM1 on Windows) has no permissions to check.
        const QFileInfo info(device);
        const bool mayUseDevice = !info.exists() || (info.isReadable() && info.isWritable());
        const platform::Failure failure =
            describePortFailure(m_port.error(), m_port.errorString(), PortStage::Opening, mayUseDevice);
        m_port.clearError();
        return failure;
    }
    if (!platform::lockSerialDevice(m_port.handle())) {
        m_port.close();
        return describePortFailure(QSerialPort::PermissionError, QString(), PortStage::Opening, true);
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
    emit lineFailed(describePortFailure(error, m_port.errorString(), PortStage::Open, true));
}

}  // namespace whirlan::programmer
