#include "window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("programmer"));
    programmer::ProgrammerWindow window;
    window.show();
    return QApplication::exec();
}
