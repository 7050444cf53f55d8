// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

namespace whirlan::programmer {

// The line to the display as the programming run needs it. The real one is a
// serial port; unit tests put a scripted device behind it.
class ByteChannel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Nothing on success, otherwise why the line could not be opened.
    virtual std::optional<platform::Failure> open(const QString& deviceName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Hands all bytes to the line in one write.
    virtual void write(const QByteArray& bytes) = 0;
    // Everything received and not yet read.
    virtual QByteArray readAll() = 0;

signals:
    // At least one byte has arrived.
    void dataReceived();
    // The open line broke (unplugged adapter, hung-up terminal).
    void lineFailed(const platform::Failure& failure);
};

}  // namespace whirlan::programmer
