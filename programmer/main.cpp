// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtuserdialogs.h"
#include "platform/windowfont.h"
#include "programmer/commandline.h"
#include "programmer/window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // With arguments the run goes without a window, so it needs no display.
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("programmer"));
        return static_cast<int>(programmer::runCommandLine(QCoreApplication::arguments()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("programmer"));
    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("whirlan-programmer"));
    platform::useWindowFont();
    platform::QtUserDialogs dialogs(QStringLiteral("programmer"));
    programmer::LoaderWindow window(dialogs);
    dialogs.setParentWindow(&window);
    window.show();
    return QApplication::exec();
}
