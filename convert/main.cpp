// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/commandline.h"
#include "platform/core/standardstreams.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    whirlan::platform::prepareResultStreams();
    // No window is ever shown: the offscreen platform whatever the session
    // offers, so the converter runs without a display and draws alike
    // everywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Every argument is ours: Qt takes none of them (-platform, -geometry, ...).
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("whirlan-convert"));

    return whirlan::convert::runCommandLine(arguments);
}
