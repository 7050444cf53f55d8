#include "programmer/window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("programmer"));
    programmer::LoaderWindow window;
    window.show();
    return QApplication::exec();
}
