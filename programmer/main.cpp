#include "platform/qtuserdialogs.h"
#include "programmer/window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("programmer"));
    platform::QtUserDialogs dialogs(QStringLiteral("programmer"));
    programmer::LoaderWindow window(dialogs);
    dialogs.setParentWindow(&window);
    window.show();
    return QApplication::exec();
}
