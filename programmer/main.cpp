// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/windowfont.h"
#include "platform/widgets/qtuserdialogs.h"
#include "programmer/commandline.h"
#include "programmer/loaderwindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // With arguments the run goes without a window, so it needs no display.
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("programmer"));
        return static_cast<int>(whirlan::programmer::runCommandLine(QCoreApplication::arguments()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("programmer"));
    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("whirlan-programmer"));
    whirlan::platform::useWindowFont();
    whirlan::platform::QtUserDialogs dialogs(QStringLiteral("programmer"));
    whirlan::programmer::LoaderWindow window(dialogs);
    dialogs.setParentWindow(&window);
    window.show();
    return QApplication::exec();
}
