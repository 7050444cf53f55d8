/*
 * Works out a port's device name afresh on each call, from the environment or else from the number
 * alone, without checking that the device exists.
 */
#include "platform/serialportname.h"

#include <QByteArray>

namespace platform {

QString serialDeviceName(int portNumber)
{
    const QByteArray variable = "PROGRAMMER_COM" + QByteArray::number(portNumber);
    const QString chosen = qEnvironmentVariable(variable.constData());
    if (!chosen.isEmpty())
        return chosen;
#ifdef _WIN32
    return QStringLiteral("COM") + QString::number(portNumber);
#else
    return QStringLiteral("/dev/ttyS") + QString::number(portNumber - 1);
#endif
}

}  // namespace platform
