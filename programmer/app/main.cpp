// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/programarguments.h"
#include "platform/core/qtmessages.h"
#include "platform/core/translations.h"
#include "platform/core/windowfont.h"
#include "platform/widgets/deferrediconstyle.h"
#include "platform/widgets/qtuserdialogs.h"
#include "platform/widgets/readfontsahead.h"
#include "programmer/cli/commandline.h"
#include "programmer/window/loaderwindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    whirlan::platform::prefixQtMessages(QStringLiteral("whirlan-programmer"));
    // Names as the system gives them: on Linux byte for byte, so one that is
    // no UTF-8 (a Latin-1 "é") still opens; on Windows in any script.
    const QStringList arguments = whirlan::platform::programArguments(argc, argv);
    const whirlan::programmer::StartRequest start = whirlan::programmer::startRequestFor(arguments);
    // The command line runs without a window, so it needs no display.
    if (!start.window) {
        // Qt takes none of the arguments (-platform, -style): every one is ours.
        int qtArgc = 1;
        QCoreApplication app(qtArgc, argv);
        return whirlan::platform::exitCode(whirlan::programmer::runCommandLine(arguments));
    }
    whirlan::platform::readFontsAhead();
    int qtArgc = 1;
    std::optional<whirlan::platform::DisplayStart> displayStart;
    displayStart.emplace([](const QString& reason) {
        std::fputs(QStringLiteral("whirlan-programmer: cannot open a display: %1\n")
                       .arg(reason)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    });
    QApplication app(qtArgc, argv);
    displayStart.reset();
    QApplication::setApplicationName(QStringLiteral("programmer"));
    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("whirlan-programmer"));
    whirlan::platform::useDeferredIconStyle();
    whirlan::platform::waitForFontsReadAhead();
    whirlan::platform::useWindowFont();
    whirlan::platform::installTranslations(app, QStringLiteral("whirlan-programmer"));
    whirlan::platform::QtUserDialogs dialogs(QStringLiteral("programmer"));
    whirlan::programmer::LoaderWindow window(dialogs);
    dialogs.setParentWindow(&window);
    window.show();
    if (!start.memoryFile.isEmpty())
        QTimer::singleShot(0, &window, [&window, &start] { window.loadMemoryFile(start.memoryFile); });
    return QApplication::exec();
}
