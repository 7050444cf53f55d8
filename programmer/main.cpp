#include "platform/qtuserdialogs.h"
#include "platform/windowfont.h"
#include "programmer/window.h"

#include <QApplication>

int main(int argc, char** argv)
{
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
