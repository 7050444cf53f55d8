// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench_startup: the least a Qt Widgets program does to show
// a window, built from the same Qt as the programs it is measured against.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(400, 292);
    window.show();
    return QApplication::exec();
}
