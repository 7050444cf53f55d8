// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/commandline.h"
#include "platform/core/offscreenplatform.h"
#include "platform/core/programarguments.h"
#include "platform/core/programexit.h"
#include "platform/core/qtmessages.h"
#include "platform/core/standardstreams.h"
#include "platform/core/workerthreads.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    whirlan::platform::prefixQtMessages(QStringLiteral("whirlan-convert"));
    whirlan::platform::prepareResultStreams();
    whirlan::platform::useOffscreenPlatform();
    whirlan::platform::prepareWorkerThreads();
    // Names as the system gives them: on Linux byte for byte, so one that is
    // no UTF-8 (a Latin-1 "é") still opens; on Windows in any script.
    const QStringList arguments = whirlan::platform::programArguments(argc, argv);
    // Every argument is ours: Qt takes none of them (-platform, -geometry, ...).
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("whirlan-convert"));

    const int status = whirlan::convert::runCommandLine(arguments);
    // A batch of large photographs leaves much behind that needs no tidying.
    whirlan::platform::endWithoutTeardown(status);
    return status;
}
