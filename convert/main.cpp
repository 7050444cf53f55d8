// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/commandline.h"
#include "platform/core/offscreenplatform.h"
#include "platform/core/standardstreams.h"
#include "platform/core/workerthreads.h"

#include <QGuiApplication>

// Sets up the process, decodes the arguments from the local 8-bit encoding and returns what
// runCommandLine makes of them as the exit status.
int main(int argc, char** argv)
{
    whirlan::platform::prepareResultStreams();
    whirlan::platform::useOffscreenPlatform();
    whirlan::platform::prepareWorkerThreads();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Every argument is ours: Qt takes none of them (-platform, -geometry, ...).
    int qtArgc = 1;
    // QGuiApplication keeps a reference to qtArgc, so that variable has to outlive app.
    QGuiApplication app(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("whirlan-convert"));

    return whirlan::convert::runCommandLine(arguments);
}
