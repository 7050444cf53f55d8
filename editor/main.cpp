// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window.h"
#include "platform/core/programfolder.h"
#include "platform/core/windowfont.h"
#include "platform/widgets/qtuserdialogs.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    // Must come first, since fonts, screens and widgets all need the application object.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Whirlan"));
    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("whirlan"));
    whirlan::platform::useWindowFont();

    // Declared before the window that uses it, so it is destroyed after the window.
    whirlan::platform::QtUserDialogs dialogs(QStringLiteral("Whirlan"));
    whirlan::editor::EditorEnvironment environment;
    environment.programFolder = whirlan::platform::programFolder();
    const whirlan::platform::SettingsFile offsets =
        whirlan::platform::settingsFile(QStringLiteral("offset.dat"));
    environment.offsetsFile = offsets.path;
    environment.offsetsFileStartsFrom = offsets.startsFrom;

    whirlan::editor::EditorWindow window(dialogs, environment);
    // The window takes the dialogs in its constructor, so they can learn their parent only
    // afterwards.
    dialogs.setParentWindow(&window);
    // The size must be settled before centring, because the frame's top left corner is worked out
    // from it.
    window.adjustSize();
    // Without a screen the placement is left to the window system.
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return app.exec();
}
