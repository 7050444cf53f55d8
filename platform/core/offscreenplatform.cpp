// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/offscreenplatform.h"

#include <QByteArray>
#include <QString>

namespace whirlan::platform {

void useOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
#ifdef _WIN32
    // There the offscreen platform reads fonts from one folder, by default
    // one inside Qt that no installation ships, and says so on every start:
    // the system's fonts instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        const QString windows = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
        qputenv("QT_QPA_FONTDIR", (windows + QStringLiteral("\\Fonts")).toLocal8Bit());
    }
#endif
}

}  // namespace whirlan::platform
