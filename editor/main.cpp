// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolder.h"
#include "platform/qtuserdialogs.h"
#include "platform/windowfont.h"
#include "editor/window.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Whirlan"));
    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("whirlan"));
    platform::useWindowFont();

    platform::QtUserDialogs dialogs(QStringLiteral("Whirlan"));
    whirlan::EditorEnvironment environment;
    environment.programFolder = platform::programFolder();
    const platform::SettingsFile offsets = platform::settingsFile(QStringLiteral("offset.dat"));
    environment.offsetsFile = offsets.path;
    environment.offsetsFileStartsFrom = offsets.startsFrom;

    whirlan::EditorWindow window(dialogs, environment);
    dialogs.setParentWindow(&window);
    window.adjustSize();
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return app.exec();
}
